/*
 * Tests IniReadString, IniWriteString and IniFile on real files in a TempFolder. Reading never
 * fails: a missing file, section or key, a folder in the file's place, an unreadable file or one
 * over MaxIniFileSize all give the default. Writing replaces or adds one key and keeps every other
 * line, its order and its line ends. When writing is refused it throws IniWriteError naming the
 * path and leaves the old file as it was, with no temporary file beside it. Tests that change
 * permissions or process limits restore them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Splits text at "\n", drops a trailing "\r" and skips empty lines, so written files compare the
// same whatever line ends or blank lines the writer used.
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Section and key names match in any letter case.
TEST(IniFile, SectionAndKeyNamesIgnoreLetterCase) {
    TempFolder folder;
    const std::string file = folder.Write("a.lng", "[Data]\nOK=Close\n");
    EXPECT_EQ(IniReadString(file, "Data", "Ok"), "Close");
    EXPECT_EQ(IniReadString(file, "DATA", "ok"), "Close");
    EXPECT_EQ(IniReadString(file, "data", "OK"), "Close");
}

// Each case is read twice: without a default it gives "", and with "0" it gives "0".
TEST(IniFile, MissingFileSectionOrKeyReadsTheDefault) {
    TempFolder folder;
    const std::string file = folder.Write("a.ini", "[Files]\nFiles=2\n");
    const struct {
        std::string path, section, key;
    } cases[] = {
        {folder.Path() + "none.ini", "Files", "Files"},
        {file, "Current", "Files"},
        {file, "Files", FileKey(0)},
        {folder.Path(), "Files", "Files"},  // a folder where the file should be
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.section + "/" + c.key);
        EXPECT_EQ(IniReadString(c.path, c.section, c.key), "");
        EXPECT_EQ(IniReadString(c.path, c.section, c.key, "0"), "0");
    }
}

// 3000 letters are stored and only the first 2047 come back.
TEST(IniFile, ValueIsReadAsAtMost2047Characters) {
    TempFolder folder;
    std::string value;
    for (int i = 0; i < 3000; ++i) value += static_cast<char>('A' + i % 26);
    const std::string file = folder.Write("long.ini", "[Data]\nMsg1=" + value + "\n");
    EXPECT_EQ(IniReadString(file, "Data", "Msg1"), value.substr(0, 2047));
}

// The value is the rest of the line after the first "=", without the blanks around it; quotes,
// further "=" and comment signs inside it stay; CR LF line ends are not part of any value.
TEST(IniFile, ValueIsTheRestOfTheLineAfterTheFirstEqualsSign) {
    TempFolder folder;
    const std::string file = folder.Write("forms.ini",
                                          "; a comment line\r\n[Data]\r\nA=b=c\r\n Spaced  =  two words \r\n"
                                          "Quoted=\"kept\"\r\nSemi=a;b#c\r\nEmpty=\r\nTag=<<<END\r\n");
    const struct {
        std::string key, value;
    } cases[] = {{"A", "b=c"}, {"Spaced", "two words"}, {"Quoted", "\"kept\""},
                 {"Semi", "a;b#c"}, {"Empty", ""},      {"Tag", "<<<END"}};
    // The default "default" shows that "Empty=" reads as an empty value, not as a missing key.
    for (const auto& c : cases) EXPECT_EQ(IniReadString(file, "Data", c.key, "default"), c.value) << c.key;
}

// Writing another key rewrites the file, yet the High value still reads back byte for byte;
// ReadBytes also checks the raw bytes of the new line.
TEST(IniFile, BytesAbove127AreKeptOnReadAndWrite) {
    TempFolder folder;
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
    const std::string file = folder.Write("latin1.lng", "[General]\nName=Fran\xE7" "ais\n[Data]\nHigh=" + high + "\n");
    EXPECT_EQ(IniReadString(file, "General", "Name"), "Fran\xE7" "ais");
    EXPECT_EQ(IniReadString(file, "Data", "High"), high);

    IniWriteString(file, "Data", "Other", "\xC9t\xE9");
    EXPECT_EQ(IniReadString(file, "Data", "High"), high);
    EXPECT_EQ(IniReadString(file, "Data", "Other"), "\xC9t\xE9");
    EXPECT_NE(ReadBytes(file).find("Other=\xC9t\xE9"), std::string::npos);
}

// A new file holds the section header and then the key line.
TEST(IniFile, WritingToAMissingFileCreatesItWithSectionAndKey) {
    TempFolder folder;
    const std::string file = folder.Path() + "Language.ini";
    IniWriteString(file, "Current", "Lang", "3");
    EXPECT_EQ(NonEmptyLines(ReadBytes(file)), (std::vector<std::string>{"[Current]", "Lang=3"}));
    EXPECT_EQ(IniReadString(file, "current", "LANG"), "3");
}

// Names in another letter case replace the existing Lang line instead of adding one. A new key in
// an existing section is read back, and a key in a new section ends up as the file's last line.
TEST(IniFile, WritingReplacesTheKeyAndKeepsEverythingElseInOrder) {
    TempFolder folder;
    const std::string file = folder.Write("Language.INI",
                                          "; installed languages\r\n[Files]\r\nFiles=2\r\nFile0=Romana.lng\r\n"
                                          "File1=English.lng\r\n[Current]\r\nLang=0\r\nOther=x\r\n");
    IniWriteString(file, "CURRENT", "lang", "1");
    const std::string text = ReadBytes(file);
    EXPECT_EQ(NonEmptyLines(text), (std::vector<std::string>{"; installed languages", "[Files]", "Files=2",
                                                              "File0=Romana.lng", "File1=English.lng", "[Current]",
                                                              "Lang=1", "Other=x"}));
    // Counts "\r\n" pairs; if this equals the number of "\n", every line end is CR LF.
    std::size_t crlf = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
    EXPECT_EQ(crlf, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
        << "a file with CR LF line ends keeps them";

    IniWriteString(file, "Current", "New", "n");
    IniWriteString(file, "Extra", "Key", "k");
    EXPECT_EQ(NonEmptyLines(ReadBytes(file)).back(), "Key=k");
    EXPECT_EQ(IniReadString(file, "Current", "New"), "n");
    EXPECT_EQ(IniReadString(file, "Current", "Other"), "x");
}

// The three refused paths each throw with "Unable to write to" and the path. Afterwards no folder
// was created, the folder in the file's place is still a folder, and the read-only file is
// unchanged.
TEST(IniFile, RefusedWriteFailsWithTheFilesPath) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() + "Language.ini");
    const std::string readOnly = folder.Write("ReadOnly.ini", "[Current]\nLang=0\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::string refused[] = {
        folder.Path() + "missing-folder/Language.ini",  // root may write anywhere, but not into nothing
        folder.Path() + "Language.ini",                 // a folder stands where the file should be
        readOnly,                                       // made read-only: not even root replaces it
    };
    for (const std::string& path : refused) {
        try {
            IniWriteString(path, "Current", "Lang", "1");
            ADD_FAILURE() << "no error for " << path;
        } catch (const IniWriteError& error) {
            EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "missing-folder"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "Language.ini"));
    EXPECT_EQ(ReadBytes(readOnly), "[Current]\nLang=0\n");
}

// A full disk, played by a file-size limit: the catalogue that was there is still whole.
TEST(IniFile, FailedWriteLeavesTheFileAsItWas) {
    // The file-size limit is set to the old file's size, so "Lang=12345" in place of "Lang=0"
    // needs 4 more bytes and the write fails. SIGXFSZ is ignored so that the write gets an error
    // instead of the signal ending the process.
    TempFolder folder;
    const std::string before = "[Files]\nFiles=1\nFile0=a.lng\n[Current]\nLang=0\n";
    const std::string file = folder.Write("Language.ini", before);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = before.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // refused records the throw; the limit and the handler are restored before any EXPECT, so a
    // failed check cannot leave them on for later tests.
    bool refused = false;
    try {
        IniWriteString(file, "Current", "Lang", "12345");
    } catch (const IniWriteError&) {
        refused = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadBytes(file), before);
    // Only the original file remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

// A file that is there but may not be read must not be replaced by the one key being written.
TEST(IniFile, UnreadableFileIsNotOverwritten) {
    // Skipped for root, which can read the file despite its permissions.
    if (geteuid() == 0) GTEST_SKIP() << "root may read every file";
    TempFolder folder;
    const std::string file = folder.Write("Language.ini", "[Files]\nFiles=5\n[Current]\nLang=0\n");
    // With only owner_write the file exists but cannot be read, so the read gives the default and
    // the write throws. After read permission is restored, the original Files=5 is still there.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    EXPECT_EQ(IniReadString(file, "Current", "Lang", "0"), "0");
    EXPECT_THROW(IniWriteString(file, "Current", "Lang", "2"), IniWriteError);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(IniReadString(file, "Files", "Files"), "5");
}

// A 10 GiB sparse file or a device that never ends is refused after 1 MiB, read as empty and
// never written over: before, reading it whole ended the process (std::bad_alloc).
TEST(IniFile, FileBeyondTheLimitReadsAsEmptyAndIsNotOverwritten) {
    // resize_file makes a 10 GiB sparse file, and /dev/zero never ends; both are TooLarge and read
    // as the default.
    TempFolder folder;
    const std::string huge = folder.Write("settings.ini", "[Current]\nLang=3\n");
    std::filesystem::resize_file(huge, std::uintmax_t{10} << 30);
    for (const std::string& path : {huge, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const IniFile file(path);
        EXPECT_TRUE(file.TooLarge());
        EXPECT_EQ(file.ReadString("Current", "Lang", "0"), "0");
    }
    // The write is refused and the file keeps its 10 GiB size.
    EXPECT_THROW(IniWriteString(huge, "Current", "Lang", "2"), IniWriteError);
    EXPECT_EQ(std::filesystem::file_size(huge), std::uintmax_t{10} << 30);

    // "[Current]\nLang=3\n" is 17 bytes, so adding MaxIniFileSize - 18 semicolons makes the file
    // one byte under the limit; it is not TooLarge and reads normally.
    const std::string fits = folder.Write("fits.ini", "[Current]\nLang=3\n" + std::string(MaxIniFileSize - 18, ';'));
    EXPECT_FALSE(IniFile(fits).TooLarge());
    EXPECT_EQ(IniReadString(fits, "Current", "Lang"), "3");
}

}  // namespace
}  // namespace tarvo

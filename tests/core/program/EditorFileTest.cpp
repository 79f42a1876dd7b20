/*
 * Tests how programs are read from and written to disk: the name and extension rules, line breaks,
 * the editor's capacity, the error messages, and replacing a file without harming the old one.
 * Each test works in its own TempFolder. Failures are turned into plain strings by ErrorOf, so
 * expectations compare the exact message. Write tests check the bytes with ReadBytes, and they
 * count the folder's entries to show that no temporary file is left behind.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/program/ProgramFile.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// Runs the action and returns the message of a ProgramFileError it throws, or "no error" if it
// returns normally; any other exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProgramFileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(EditorFileTest, ExtensionRuleLooksAtTheLastComponentOnly) {
    // The expected saved names show the rule is case-sensitive ("LESSON.TRV" still gains ".trv")
    // and that a ".trv" in a folder name does not count ("/home/x.trv/lesson" gains it too).
    const std::pair<const char*, const char*> cases[] = {
        {"lesson", "lesson.trv"},
        {"lesson.trv", "lesson.trv"},
        {"a.trvx", "a.trv"},
        {"LESSON.TRV", "LESSON.TRV.trv"},
        {"prog.trv.trv", "prog.trv"},
        {"/home/pupil/lesson", "/home/pupil/lesson.trv"},
        {"/home/x.trv/lesson", "/home/x.trv/lesson.trv"},
        {"/home/x.trv/a.trvx", "/home/x.trv/a.trv"},
    };
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(WithProgramExtension(chosen), saved) << chosen;
}

TEST(EditorFileTest, StripFolderKeepsTheNameAfterTheLastSlash) {
    // Only '/' separates folders: a backslash path stays whole, and a trailing slash leaves an
    // empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/pupil/lesson.trv", "lesson.trv"}, {"lesson.trv", "lesson.trv"}, {"a/b/", ""}, {"C:\\x.trv", "C:\\x.trv"}};
    for (const auto& [path, name] : cases) {
        std::string text = path;
        StripFolder(text);
        EXPECT_EQ(text, name) << path;
    }
}

TEST(EditorFileTest, ReadsEveryKindOfLineBreakAndStopsAtAZeroByte) {
    TempFolder folder;
    // CR LF, LF alone and CR alone each end one line, so "\rSTEP\r\n\n" holds an empty line after
    // STEP; a final break adds no empty line, and an empty file gives no lines. The zero-byte case
    // passes its length, 17, so the string keeps the \0 and the bytes after it.
    const std::pair<std::string, Lines> cases[] = {
        {"[\r\n\r\nSTEP\r\n]\r\n", {"[", "", "STEP", "]"}},
        {"[\nSTEP\n]\n", {"[", "STEP", "]"}},
        {"[\rSTEP\r\n\n]", {"[", "STEP", "", "]"}},
        {std::string("[\r\nSTEP\0JUMP\r\n]\r\n", 17), {"[", "STEP"}},
        {"", {}},
    };
    // Every case writes the same p.trv, overwriting the one before.
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(ReadProgramFile(folder.Write("p.trv", bytes)), lines);
}

TEST(EditorFileTest, ReadingFailsWithTheFileName) {
    TempFolder folder;
    const std::string missing = folder.Path() + "missing.trv";
    EXPECT_EQ(ErrorOf([&] { ReadProgramFile(missing); }), "Cannot open file " + missing);
    std::filesystem::create_directory(folder.Path() + "dir.trv");
    EXPECT_EQ(ErrorOf([&] { ReadProgramFile(folder.Path() + "dir.trv"); }), "Cannot open file " + folder.Path() + "dir.trv");
    const std::string pipe = folder.Path() + "pipe.trv";
    // A FIFO with no writer would block an ordinary blocking open; the test expects an error
    // naming the file instead, and a hang would stall the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(ErrorOf([&] { ReadProgramFile(pipe); }), "Cannot open file " + pipe) << "and no wait for a writer";
}

TEST(EditorFileTest, CapacityCountsTheTextAsTheEditorHoldsIt) {
    TempFolder folder;
    const std::string full(EditorCapacity, 'A');
    // Exactly EditorCapacity bytes is accepted as one line; one byte more is refused.
    EXPECT_EQ(ReadProgramFile(folder.Write("full.trv", full)).at(0).size(), EditorCapacity);
    EXPECT_EQ(ErrorOf([&] { ReadProgramFile(folder.Write("over.trv", full + "A")); }), "Text exceeds memo capacity");
    // Line feeds alone become CR LF pairs in the editor, so this file is too large there.
    const std::string lineFeeds(EditorCapacity / 2 + 1, '\n');
    EXPECT_EQ(ErrorOf([&] { ReadProgramFile(folder.Write("lf.trv", lineFeeds)); }), "Text exceeds memo capacity");
    // The text ends at a zero byte, whatever follows it.
    EXPECT_EQ(ReadProgramFile(folder.Write("zero.trv", "STEP" + std::string(1, '\0') + full + full)), Lines{"STEP"});
    // A full-capacity text followed by a zero byte and another full text still reads, because only
    // the bytes before the zero count.
    EXPECT_EQ(ReadProgramFile(folder.Write("full-zero.trv", full + std::string(1, '\0') + full)).at(0).size(), EditorCapacity);
}

TEST(EditorFileTest, WritesEveryLineWithCrLf) {
    TempFolder folder;
    const std::string path = folder.Path() + "new.trv";
    WriteProgramFile(path, {"[", "", "", "]"});
    // Every line, the last included, ends with CR LF, and an empty line is a bare CR LF.
    EXPECT_EQ(ReadBytes(path), "[\r\n\r\n\r\n]\r\n");
    WriteProgramFile(path, {"[", "STEP", "]"});
    EXPECT_EQ(ReadBytes(path), "[\r\nSTEP\r\n]\r\n");
    EXPECT_EQ(ReadProgramFile(path), (Lines{"[", "STEP", "]"}));
    // A single entry shows that the replacement left no temporary file beside the program.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

// Writing through a symlink must change the target's contents, keep the link a link, and keep the
// target's mode.
TEST(EditorFileTest, ReplacingKeepsPermissionsAndLinks) {
    TempFolder folder;
    const std::string real = folder.Write("real.trv", "old\r\n");
    ::chmod(real.c_str(), 0640);
    const std::string link = folder.Path() + "link.trv";
    std::filesystem::create_symlink(real, link);
    WriteProgramFile(link, {"new"});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The 07777 mask keeps the permission and special bits and drops the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(EditorFileTest, FileThatCannotBeCreatedIsNamedAndNothingIsTouched) {
    TempFolder folder;
    const std::string inMissingFolder = folder.Path() + "nowhere/p.trv";
    EXPECT_EQ(ErrorOf([&] { WriteProgramFile(inMissingFolder, {"["}); }), "Cannot create file " + inMissingFolder);
    std::filesystem::create_directory(folder.Path() + "dir.trv");
    EXPECT_EQ(ErrorOf([&] { WriteProgramFile(folder.Path() + "dir.trv", {"["}); }),
              "Cannot create file " + folder.Path() + "dir.trv");
    const std::string readOnly = folder.Write("ro.trv", "kept\r\n");
    ::chmod(readOnly.c_str(), 0444);
    // A read-only file is refused with the same message as an impossible create, and its old bytes
    // stay.
    EXPECT_EQ(ErrorOf([&] { WriteProgramFile(readOnly, {"["}); }), "Cannot create file " + readOnly);
    EXPECT_EQ(ReadBytes(readOnly), "kept\r\n");
}

// A full disk, played by a file-size limit: the write fails part way, and the program that
// was there before is still whole.
TEST(EditorFileTest, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string path = folder.Write("p.trv", "[\r\nSTEP\r\n]\r\n");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with an error instead.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 100 lines of "STEP" plus CR LF are 600 bytes, well over this 100-byte soft limit, while the
    // old 12-byte file was written before the limit was set.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { WriteProgramFile(path, Lines(100, "STEP")); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(ReadBytes(path), "[\r\nSTEP\r\n]\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

}  // namespace
}  // namespace tarvo

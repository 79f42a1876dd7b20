// The runner as teachers use it: a class's programs at once, against a reference, and the
// check of a language file; and every shipped example program.
#include <gtest/gtest.h>

#include <dirent.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/localisation/Language.h"
#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

const std::string kTeacher = TARVO_SOURCE_DIR "/tests/runner/teacher/";
const std::string kExample = TARVO_SOURCE_DIR "/tests/runner/programs/example.lng";

// getline splits on '\n' and a final newline gives no empty last element, so the count equals the
// number of JSON lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TeacherTest, SeveralProgramsGiveOneJsonLineEachWithTheirFile) {
    // Every program finishes, so the status is 0; the lines come in argument order, each naming
    // its file first.
    const Invocation r = RunTool({"--json", "--language", kExample, kTeacher + "square-loop.trv", kTeacher + "line.trv"});
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_TRUE(Has(lines[0], "{\"file\": \"" + kTeacher + "square-loop.trv\", \"outcome\": \"finished\""));
    EXPECT_TRUE(Has(lines[1], "\"file\": \"" + kTeacher + "line.trv\""));

    const Invocation mixed = RunTool({"--json", "--language", kExample, kTeacher + "line.trv",
                                      TARVO_SOURCE_DIR "/tests/runner/programs/rejected.trv"});
    // One program that does not finish is enough for status 1, yet each program still gets its
    // line.
    EXPECT_EQ(mixed.status, 1) << "one program did not finish";
    EXPECT_EQ(Lines(mixed.out).size(), 2u);
}

TEST(TeacherTest, ComparesTrailPositionAndHeadingWithTheReference) {
    // The first path after --compare-to is the reference; only the four programs after it are
    // reported, in order.
    const Invocation r = RunTool({"--json", "--language", kExample, "--compare-to", kTeacher + "square-loop.trv",
                                  kTeacher + "square-unrolled.trv", kTeacher + "square-backwards.trv",
                                  kTeacher + "back-and-forth.trv", kTeacher + "line.trv"});
    EXPECT_EQ(r.status, 1) << "not every program matches";
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out << "the reference itself is not reported";
    const std::string allSame =
        "\"same_as_reference\": true, \"same_trail\": true, \"same_position\": true, \"same_heading\": true";
    EXPECT_TRUE(Has(lines[0], allSame));
    EXPECT_TRUE(Has(lines[1], allSame)) << "drawn the other way round, the same points are marked";
    EXPECT_TRUE(Has(lines[2], "\"same_as_reference\": false, \"same_trail\": false, \"same_position\": true, "
                              "\"same_heading\": true"));
    // line.trv ends elsewhere and draws other lines, yet faces the same way as the reference.
    EXPECT_TRUE(Has(lines[3], "\"same_trail\": false, \"same_position\": false, \"same_heading\": true"));

    // Without --json the comparison is one line of the summary, and status 0 when every program
    // matches.
    const Invocation same = RunTool({"--language", kExample, "--compare-to", kTeacher + "square-loop.trv",
                                     kTeacher + "square-unrolled.trv"});
    EXPECT_EQ(same.status, 0);
    EXPECT_TRUE(Has(same.out, "reference: trail same, position same, heading same")) << same.out;
}

TEST(TeacherTest, UnreadableReferenceIsAUsageFailure) {
    // A reference that cannot be opened is a usage failure, status 2, not a mismatch.
    const Invocation r = RunTool({"--compare-to", kTeacher + "missing.trv", kTeacher + "line.trv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Has(r.err, "cannot open")) << r.err;
}

TEST(TeacherTest, CheckLanguageListsEveryKindOfProblem) {
    // faulty.lng holds one of each problem; each key or text listed must appear in the report. A
    // faulty file gives status 1, a missing file status 2.
    const Invocation r = RunTool({"--check-language", kTeacher + "faulty.lng"});
    EXPECT_EQ(r.status, 1);
    for (const char* problem : {"Msg1", "FStep", "FRotate", "NOT AT_THE_EDGE"})
        EXPECT_TRUE(Has(r.out, problem)) << problem << " not mentioned in:\n" << r.out;
    EXPECT_EQ(RunTool({"--check-language", kTeacher + "missing.lng"}).status, 2);
}

// A file that gives every original key but not the newer, optional ones passes the check;
// the missing ones are noted for the translator.
TEST(TeacherTest, CheckLanguageNotesMissingOptionalKeysWithoutFailing) {
    // rfind at position 0 is a prefix test: every line starting with "SaveChanges=" is dropped,
    // every other line of the shipped file is kept.
    std::ifstream shipped(TARVO_SOURCE_DIR "/resources/Language/English.lng", std::ios::binary);
    std::string text, line;
    while (std::getline(shipped, line))
        if (line.rfind("SaveChanges=", 0) != 0) text += line + "\n";
    const std::string path = ::testing::TempDir() + "older.lng";
    std::ofstream(path, std::ios::binary) << text;
    const Invocation r = RunTool({"--check-language", path});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "note: optional key Data/SaveChanges is missing")) << r.out;
    EXPECT_TRUE(Has(r.out, "no problems found")) << r.out;
}

// Names in one folder through POSIX readdir, in the order readdir gives them. Every name beginning
// with a dot is skipped, which drops "." and ".." as well as hidden files, and a folder that
// cannot be opened gives an empty list.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

TEST(TeacherTest, EveryShippedLanguagePassesTheCheck) {
    const std::string folder = TARVO_SOURCE_DIR "/resources/Language/";
    int checked = 0;
    for (const std::string& name : Entries(folder)) {
        // The size test comes first so that substr never starts before the beginning of a short
        // name.
        if (name.size() < 4 || name.substr(name.size() - 4) != ".lng") continue;
        const Invocation r = RunTool({"--check-language", folder + name});
        EXPECT_EQ(r.status, 0) << name << ":\n" << r.out;
        ++checked;
    }
    // At least five files, so a misread folder cannot pass with no checks at all.
    EXPECT_GE(checked, 5);
}

TEST(ExamplesTest, EveryExampleRunsToTheNormalEndMessage) {
    const std::string examples = TARVO_BIN_DIR "/examples/";
    int ran = 0;
    // Each subfolder of examples/ is named after a language and is paired with that name's .lng
    // file in the build's Language folder.
    for (const std::string& language : Entries(examples)) {
        const std::string languageFile = TARVO_BIN_DIR "/Language/" + language + ".lng";
        const std::string finished = ReadLanguageFile(languageFile)[DataKey::Msg1];
        // The language file must give a non-empty Msg1 before any of its examples runs.
        ASSERT_FALSE(finished.empty()) << languageFile;
        for (const std::string& program : Entries(examples + language)) {
            const Invocation r = RunTool({"--json", "--language", languageFile, examples + language + "/" + program});
            EXPECT_EQ(r.status, 0) << language << "/" << program << ": " << r.out;
            EXPECT_TRUE(Has(r.out, "\"outcome\": \"finished\"")) << language << "/" << program;
            ++ran;
        }
    }
    EXPECT_GE(ran, 30) << "six examples in each of five languages";
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

#ifdef TARVO_RUNNER_PICTURES
// A file that cannot be opened gives an empty string, which the size assertion below then catches.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads four bytes from offset at as one big-endian number: bytes 00 00 01 80 give 384. The cast
// to unsigned char keeps bytes of 0x80 and above from being sign-extended.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
#endif

// The pictures come from the built executable, which draws only when built with Qt.
TEST(TeacherTest, PicturesForEachProgram) {
    const std::string folder = ::testing::TempDir() + "tarvo-pictures";
    // The same folder receives both the PNG and the SVG files, named after each program.
    const std::string command = TARVO_BIN_DIR "/tarvo-run --json --language " + kExample + " --png " + folder +
                                " --svg " + folder + " " + kTeacher + "line.trv " + kTeacher +
                                "square-loop.trv >/dev/null 2>&1";
    const int status = std::system(command.c_str());
#ifdef TARVO_RUNNER_PICTURES
    // std::system returns a wait status; WEXITSTATUS takes the exit code out of it.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (const char* name : {"line", "square-loop"}) {
        const std::string png = FileBytes(folder + "/" + name + ".png");
        // 24 bytes reach the end of the PNG header's height field: an 8-byte signature, a 4-byte
        // length and a 4-byte chunk type, then the width at offset 16 and the height at 20.
        ASSERT_GT(png.size(), 24u) << name;
        // Byte 0 of the PNG signature is not a letter, so only bytes 1 to 3 are compared.
        EXPECT_EQ(png.substr(1, 3), "PNG");
        EXPECT_EQ(BigEndian(png, 16), 384u) << "the window's field area is 384 pixels wide";
        EXPECT_EQ(BigEndian(png, 20), 418u);
        EXPECT_TRUE(Has(FileBytes(folder + "/" + name + ".svg"), "<svg")) << name;
    }
#else
    EXPECT_EQ(WEXITSTATUS(status), 2) << "a build without drawing refuses --png";
#endif
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Overwrites any earlier file of the same name in the test's temporary folder; both code-page
// cases write to bytes.trv in turn.
std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The runner reads the program's bytes in the code page of its language: a message that quotes
// the program shows what the pupil wrote, in UTF-8. The same byte is another letter in Latin-1.
TEST(TeacherTest, ReportsShowTheProgramInTheLanguagesCodePage) {
    const std::string romanian = TARVO_SOURCE_DIR "/resources/Language/Romana.lng";
    const std::string english = TARVO_SOURCE_DIR "/resources/Language/English.lng";
    const struct {
        std::string language, program, shown;
    } cases[] = {
        {romanian, "[\r\nREPETA \xBA\xFE ORI\r\nSFIRSIT REPETA\r\n]\r\n", "\"message\": \"'\u0219\u021b' is not a valid integer value\""},
        {english, "[\r\nREPEAT \xBA TIMES\r\nEND REPEAT\r\n]\r\n", "\"message\": \"'\u00ba' is not a valid integer value\""},
    };
    for (const auto& c : cases) {
        // The JSON message quotes the invalid count as the language's code page reads it,
        // converted to UTF-8.
        const Invocation r = RunTool({"--json", "--language", c.language, WriteTemp("bytes.trv", c.program)});
        EXPECT_TRUE(Has(r.out, c.shown)) << r.out << r.err;
    }
}

TEST(TeacherTest, CheckLanguageReportsAnUnknownCodePage) {
    std::ifstream shipped(TARVO_SOURCE_DIR "/resources/Language/English.lng", std::ios::binary);
    std::stringstream text;
    text << shipped.rdbuf();
    std::string bytes = text.str();
    // at + 9 lies just past the nine characters of "Codepage=", so "X-" is put in front of the
    // shipped code page's name.
    const std::size_t at = bytes.find("Codepage=");
    ASSERT_NE(at, std::string::npos) << "the shipped English file names its code page";
    bytes.insert(at + 9, "X-");
    const Invocation r = RunTool({"--check-language", WriteTemp("unknown-page.lng", bytes)});
    // A code page the program does not know is a problem in the file, status 1, not a file that
    // cannot be read, status 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "Encoding/Codepage 'X-ISO-8859-15' is no code page this program knows")) << r.out;
}

}  // namespace
}  // namespace tarvo

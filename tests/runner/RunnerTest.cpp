/*
 * Tests the tarvo-run command line from outside. Bad arguments and unreadable files must end in
 * exit status 2, with one line on the error stream and nothing on standard output. Further tests
 * cover the default language, the timeout, the readable summary with its trace and line counts,
 * and the re-encoding of messages as UTF-8. Most cases call the runner in-process through RunTool.
 * The last test starts the built executable with std::system, so it sees the real exit status.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/program/ProgramFile.h"
#include "tests/core/RowName.h"
#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

// Source folder of the golden programs and of example.lng, the language most cases pass with
// --language.
const std::string kPrograms = TARVO_SOURCE_DIR "/tests/runner/programs/";

// One refused call: a name for its row, the arguments, and a piece of text the error stream must
// contain.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string says;
};

// The folder of the golden programs is left out: it differs from one checkout to the next.
void PrintTo(const UsageCase& c, std::ostream* out) {
    std::vector<std::string> args = c.args;
    // Only a leading copy of the folder is shortened, so a failing case prints the same in every
    // checkout.
    for (std::string& arg : args)
        if (arg.compare(0, kPrograms.size(), kPrograms) == 0) arg.replace(0, kPrograms.size(), "programs/");
    *out << ::testing::PrintToString(args) << " says " << ::testing::PrintToString(c.says);
}

class RunnerUsageTest : public ::testing::TestWithParam<UsageCase> {};

// A refusal must leave standard output empty, so scripts reading it never see half a report.
TEST_P(RunnerUsageTest, RefusesWithExitTwoAndOneClearLine) {
    const Invocation r = RunTool(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}

// StartOffTheField passes x = 18, one past the last column: the field is 18 cells wide, x 0 to 17.
// FolderAsProgram passes kPrograms itself.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, RunnerUsageTest,
    ::testing::Values(UsageCase{"NoProgram", {}, "at least one PROGRAM"},
                      UsageCase{"StartOffTheField", {"--start", "18,0,0", kPrograms + "square.trv"}, "--start"},
                      UsageCase{"StartWithoutHeading", {"--start", "1,2", kPrograms + "square.trv"}, "--start"},
                      UsageCase{"StartNotNumbers", {"--start", "a,b,c", kPrograms + "square.trv"}, "--start"},
                      UsageCase{"NegativeMaxPauses", {"--max-pauses", "-3", kPrograms + "square.trv"}, "--max-pauses"},
                      UsageCase{"TimeoutNotANumber", {"--timeout", "soon", kPrograms + "square.trv"}, "--timeout"},
                      UsageCase{"OptionWithoutValue", {"--language"}, "needs a value"},
                      UsageCase{"UnknownOption", {"--frobnicate", kPrograms + "square.trv"}, "unknown option"},
                      UsageCase{"MissingProgram", {kPrograms + "no-such-file.trv"}, "cannot open"},
                      UsageCase{"FolderAsProgram", {kPrograms}, "is a folder"},
                      UsageCase{"MissingLanguage", {"--language", kPrograms + "missing.lng", kPrograms + "square.trv"}, "cannot read the language file"}),
    testing::RowName());

// Program files are read by the window's rule; what the window refuses, the runner refuses
// with its own line and exit status 2, without waiting on a pipe.
TEST(RunnerTest, FilesTheWindowWouldNotOpenAreRefused) {
    // The folder is emptied first so that a pipe left by an earlier run cannot make mkfifo fail.
    const std::string folder = ::testing::TempDir() + "tarvo-runner-files/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pipe = folder + "pipe.trv", large = folder + "large.trv";
    // Opening a pipe for reading would block with no writer, so the runner must refuse it from its
    // file type alone.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // EditorCapacity + 1 bytes of text, one byte more than the editor holds.
    std::ofstream(large, std::ios::binary) << std::string(EditorCapacity + 1, 'A');
    const std::string language = kPrograms + "example.lng";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--language", language, pipe}, "tarvo-run: " + pipe + " is a pipe, not a file\n"},
        {{"--language", pipe, kPrograms + "square.trv"}, "tarvo-run: cannot read the language file " + pipe + ": it is a pipe\n"},
        {{"--check-language", pipe}, "tarvo-run: cannot read the language file " + pipe + ": it is a pipe\n"},
        {{"--language", language, large}, "tarvo-run: " + large + " is too large: text exceeds memo capacity\n"},
        {{"--language", language, "--compare-to", large, kPrograms + "square.trv"},
         "tarvo-run: " + large + " is too large: text exceeds memo capacity\n"},
    };
    // Every case must print exactly its one line to the error stream and nothing to standard
    // output.
    for (const auto& c : cases) {
        const Invocation r = RunTool(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.err, c.says);
        EXPECT_EQ(r.out, "");
    }
    // A zero byte ends the text, so a larger file whose text fits is a program like any other.
    std::ofstream(large, std::ios::binary) << "[\r\n]\r\n" << '\0' << std::string(EditorCapacity, 'A');
    EXPECT_EQ(RunTool({"--language", language, large}).status, 0);
    std::filesystem::remove_all(folder);
}

TEST(RunnerTest, DefaultLanguageIsLanguageZeroBesideTheExecutable) {
    // An English program is no Romanian program: the default vocabulary rejects it.
    const Invocation r = RunTool({"--json", kPrograms + "two-steps.trv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"outcome\": \"rejected\""), std::string::npos) << r.out;
}

TEST(RunnerTest, TimeoutStopsAnEndlessLoop) {
    // endless.trv never ends, so only the 0.2 second clock can stop it; that gives outcome stopped
    // and exit status 1.
    const Invocation r = RunTool({"--json", "--timeout", "0.2", "--language", kPrograms + "example.lng",
                              TARVO_SOURCE_DIR "/tests/runner/endless.trv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"outcome\": \"stopped\""), std::string::npos) << r.out;
}

TEST(RunnerTest, SummaryDrawsTheField) {
    const Invocation r = RunTool({"--language", kPrograms + "example.lng", kPrograms + "two-steps.trv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("outcome:  finished"), std::string::npos) << r.out;
    // One row of the drawn field, 18 cells between the bars, after two steps from 0,0.
    EXPECT_NE(r.out.find("|##>...............|"), std::string::npos) << r.out;
}

// The readable forms of --trace and --line-counts, as a teacher reads them in a terminal.
TEST(RunnerTest, TraceAndLineCountsInTheSummary) {
    const std::string folder = ::testing::TempDir();
    std::ofstream(folder + "traced.trv", std::ios::binary) << "[\r\nREPEAT 2\r\n  STEP \r\nEND REPEAT\r\n*\r\nROTATE\r\n*\r\n]\r\n";
    const Invocation r =
        RunTool({"--trace", "--line-counts", "--language", kPrograms + "example.lng", folder + "traced.trv"});
    EXPECT_EQ(r.status, 0);
    // Trace lines come before the summary, which starts at "program:".
    EXPECT_EQ(r.out.substr(0, r.out.find("program:")),
              "line 2: REPEAT 2 -> 0,0 facing East\n"
              "line 3: STEP -> 1,0 facing East\n"
              "line 3: STEP -> 2,0 facing East\n"
              "line 6: ROTATE -> 2,0 facing East (skipped)\n");
    // A count of zero prints as blanks; the skipped ROTATE is still counted once.
    EXPECT_NE(r.out.find("line counts:\n"
                         "   1            | [\n"
                         "   2          1 | REPEAT 2\n"
                         "   3          2 |   STEP \n"
                         "   4            | END REPEAT\n"
                         "   5            | *\n"
                         "   6          1 | ROTATE\n"
                         "   7            | *\n"
                         "   8            | ]\n"),
              std::string::npos)
        << r.out;
}

TEST(RunnerTest, MessagesAreWrittenAsUtf8) {
    const std::string folder = ::testing::TempDir();
    std::ifstream example(kPrograms + "example.lng", std::ios::binary);
    std::string language(std::istreambuf_iterator<char>(example), {});
    // 22 is the length of "Msg1=Program finished."; the message becomes the Latin-1 byte 0xE9 and
    // a pair of quotes.
    language.replace(language.find("Msg1=Program finished."), 22, "Msg1=Termin\xe9 \"ok\"");
    std::ofstream(folder + "latin1.lng", std::ios::binary) << language;
    std::ofstream(folder + "none.trv", std::ios::binary) << "[\r\n]\r\n";
    const Invocation r = RunTool({"--json", "--language", folder + "latin1.lng", folder + "none.trv"});
    // 0xE9 must come out as the two UTF-8 bytes 0xC3 0xA9, and each quote must be escaped for
    // JSON.
    EXPECT_NE(r.out.find("\"message\": \"Termin\xc3\xa9 \\\"ok\\\"\""), std::string::npos) << r.out;
}

// The built executable, as a teacher calls it: exit status and output on the real streams.
TEST(RunnerProcessTest, ExitStatusTellsTheOutcome) {
    // Built binary, not RunnerMain, so the exit status passes through a real process.
    const std::string runner = TARVO_BIN_DIR "/tarvo-run";
    const std::string language = " --language " + kPrograms + "example.lng ";
    struct {
        std::string args;
        int status;
    } cases[] = {{language + kPrograms + "square.trv", 0},
                 {language + kPrograms + "rejected.trv", 1},
                 {language + kPrograms + "crash-at-edge.trv --start 17,0,0", 1},
                 {" --nonsense", 2}};
    for (const auto& c : cases) {
        // std::system returns a wait status; WIFEXITED must hold before WEXITSTATUS means
        // anything.
        const int raw = std::system((runner + c.args + " >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.args;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args;
    }
}

}  // namespace
}  // namespace tarvo

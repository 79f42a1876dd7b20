// Pupils name their files as they like, and some will try what a name can do: it must not
// read as an option, land a file on another pupil's program, run as a spreadsheet formula,
// break the page's UTF-8 or drive the teacher's terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runner/ClassReport.h"
#include "runner/Report.h"
#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

// Test programs and the one language file that every run here uses, so each program is read with
// the same words.
const std::string kPrograms = TARVO_SOURCE_DIR "/tests/runner/programs/";
const std::string kExample = kPrograms + "example.lng";

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, which the
// comparisons below then treat as different content.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A scratch folder of the test's own, since ctest runs tests side by side.
std::string Scratch() {
    // The folder is named after the running test and emptied first, so leftovers from an earlier
    // run or another test cannot change what a test finds.
    const std::string folder = ::testing::TempDir() + "tarvo-hostile-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// NameAsUtf8 keeps strict UTF-8 as it is; any other name is re-encoded whole, each byte taken as
// one Latin-1 character.
TEST(HostileNamesTest, NamesThatAreNotStrictUtf8AreShownByteForByteAsLatin1) {
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"ascii", "ana.trv", true},
        {"two bytes", "\xc8\x99.trv", true},
        {"three bytes", "\xe2\x82\xac", true},
        {"four bytes, highest", "\xf4\x8f\xbf\xbf", true},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong C1 lead", "\xc1\xbf", false},
        {"overlong three", "\xe0\x80\xaf", false},
        {"overlong four", "\xf0\x80\x80\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"last surrogate", "\xed\xbf\xbf", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"lead F5", "\xf5\x80\x80\x80", false},
        {"lead F7", "\xf7\xbf\xbf\xbf", false},
        {"lead FF", "\xff", false},
        {"cut short", "a\xe2\x82", false},
        {"lone continuation", "\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Valid sequences, up to the highest code point U+10FFFF, must come back unchanged, byte
        // for byte.
        if (c.utf8) {
            EXPECT_EQ(NameAsUtf8(c.bytes), c.bytes);
            continue;
        }
        std::string latin1;
        // Builds the expected text: ASCII bytes stay, each byte of 0x80 or above becomes two
        // bytes, e.g. 0xC0 gives 0xC3 0x80. In "cut short" the leading "a" is kept and both
        // trailing bytes are re-encoded, since the whole name switches to Latin-1.
        for (unsigned char b : c.bytes) {
            if (b < 0x80) latin1 += static_cast<char>(b);
            else latin1 += {static_cast<char>(0xc0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3f))};
        }
        EXPECT_EQ(NameAsUtf8(c.bytes), latin1);
    }
}

TEST(HostileNamesTest, ControlCharactersReachTheTerminalEscaped) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"plain \xc8\x99 and\ttab", "plain \xc8\x99 and\ttab"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a\nprogram:  forged", "a\\x0aprogram:  forged"},
        {"back\rover", "back\\x0dover"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "2J", "c1 \\u009b2J"},
        {"not c1 \xc2\xa0", "not c1 \xc2\xa0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown);
}

// A cell that starts with =, +, -, @, tab or CR gets a leading apostrophe; a cell holding a quote
// or CR is also wrapped in quotes with its quotes doubled. An = later in the cell is left alone.
TEST(HostileNamesTest, CellsASpreadsheetWouldRunAsFormulasStayText) {
    const struct {
        std::string file, cell;
    } cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-x.trv", "'-x.trv"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"a=b.trv", "a=b.trv"},
    };
    for (const auto& c : cases) {
        ClassReportRow row;
        row.file = c.file;
        row.outcome = "finished";
        const std::string csv = ClassReportCsv({row});
        // Skips the header row up to its CRLF; the comparison includes the following comma, so a
        // cell longer than expected fails too.
        const std::string line = csv.substr(csv.find("\r\n") + 2);
        EXPECT_EQ(line.substr(0, c.cell.size() + 1), c.cell + ",") << c.file;
    }
}

TEST(HostileNamesTest, TheSummaryAndTraceShowANamesControlCharactersEscaped) {
    const std::string folder = Scratch();
    // The name carries a clear-screen escape and a newline that would forge a second "program:"
    // line, and the program's comment carries a colour escape that reaches the trace.
    const std::string name = folder + "\x1b[2Jx\nprogram:  forged.trv";
    std::ofstream(name, std::ios::binary) << "[\r\nSTEP\r\n// \x1b[31mred\r\n]\r\n";
    const Invocation r = RunTool({"--trace", "--line-counts", "--language", kExample, name});
    EXPECT_EQ(r.status, 0) << r.err;
    // No raw ESC byte may reach the output, whether it comes from the name or from the program's
    // text.
    EXPECT_FALSE(Has(r.out, "\x1b")) << r.out;
    EXPECT_TRUE(Has(r.out, "program:  " + folder + "\\x1b[2Jx\\x0aprogram:  forged.trv\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "| // \\x1b[31mred\n")) << r.out;
    // A file that cannot be opened gives status 2, and its name is escaped in the error message as
    // well.
    const Invocation missing = RunTool({"--language", kExample, folder + "\x1b]0;t\x07.trv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "tarvo-run: cannot open " + folder + "\\x1b]0;t\\x07.trv\n");
}

// Everything after "--" is a file, even one named like an option.
TEST(HostileNamesTest, AfterTwoDashesEveryArgumentIsAProgram) {
    const std::string folder = Scratch();
    const std::string program = Bytes(kPrograms + "square.trv");
    for (const char* name : {"--png", "-x.trv", "--"}) std::ofstream(folder + name, std::ios::binary) << program;
    // The working directory is shared by the whole test process, so it is changed only for the two
    // runs, letting the names be given bare, and put back straight after them.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const Invocation r = RunTool({"--json", "--language", kExample, "--", "--png", "-x.trv", "--"});
    // The same name before "--" is read as an option and rejected with status 2.
    const Invocation option = RunTool({"--language", kExample, "-x.trv"});
    std::filesystem::current_path(before);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "{\"file\": \"--png\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "{\"file\": \"-x.trv\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "{\"file\": \"--\"")) << r.out;
    // The file named "--png" is unchanged, so it was not taken as a picture path and overwritten.
    EXPECT_EQ(Bytes(folder + "--png"), program);
    EXPECT_EQ(option.status, 2) << "an option before \"--\"";
}

#ifdef TARVO_RUNNER_PICTURES
// Each argument is wrapped in single quotes for the shell, output is thrown away, and only the
// exit status is returned.
int RunInShell(const std::vector<std::string>& args) {
    std::string command = TARVO_BIN_DIR "/tarvo-run";
    for (const std::string& arg : args) command += " '" + arg + "'";
    return WEXITSTATUS(std::system((command + " >/dev/null 2>&1").c_str()));
}

// A picture, report file or thumbnail never lands on a program given to run: the runner
// refuses before it writes anything.
TEST(HostileNamesTest, NoOutputIsWrittenOverAProgramGiven) {
    const std::string folder = Scratch();
    const std::string program = Bytes(kPrograms + "square.trv");
    const std::string a = folder + "a.trv", b = folder + "b.trv";
    std::filesystem::create_directories(folder + "report/pictures");
    std::filesystem::create_directories(folder + "pngs");
    // Every file a case could hit holds the program's bytes, so any write over one shows up as
    // changed content.
    for (const std::string& path : {a, b, folder + "report/pictures/1-a.png", folder + "report/results.csv",
                                    folder + "pngs/a.png"})
        std::ofstream(path, std::ios::binary) << program;
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"png onto the program", {"--png", a, a}},
        {"svg onto the reference", {"--svg", b, "--compare-to", b, a}},
        {"picture in a folder", {"--png", folder + "pngs", a, folder + "pngs/a.png"}},
        {"report thumbnail", {"--report", folder + "report", a, folder + "report/pictures/1-a.png"}},
        {"report table", {"--report", folder + "report", folder + "report/results.csv"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--language", kExample};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunInShell(args), 2) << c.name;
        // All five files are checked after every case, so one case's damage cannot hide behind a
        // later case.
        for (const std::string& path : {a, b, folder + "report/pictures/1-a.png", folder + "report/results.csv",
                                        folder + "pngs/a.png"})
            EXPECT_EQ(Bytes(path), program) << c.name << ": " << path;
    }
    // No case may get as far as writing the report's page.
    EXPECT_FALSE(std::filesystem::exists(folder + "report/index.html"));
}

// Sorted paths of everything under the folder, relative to it, so two snapshots of the tree
// compare equal only if no file was added or removed.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// A picture that cannot be written ends the run with a message and status 2, and leaves no
// file behind: neither a partial picture nor a temporary one.
TEST(HostileNamesTest, APictureThatCannotBeWrittenEndsTheRunAndLeavesNothing) {
    const std::string folder = Scratch();
    const std::string program = folder + "a.trv";
    std::ofstream(program, std::ios::binary) << Bytes(kPrograms + "square.trv");
    std::filesystem::create_directories(folder + "report");
    // A plain file stands where the report's pictures folder would be created, so writing the
    // thumbnails must fail.
    std::ofstream(folder + "report/pictures") << "a file where the pictures' folder belongs";
    const std::vector<std::string> before = Entries(folder);
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"png into no folder", {"--png", folder + "none/a.png", program}},
        {"svg into no folder", {"--svg", folder + "none/a.svg", program}},
        {"png onto a device", {"--png", "/dev/full", program}},
        {"report thumbnails", {"--report", folder + "report", program, program}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--language", kExample};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunInShell(args), 2) << c.name;
        // The tree matches the first snapshot: no partial picture and no temporary file.
        EXPECT_EQ(Entries(folder), before) << c.name;
    }
}

// One program that cannot be read gets its row; the class still gets its page and table.
TEST(HostileNamesTest, AnUnreadableProgramGetsItsRowInTheReport) {
    const std::string folder = Scratch();
    const std::string good = folder + "good.trv", pipe = folder + "pipe.trv", sub = folder + "sub.trv";
    std::ofstream(good, std::ios::binary) << Bytes(kPrograms + "square.trv");
    // A FIFO, a missing file and a folder each stand in the list as programs that cannot be read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directories(sub);
    // Status 2 because some programs cannot be read, yet the report is still written.
    EXPECT_EQ(RunInShell({"--report", folder + "report", "--language", kExample, good, folder + "missing.trv", pipe,
                          sub}),
              2);
    const std::string csv = Bytes(folder + "report/results.csv");
    EXPECT_TRUE(Has(csv, folder + "missing.trv,unreadable,cannot open " + folder + "missing.trv,")) << csv;
    // The message contains a comma, so its CSV cell is quoted.
    EXPECT_TRUE(Has(csv, pipe + ",unreadable,\"" + pipe + " is a pipe, not a file\",")) << csv;
    EXPECT_TRUE(Has(csv, sub + ",unreadable,\"" + sub + " is a folder, not a file\",")) << csv;
    EXPECT_TRUE(Has(csv, good + ",finished,")) << csv;
    // Thumbnails are numbered by place in the list: the good program is first, and the missing
    // one, second, gets no picture.
    EXPECT_EQ(Bytes(folder + "report/pictures/1-good.png").substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(folder + "report/pictures/2-missing.png"));
    EXPECT_TRUE(Has(Bytes(folder + "report/index.html"), "is a folder, not a file"));
}
#endif

}  // namespace
}  // namespace tarvo

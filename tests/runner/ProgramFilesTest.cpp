// Every program file under programs/ carries the end state it must reach in "// expect" lines
// (or in a .expect file beside it); each is run through the runner and its JSON compared.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "core/program/ProgramText.h"
#include "runner/Runner.h"

namespace tarvo {
namespace {

// Folder of the program files, their optional .expect files and example.lng.
const std::string kFolder = TARVO_SOURCE_DIR "/tests/runner/programs/";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted, so the parameter order does not depend on readdir's order; a missing folder gives an
// empty list.
std::vector<std::string> ProgramNames() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(kFolder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.substr(name.size() - 4) == ".trv") names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Defaults stand for a program that finishes at 0,0 heading 0 with no pauses, crashes or marks.
// options gathers the runner arguments in the order their lines appear.
struct Expectation {
    std::string outcome = "finished";
    std::optional<std::string> message;
    std::string at = "0 0 0";
    std::string pauses = "0";
    std::string crashes = "0";
    std::set<std::pair<int, int>> marks;
    std::optional<std::string> lineCounts;  // as written: counts separated by blanks
    std::vector<std::string> options;
};

// The default message per outcome when no "// expect message" line is given; stopped has an empty
// one.
const std::map<std::string, std::string> kMessages = {
    {"finished", "Program finished."}, {"nesting-limit", "Too deep: the program was cut short."},
    {"rejected", "The program has a fault."}, {"crashed", "Whoooooooooops!!!"}, {"stopped", ""}};

Expectation ReadExpectation(const std::string& name) {
    // A .expect file beside the program wins; if it is missing or empty, the program's own text is
    // read.
    std::string text = ReadBytes(kFolder + name.substr(0, name.size() - 4) + ".expect");
    if (text.empty()) text = ReadBytes(kFolder + name);
    Expectation e;
    const std::string prefix = "// expect ";
    for (std::string line : SplitProgramText(text)) {
        // A bare "// expect message" gets a blank added so that it matches the prefix and sets an
        // empty message.
        if (line == "// expect message") line += " ";
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::istringstream in(line.substr(prefix.size()));
        std::string key, rest;
        in >> key;
        // rest is everything after the key, with leading blanks dropped.
        std::getline(in >> std::ws, rest);
        if (key == "outcome") e.outcome = rest;
        else if (key == "message") e.message = rest;
        else if (key == "at") e.at = rest;
        else if (key == "pauses") e.pauses = rest;
        else if (key == "crashes") e.crashes = rest;
        else if (key == "start") e.options.insert(e.options.end(), {"--start", rest});
        else if (key == "max-pauses") e.options.insert(e.options.end(), {"--max-pauses", rest});
        else if (key == "line-counts") {
            // Line counts appear in the JSON only when asked for, so expecting them also passes
            // --line-counts.
            e.lineCounts = rest;
            e.options.push_back("--line-counts");
        }
        else if (key == "marks") {
            // Points are written "x,y"; stoi reads x up to the comma. The word "none" adds no
            // mark, so an empty trail can be stated outright.
            std::istringstream points(rest);
            std::string point;
            while (points >> point)
                if (point != "none") e.marks.emplace(std::stoi(point), std::stoi(point.substr(point.find(',') + 1)));
        } else ADD_FAILURE() << "unknown expectation " << key;
    }
    return e;
}

// Builds the exact byte string the runner must print, field order and spacing included.
std::string ExpectedJson(const Expectation& e) {
    std::istringstream at(e.at);
    int x, y, heading;
    at >> x >> y >> heading;
    std::ostringstream out;
    out << "{\"outcome\": \"" << e.outcome << "\", \"message\": \""
        << e.message.value_or(kMessages.count(e.outcome) ? kMessages.at(e.outcome) : "?") << "\", \"x\": " << x
        << ", \"y\": " << y << ", \"heading\": " << heading << ", \"trail\": [";
    // 22 rows of 18 characters, row by y and column by x; marks {(2,0)} make row 0
    // "001000000000000000".
    for (int row = 0; row < 22; ++row) {
        out << (row ? ", \"" : "\"");
        for (int column = 0; column < 18; ++column) out << (e.marks.count({column, row}) ? '1' : '0');
        out << '"';
    }
    out << "], \"pauses\": " << e.pauses << ", \"crashes\": " << e.crashes;
    if (e.lineCounts) {
        std::istringstream counts(*e.lineCounts);
        out << ", \"line_counts\": [";
        std::string n;
        // The counts are joined with ", " between them, none before the first.
        for (int i = 0; counts >> n; ++i) out << (i ? ", " : "") << n;
        out << "]";
    }
    out << "}\n";
    return out.str();
}

class ProgramFileTest : public ::testing::TestWithParam<std::string> {};

// One run per program file, in-process: the JSON must match byte for byte, with nothing on the
// error stream.
TEST_P(ProgramFileTest, ReachesItsExpectedEndState) {
    const Expectation e = ReadExpectation(GetParam());
    std::vector<std::string> args = {"--json", "--language", kFolder + "example.lng"};
    args.insert(args.end(), e.options.begin(), e.options.end());
    args.push_back(kFolder + GetParam());
    std::ostringstream out, err;
    const int status = RunnerMain(args, TARVO_BIN_DIR "/", out, err);
    EXPECT_EQ(out.str(), ExpectedJson(e));
    EXPECT_EQ(err.str(), "");
    // Exit status 0 belongs to finished alone; every other outcome exits 1.
    EXPECT_EQ(status, e.outcome == "finished" ? 0 : 1);
}

// Returns -1 when the key is absent. The key goes into the regex unescaped, so it must be a plain
// word.
int JsonInt(const std::string& object, const std::string& key) {
    const std::regex field("\"" + key + "\": (-?[0-9]+)");
    std::smatch m;
    return std::regex_search(object, m, field) ? std::stoi(m[1]) : -1;
}

// The trace and the line counts tell the same run: each line is traced as often as it is
// counted, the program's line count is the length of the counts, and the last traced
// position is where the run ended.
TEST_P(ProgramFileTest, TraceAgreesWithLineCountsAndEndState) {
    const Expectation e = ReadExpectation(GetParam());
    std::vector<std::string> args = {"--json", "--trace", "--line-counts", "--language", kFolder + "example.lng"};
    args.insert(args.end(), e.options.begin(), e.options.end());
    args.push_back(kFolder + GetParam());
    std::ostringstream out, err;
    // Only the output is compared here; the exit status is ReachesItsExpectedEndState's to check.
    RunnerMain(args, TARVO_BIN_DIR "/", out, err);
    std::vector<std::string> objects;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) objects.push_back(line);
    // The last line is always the report, so output must hold at least that.
    ASSERT_FALSE(objects.empty());
    const std::string report = objects.back();
    objects.pop_back();

    std::smatch m;
    ASSERT_TRUE(std::regex_search(report, m, std::regex("\"line_counts\": \\[([0-9, ]*)\\]"))) << report;
    std::vector<int> counted;
    // Commas become blanks so that >> reads one number after another.
    std::istringstream numbers(std::regex_replace(m[1].str(), std::regex(","), " "));
    for (int n; numbers >> n;) counted.push_back(n);
    const std::string text = ReadBytes(kFolder + GetParam());
    // One count per line of the program text, split the way the runner splits it.
    EXPECT_EQ(counted.size(), SplitProgramText(text).size());

    std::vector<int> traced(counted.size(), 0);
    for (const std::string& object : objects) {
        const int line = JsonInt(object, "line");
        // Trace line numbers start at 1 and may not pass the program's last line.
        ASSERT_TRUE(line >= 1 && line <= static_cast<int>(traced.size())) << object;
        ++traced[static_cast<std::size_t>(line - 1)];
    }
    EXPECT_EQ(traced, counted);
    // A run that carried out no command has no last traced position to compare.
    if (objects.empty()) return;
    for (const char* key : {"x", "y", "heading"})
        EXPECT_EQ(JsonInt(objects.back(), key), JsonInt(report, key)) << key << " after the last command";
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramFileTest, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& program) {
                             // Test names are the file stem with '-' made '_', since gtest names
                             // allow letters, digits and underscores only; crash-at-edge.trv runs
                             // as crash_at_edge.
                             std::string name = program.param.substr(0, program.param.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// An empty folder would leave the parameterized suite with no tests at all, and that passes
// silently; this catches it.
TEST(ProgramFileTest, FolderHoldsThePrograms) { EXPECT_GE(ProgramNames().size(), 25u); }

}  // namespace
}  // namespace tarvo

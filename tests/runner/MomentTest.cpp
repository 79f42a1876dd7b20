// tarvo-run --at K: the state after the K-th entry of --trace, for every golden program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

// Every golden .trv file sits here, beside the example.lng language the runs use.
const std::string kPrograms = TARVO_SOURCE_DIR "/tests/runner/programs/";

// The arguments a golden program asks for besides the language: its start and its pause limit.
std::vector<std::string> GoldenArgs(const std::string& path) {
    // Every call starts from the example language; start and pause-limit options are appended from
    // the program's own "// expect" lines.
    std::vector<std::string> args = {"--language", kPrograms + "example.lng"};
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        // An "// expect" line anywhere in the file counts, and each match appends its own pair of
        // options.
        if (std::regex_search(line, m, std::regex("// expect start ([0-9,]+)"))) args.insert(args.end(), {"--start", m[1]});
        if (std::regex_search(line, m, std::regex("// expect max-pauses ([0-9]+)"))) args.insert(args.end(), {"--max-pauses", m[1]});
    }
    return args;
}

// "x", "y" and "heading" of one JSON line.
std::string Place(const std::string& json) {
    std::smatch m;
    // A line with no position gives "none", so two reports that both lack one compare equal. The
    // heading is a single digit.
    if (!std::regex_search(json, m, std::regex("\"x\": ([0-9]+), \"y\": ([0-9]+), \"heading\": ([0-9])"))) return "none";
    return m[1].str() + "," + m[2].str() + "," + m[3].str();
}

// Splits text into lines without their newlines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every traced moment k must equal the standalone --at k run. With n entries, k steps by 1 while
// below 100 or once k + 100 > n, and by 1009 otherwise. For n = 150 that is every k from 0 to 151.
TEST(MomentTest, EveryMomentOfEveryGoldenProgramIsWhereTheTraceSaidItWas) {
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPrograms)) {
        if (entry.path().extension() != ".trv") continue;
        const std::string path = entry.path().string();
        std::vector<std::string> args = GoldenArgs(path);
        args.insert(args.end(), {"--json", "--trace", path});
        const Invocation traced = RunTool(args);
        std::vector<std::string> trace = Lines(traced.out);
        // A run that printed nothing was refused, so it is not counted among the programs.
        if (trace.empty()) continue;  // refused: nothing to step through
        const std::string end = trace.back();
        trace.pop_back();  // the run's own report follows its trace
        ++programs;
        const std::size_t n = trace.size();
        // k = n + 1 asks for a moment past the last command.
        for (std::size_t k = 0; k <= n + 1; k += (k < 100 || k + 100 > n) ? 1 : 1009) {
            std::vector<std::string> at = GoldenArgs(path);
            at.insert(at.end(), {"--json", "--at", std::to_string(k), path});
            const Invocation moment = RunTool(at);
            SCOPED_TRACE(path + " at " + std::to_string(k));
            // A moment must end with the same exit status as the whole run.
            ASSERT_EQ(moment.status, traced.status);
            if (k > 0) {
                // Moment 0 has no trace line before it; moments past n must show the end report's
                // place.
                ASSERT_EQ(Place(moment.out), Place(k <= n ? trace[k - 1] : end));
            }
            // The reported moment is capped at n, so k = n + 1 reports "at" n.
            EXPECT_NE(moment.out.find("\"at\": " + std::to_string(std::min(k, n)) + ", \"commands\": " + std::to_string(n)),
                      std::string::npos)
                << moment.out;
        }
    }
    // Guards against the loop passing because it checked nothing.
    EXPECT_GE(programs, 25);
}

TEST(MomentTest, MomentZeroIsTheStartAndTheSummarySaysWhichMoment) {
    const Invocation r = RunTool({"--language", kPrograms + "example.lng", "--start", "3,4,3", "--at", "0", kPrograms + "square.trv"});
    // square.trv carries out 13 commands; heading 3 prints as South.
    EXPECT_NE(r.out.find("moment:   after command 0 of 13\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("position: 3,4 facing South\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('#'), std::string::npos) << "no marks yet";
}

TEST(MomentTest, LineCountsAreThoseUpToTheMoment) {
    const Invocation r = RunTool({"--language", kPrograms + "example.lng", "--json", "--line-counts", "--at", "4",
                                  kPrograms + "square.trv"});
    EXPECT_NE(r.out.find("\"line_counts\": [0, 1, 1, 1, 1"), std::string::npos) << r.out;
}

TEST(MomentTest, AtIsRefusedWhereNoRunIsShown) {
    // A non-number, a negative value, and --at combined with --compare-to or with --report.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--at", "x", kPrograms + "square.trv"}, {"--at", "-1", kPrograms + "square.trv"},
          {"--at", "3", "--compare-to", kPrograms + "square.trv", kPrograms + "square.trv"},
          {"--at", "3", "--report", "/tmp/none", kPrograms + "square.trv"}}) {
        const Invocation r = RunTool(args);
        // args[1] is the --at value, which names the failing case.
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("--at"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tarvo

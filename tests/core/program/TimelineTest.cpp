// Rebuilding a moment of a run: every moment of every golden program against the run itself,
// as its trace saw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/localisation/Language.h"
#include "core/program/ProgramFile.h"
#include "core/language/RunControl.h"
#include "core/program/Timeline.h"

namespace tarvo {
namespace {

const std::string kPrograms = TARVO_SOURCE_DIR "/tests/runner/programs/";

// What a golden program asks of its run besides its lines: where the actor starts, and after
// how many pauses the run is stopped (as the runner's --max-pauses does).
struct Golden {
    std::string name;
    std::vector<std::string> lines;
    Walker start;
    unsigned long maxPauses = 0;
};

Golden ReadGolden(const std::string& name) {
    Golden g{name, ReadProgramFile(kPrograms + name), Walker{}, 0};
    for (const std::string& line : g.lines) {
        int x = 0, y = 0, h = 0;
        unsigned long n = 0;
        if (std::sscanf(line.c_str(), "// expect start %d,%d,%d", &x, &y, &h) == 3)
            g.start = Walker{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(h)};
        if (std::sscanf(line.c_str(), "// expect max-pauses %lu", &n) == 1) g.maxPauses = n;
    }
    return g;
}

std::vector<std::string> GoldenNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kPrograms))
        if (entry.path().extension() == ".trv") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The runner's host without its output: stops after the given number of pauses, and, when
// asked, writes down each command as the trace does, with the whole field after it.
class GoldenHost : public FixedLinesHost {
public:
    struct Entry {
        int editorLine;
        Walker walker;
        decltype(Field::Trail) trail;
        unsigned long crashes;
    };

    GoldenHost(Session& session, const Golden& g, bool record)
        : FixedLinesHost(g.lines), session_(session), maxPauses_(g.maxPauses), record_(record) {}
    void Yield(int) override {
        if (++pauses_ == maxPauses_) Stop(session_);
    }
    void CommandCarriedOut(const CarriedCommand& c) override {
        if (record_) trace.push_back({c.editorLine, session_.field.GetWalker(), session_.field.Trail, session_.field.CrashCount()});
    }
    std::vector<Entry> trace;

private:
    Session& session_;
    unsigned long maxPauses_;
    unsigned long pauses_ = 0;
    bool record_;
};

LanguageTexts Example() { return ReadLanguageFile(kPrograms + "example.lng"); }

void Prepare(Session& session, const LanguageTexts& texts, const Golden& g) {
    ApplyToSession(session, texts);
    session.field.PlaceWalker(g.start.X, g.start.Y, g.start.Heading);
}

bool Same(const Walker& a, const Walker& b) { return a.X == b.X && a.Y == b.Y && a.Heading == b.Heading; }

class EveryMomentTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryMomentTest, RebuiltStateEqualsTheTracedOne) {
    const LanguageTexts texts = Example();
    const Golden g = ReadGolden(GetParam());
    Session real;
    Prepare(real, texts, g);
    GoldenHost recorder(real, g, true);
    const RunResult result = Execute(real, recorder, g.lines);
    const std::vector<GoldenHost::Entry>& trace = recorder.trace;

    // Long runs are sampled: every moment of the first and the last three hundred, and a spread between.
    std::vector<std::uint64_t> moments;
    const std::uint64_t n = trace.size();
    for (std::uint64_t k = 0; k <= n + 1; k += (k < 300 || k + 300 > n) ? 1 : 997) moments.push_back(k);

    std::vector<std::uint64_t> counts(g.lines.size(), 0);
    std::uint64_t counted = 0;
    for (const std::uint64_t k : moments) {
        // The strip counts what the trace lists: one for each entry of the line up to k.
        for (; counted < std::min(k, n); ++counted) {
            const int line = trace[counted].editorLine;
            if (line >= 0) counts.resize(std::max<std::size_t>(counts.size(), line + 1)), ++counts[line];
        }
        Session again;
        Prepare(again, texts, g);
        GoldenHost host(again, g, false);
        const Moment m = RebuildMoment(again, host, g.lines, k);
        const std::uint64_t at = std::min(k, n);
        ASSERT_EQ(m.command, at) << "k " << k;
        if (at == 0) {
            EXPECT_TRUE(Same(m.walker, g.start));
            EXPECT_EQ(m.editorLine, -1);
        } else {
            const GoldenHost::Entry& e = trace[at - 1];
            ASSERT_TRUE(Same(m.walker, e.walker)) << "k " << k;
            ASSERT_EQ(m.trail, e.trail) << "k " << k;
            ASSERT_EQ(m.editorLine, e.editorLine) << "k " << k;
            const unsigned long crashesBefore = at > 1 ? trace[at - 2].crashes : 0;
            ASSERT_EQ(m.crashed, e.crashes != crashesBefore) << "k " << k;
        }
        std::vector<std::uint64_t> got = m.lineCounts;
        got.resize(std::max(got.size(), counts.size()));
        std::vector<std::uint64_t> want = counts;
        want.resize(got.size());
        ASSERT_EQ(got, want) << "k " << k;
    }
    // Past the end is the end the run itself reached.
    Session again;
    Prepare(again, texts, g);
    GoldenHost host(again, g, false);
    const Moment end = RebuildMoment(again, host, g.lines, n + 5);
    EXPECT_TRUE(Same(end.walker, real.field.GetWalker()));
    EXPECT_EQ(end.trail, real.field.Trail);
    if (result.outcome != Outcome::Rejected) {
        EXPECT_EQ(end.lineCounts, result.lineCounts);
    }
}

INSTANTIATE_TEST_SUITE_P(GoldenPrograms, EveryMomentTest, ::testing::ValuesIn(GoldenNames()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             std::string name = row.param.substr(0, row.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A crash is the moment the crashing command is carried out: it is said so, so that the
// picture can show it.
TEST(TimelineTest, TheCrashMomentIsKnown) {
    const LanguageTexts texts = Example();
    Golden g{"crash", {"[", "STEP", "ROTATE", "ROTATE", "ROTATE", "STEP", "]"}, Walker{}, 0};
    Session again;
    Prepare(again, texts, g);
    GoldenHost host(again, g, false);
    const Moment m = RebuildMoment(again, host, g.lines, 5);
    EXPECT_EQ(m.command, 5u);
    EXPECT_TRUE(m.crashed);
    EXPECT_EQ(m.editorLine, 5);
    EXPECT_EQ(m.walker.X, 1);
    EXPECT_EQ(m.walker.Heading, North);
    Session before;
    Prepare(before, texts, g);
    GoldenHost host2(before, g, false);
    EXPECT_FALSE(RebuildMoment(before, host2, g.lines, 4).crashed);
}

// A rebuilt moment is made on the field it is given; the run's own field is not touched, and
// the lines are the ones given, not the editor's of a later time.
TEST(TimelineTest, MomentZeroIsTheStartAndCountsNothing) {
    const LanguageTexts texts = Example();
    Golden g{"start", {"[", "STEP", "]"}, Walker{3, 4, South}, 0};
    Session again;
    Prepare(again, texts, g);
    again.field.Trail[5][5] = 1;  // marks left from earlier runs stay part of the picture
    GoldenHost host(again, g, false);
    const Moment m = RebuildMoment(again, host, g.lines, 0);
    EXPECT_EQ(m.command, 0u);
    EXPECT_TRUE(Same(m.walker, g.start));
    EXPECT_EQ(m.trail[5][5], 1);
    EXPECT_EQ(m.lineCounts, std::vector<std::uint64_t>(3, 0));
    const Moment one = RebuildMoment(again, host, g.lines, 1);
    EXPECT_EQ(one.walker.Y, 5);
    EXPECT_EQ(one.trail[5][5], 1);
    EXPECT_EQ(one.trail[3][4], 1);
}

}  // namespace
}  // namespace tarvo

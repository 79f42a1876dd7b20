// Following a run: how often each line carried out a command, the commands as they are
// carried out, and a run that halts before its commands (pause, one step, stop while halted).
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/language/RunControl.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

// One command as the host heard of it: its editor line, its name, the walker's position and
// heading read at the report, and whether it was skipped. A skipped move leaves the position
// unchanged.
struct Traced {
    int line;
    std::string command;
    int x, y, heading;
    bool skipped;
    bool operator==(const Traced& o) const {
        return line == o.line && command == o.command && x == o.x && y == o.y && heading == o.heading &&
               skipped == o.skipped;
    }
};

void PrintTo(const Traced& t, std::ostream* out) {
    *out << t.line << " " << t.command << " -> " << t.x << "," << t.y << " h" << t.heading << (t.skipped ? " skipped" : "");
}

// Follows the run: the commands as they are carried out, and each halt before a command with
// the line it halted at. onHalt decides what the pupil does while the run is held.
class FollowingHost : public InterpreterHost {
    // Read at each report, so a Traced entry holds the walker as it is after the command.
    Session& session_;

public:
    FollowingHost(Session& session, std::vector<std::string> lines) : session_(session), editor(std::move(lines)) {}

    int EditorLineCount() const override { return static_cast<int>(editor.size()); }
    std::string EditorLine(int i) const override { return editor[static_cast<std::size_t>(i)]; }
    std::uint64_t EditorRevision() const override { return 0; }
    // Counts pauses from 1 and hands the count to onPause, letting a test act partway through a
    // run.
    void Yield(int) override {
        ++pauses;
        if (onPause) onPause(pauses);
    }
    void Idle() override {}
    void LineStarted(int line) override { lastStarted = line; }
    // The walker is read when the command is reported, so the position is the one after it. The
    // expected rows show CommandName's text in lower case.
    void CommandCarriedOut(const CarriedCommand& c) override {
        const Walker& w = session_.field.GetWalker();
        carried.push_back({c.editorLine, CommandName(c.slot), w.X, w.Y, w.Heading, c.skipped});
    }
    // Credits the halt to the line last started, lets onHalt act (StepOnce, Continue or Stop),
    // then expects the hold released, since this host returns instead of waiting.
    void WaitWhilePaused(const RunState& run) override {
        halts.push_back(lastStarted);
        if (onHalt) onHalt(halts.size());
        EXPECT_FALSE(run.HeldByPause()) << "the pupil did nothing: a real host would still be waiting";
    }

    std::vector<std::string> editor;
    std::vector<Traced> carried;
    std::vector<int> halts;  // the line of each halt
    // Stays -1 until the first LineStarted call; a halt copies it, so it names the line about to
    // be carried out.
    int lastStarted = -1;
    std::size_t pauses = 0;
    std::function<void(std::size_t)> onHalt, onPause;
};

// One session on the example keywords and one host bound to it. Run copies the lines into the
// host's editor before Execute, so EditorLine serves the program being run.
struct Fixture : ::testing::Test {
    Fixture() { session.vocabulary.SetKeywordTexts(ExampleKeywords()); }

    RunResult Run(const std::vector<std::string>& lines, RunStart start = RunStart::Running) {
        host.editor = lines;
        return Execute(session, host, lines, start);
    }

    Session session;
    // Declared after session, so session is constructed before the host takes a reference to it.
    FollowingHost host{session, {}};
};

struct CountCase {
    const char* name;
    std::vector<std::string> lines;
    // One count per line index, as long as lines.
    std::vector<std::uint64_t> counts;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.lines) << " counts " << ::testing::PrintToString(c.counts);
}

class LineCountTest : public Fixture, public ::testing::WithParamInterface<CountCase> {};

// A line counts each command it carries out; a compound command counts once each time it is
// reached, its body lines once per pass; lines that carry out nothing count 0.
TEST_P(LineCountTest, CountsEachCarriedOutCommandForItsLine) {
    const RunResult r = Run(GetParam().lines);
    EXPECT_EQ(r.lineCounts, GetParam().counts);
    std::uint64_t total = 0;
    for (std::uint64_t n : r.lineCounts) total += n;
    EXPECT_EQ(host.carried.size(), total) << "every counted command was told to the host";
}

// In NestedRepeats the outer REPEAT counts 1, the inner REPEAT 2 (once per outer pass), JUMP 2×3=6
// and ROTATE 2. A procedure body counts once per call: one direct call plus two inside the repeat
// gives 3. A WHILE counts once, and IF counts every pass while only the branch taken counts. A
// STEP between '*' lines still counts.
INSTANTIATE_TEST_SUITE_P(
    Programs, LineCountTest,
    ::testing::Values(
        CountCase{"NestedRepeats",
                  {"[", "REPEAT 2", "REPEAT 3", "JUMP", "END REPEAT", "ROTATE", "END REPEAT", "]"},
                  {0, 1, 2, 6, 0, 2, 0, 0}},
        CountCase{"ProcedureCalledFromTwoPlaces",
                  {"PROCEDURE P", "STEP", "ROTATE", "END PROCEDURE", "[", "EXECUTE P", "REPEAT 2", "EXECUTE P",
                   "END REPEAT", "]"},
                  {0, 3, 3, 0, 0, 1, 1, 2, 0, 0}},
        CountCase{"WhileLoop", {"[", "WHILE NOT EDGE", "STEP", "END WHILE", "ROTATE", "]"}, {0, 1, 17, 0, 1, 0}},
        CountCase{"IfElseBranches",
                  {"[", "REPEAT 3", "IF LINE", "ROTATE", "ELSE", "STEP", "END REPEAT", "]"},
                  {0, 1, 3, 0, 0, 3, 0, 0}},
        CountCase{"SkippedMovesStillCount", {"[", "*", "STEP", "*", "// note", "", "STEP", "]"}, {0, 0, 1, 0, 0, 0, 1, 0}},
        CountCase{"NothingCarriedOut", {"[", "", "", "]"}, {0, 0, 0, 0}}),
    testing::RowName());

// The skipped JUMP is reported but leaves the walker at 1,0. The IF is reported on its own line.
// With no edge ahead, the ROTATE right after it is not carried out, and only the last ROTATE turns
// East to South.
TEST_F(Fixture, CommandsAreToldWithThePositionAfterThem) {
    Run({"[", "STEP", "*", "JUMP", "*", "IF EDGE", "ROTATE", "ROTATE", "]"});
    const std::vector<Traced> expected = {
        {1, "step", 1, 0, East, false},
        {3, "jump", 1, 0, East, true},
        {5, "if", 1, 0, East, false},
        {7, "rotate", 1, 0, South, false},
    };
    EXPECT_EQ(host.carried, expected);
}

// REPEAT X raises its error before anything is counted for it, so only the first STEP counts.
TEST_F(Fixture, ACommandThatFailsIsNotCounted) {
    const RunResult r = Run({"[", "STEP", "REPEAT X", "STEP", "END REPEAT", "]"});
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_EQ(r.lineCounts, (std::vector<std::uint64_t>{0, 1, 0, 0, 0, 0}));
}

// Placed at x 17 facing East, the first STEP crashes yet counts; the second never runs.
TEST_F(Fixture, ACrashingStepIsCounted) {
    session.field.PlaceWalker(17, 0, East);
    const RunResult r = Run({"[", "STEP", "STEP", "]"});
    EXPECT_EQ(r.outcome, Outcome::Crashed);
    EXPECT_EQ(r.lineCounts, (std::vector<std::uint64_t>{0, 1, 0, 0}));
}

// Carried out in the order REPEAT, STEP, ROTATE, STEP, ROTATE, JUMP: six commands.
const std::vector<std::string> kSquare = {"[", "REPEAT 2", "STEP", "ROTATE", "END REPEAT", "JUMP", "]"};

// Each halt records the walker and grants one command through StepOnce. The halts follow run
// order, including the REPEAT's own line. The third halt sees the walker one step east still
// facing East, and the fourth sees it facing South.
TEST_F(Fixture, AStartPausedRunHaltsBeforeItsFirstCommandAndStepsOneCommandAtATime) {
    std::vector<Walker> atHalt;
    host.onHalt = [&](std::size_t) {
        atHalt.push_back(session.field.GetWalker());
        StepOnce(session);
    };
    const RunResult r = Run(kSquare, RunStart::Paused);
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(host.halts, (std::vector<int>{1, 2, 3, 2, 3, 5})) << "before every command, the repeat too";
    ASSERT_EQ(atHalt.size(), 6u);
    EXPECT_EQ(atHalt[0].X, 0) << "nothing was carried out before the first halt";
    EXPECT_EQ(atHalt[2].X, 1) << "one step moved exactly one command";
    EXPECT_EQ(atHalt[2].Heading, East);
    EXPECT_EQ(atHalt[3].Heading, South);
    EXPECT_EQ(host.carried.size(), 6u);
    EXPECT_FALSE(session.run.Paused) << "a run that ended is paused no more";
}

// The same program first runs uninterrupted in a separate session. This run pauses at the second
// Yield and continues at its only halt. Trail, position, heading and line counts must match the
// uninterrupted run.
TEST_F(Fixture, PauseAndContinueEndWhereAnUninterruptedRunEnds) {
    Session plain;
    plain.vocabulary.SetKeywordTexts(ExampleKeywords());
    FollowingHost plainHost(plain, kSquare);
    Execute(plain, plainHost, kSquare);

    host.onPause = [&](std::size_t n) {
        if (n == 2) Pause(session);
    };
    host.onHalt = [&](std::size_t) { Continue(session); };
    const RunResult r = Run(kSquare);
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(host.halts, (std::vector<int>{2})) << "halted once, before the third command";
    EXPECT_EQ(session.field.Trail, plain.field.Trail);
    const Walker& a = session.field.GetWalker();
    const Walker& b = plain.field.GetWalker();
    EXPECT_EQ(std::tuple(a.X, a.Y, a.Heading), std::tuple(b.X, b.Y, b.Heading));
    EXPECT_EQ(r.lineCounts, (std::vector<std::uint64_t>{0, 1, 2, 2, 0, 1, 0}));
}

// Two StepOnce calls grant the REPEAT and the first STEP. Stop at the third halt ends the run
// before ROTATE, so the heading stays East and nesting is unwound.
TEST_F(Fixture, StopWhileHaltedEndsTheRunWithoutTheCommand) {
    host.onHalt = [&](std::size_t n) {
        if (n < 3) StepOnce(session);
        else Stop(session);
    };
    const RunResult r = Run(kSquare, RunStart::Paused);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(host.carried.size(), 2u) << "the repeat and the first step; not the rotation it halted before";
    EXPECT_EQ(session.field.GetWalker().Heading, East);
    EXPECT_EQ(session.run.NestingDepth, 0);
    EXPECT_FALSE(session.run.Paused);
}

// The runner's host never waits: a run started paused goes through as if continued.
struct QuietHost : InterpreterHost {
    explicit QuietHost(std::vector<std::string> program) : lines(std::move(program)) {}
    int EditorLineCount() const override { return static_cast<int>(lines.size()); }
    std::string EditorLine(int i) const override { return lines[static_cast<std::size_t>(i)]; }
    std::uint64_t EditorRevision() const override { return 0; }
    // WaitWhilePaused and LineStarted are not overridden, so the base InterpreterHost versions
    // apply.
    void Yield(int) override {}
    void Idle() override {}
    std::vector<std::string> lines;
};

// Started paused, the run still finishes with the walker at y 1, relying on the base
// WaitWhilePaused.
TEST_F(Fixture, AHostThatCannotWaitLetsTheRunGoOn) {
    QuietHost quiet(kSquare);
    const RunResult r = Execute(session, quiet, kSquare, RunStart::Paused);
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(session.field.GetWalker().Y, 1) << "the whole program ran";
}

}  // namespace
}  // namespace tarvo

/*
 * Tests the Interpreter through Execute and RunBlock with a RecordingHost. The host logs each
 * pause length, each line started and each idle call, and lets a test act at the nth pause or
 * idle. Cases cover the speed read at each pause, Stop between commands, the nesting limit, an
 * empty WHILE body, and keyword texts and editor lines changed mid-run. A table checks the text
 * and editor line of each RunError.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/language/RunControl.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

// Records what a run asks of its surroundings; a test may act at a given pause.
class RecordingHost : public InterpreterHost {
public:
    explicit RecordingHost(std::vector<std::string> lines) : editor(std::move(lines)) {}

    int EditorLineCount() const override { return static_cast<int>(editor.size()); }
    std::string EditorLine(int i) const override { return editor[static_cast<std::size_t>(i)]; }
    // Bumped together with an editor change in EditedProcedureTakesEffectAtTheNextCall, after
    // which the next call runs the new line.
    std::uint64_t EditorRevision() const override { return revision; }
    // Logs each pause length in order, then calls onPause with the count from 1.
    void Yield(int pauseMs) override {
        pauses.push_back(pauseMs);
        if (onPause) onPause(pauses.size());
    }
    // Counted so a test can Stop a loop whose body never reaches a command to pause at.
    void Idle() override {
        ++idles;
        if (onIdle) onIdle(idles);
    }
    void LineStarted(int line) override { started.push_back(line); }

    std::vector<std::string> editor;
    std::uint64_t revision = 0;
    std::vector<int> pauses;
    std::vector<int> started;
    std::size_t idles = 0;
    std::function<void(std::size_t)> onPause, onIdle;
};

struct Fixture : ::testing::Test {
    Fixture() { session.vocabulary.SetKeywordTexts(ExampleKeywords()); }

    RunResult Run(const std::vector<std::string>& lines) {
        host.editor = lines;
        return Execute(session, host, lines);
    }

    Session session;
    RecordingHost host{{}};
};

using InterpreterTest = Fixture;

// The first pause, at the session's starting speed, lasts 180. Once onPause sets Speed to 20, the
// other two are 0.
TEST_F(InterpreterTest, PausesFollowTheSpeedReadAtEachPause) {
    host.onPause = [&](std::size_t n) {
        if (n == 1) session.run.Speed = 20;
    };
    const RunResult r = Run({"[", "STEP", "STEP", "STEP", "]"});
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(host.pauses, (std::vector<int>{180, 0, 0}));
    EXPECT_EQ(host.started, (std::vector<int>{1, 2, 3}));
}

// Stop at the third pause still lets the REPEAT take its own pause. The walker has done JUMP,
// ROTATE, JUMP and ends at 1,1 facing South.
TEST_F(InterpreterTest, StopEndsTheRunAfterTheCommandInProgress) {
    host.onPause = [&](std::size_t n) {
        if (n == 3) Stop(session);
    };
    const RunResult r = Run({"[", "REPEAT 100", "JUMP", "ROTATE", "END REPEAT", "]"});
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(host.pauses.size(), 4u) << "three commands, then the repeat's own pause";
    EXPECT_EQ(session.field.GetWalker().X, 1);
    EXPECT_EQ(session.field.GetWalker().Y, 1);
    EXPECT_EQ(session.field.GetWalker().Heading, South);
    EXPECT_TRUE(session.run.Aborted);
    EXPECT_EQ(session.run.NestingDepth, 0);
}

// A Stop made before Execute does not carry into the run, so the STEP still finishes.
TEST_F(InterpreterTest, StopBeforeExecuteDoesNotReachTheNextRun) {
    Stop(session);
    EXPECT_EQ(Run({"[", "STEP", "]"}).outcome, Outcome::Finished);
}

// Speed 20 keeps every pause at 0 while the self-call runs to the limit. The run is aborted
// without a stop request, and depth is unwound.
TEST_F(InterpreterTest, SelfCallingProcedureReachesTheNestingLimit) {
    session.run.Speed = 20;
    const RunResult r = Run({"PROCEDURE R", "ROTATE", "EXECUTE R", "END PROCEDURE", "[", "EXECUTE R", "]"});
    EXPECT_EQ(r.outcome, Outcome::NestingLimitReached);
    EXPECT_TRUE(r.aborted);
    EXPECT_FALSE(r.stopRequested);
    EXPECT_EQ(std::count(host.started.begin(), host.started.end(), 1), 9998) << "rotations";
    EXPECT_EQ(session.run.NestingDepth, 0);
}

// The body holds only a comment, so each pass calls Idle instead of pausing. Stop at the 50th idle
// ends the run after one pause, the WHILE's own.
TEST_F(InterpreterTest, EmptyWhileBodyStillLetsStopIn) {
    host.onIdle = [&](std::size_t n) {
        if (n == 50) Stop(session);
    };
    const RunResult r = Run({"[", "WHILE NOT LINE", "// nothing here", "END WHILE", "]"});
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(host.idles, 50u);
    EXPECT_EQ(host.pauses.size(), 1u) << "only the while itself";
}

// Swapping the STEP and ROTATE texts at the first pause makes the second STEP turn and ROTATE
// step. Each line is read with the vocabulary current when it starts.
TEST_F(InterpreterTest, LanguageAppliedDuringARunGovernsTheNextLine) {
    host.onPause = [&](std::size_t n) {
        if (n != 1) return;
        KeywordValues k = ExampleKeywords();
        std::swap(k.FStep, k.FRotate);
        session.vocabulary.SetKeywordTexts(k);
    };
    Run({"[", "STEP", "STEP", "ROTATE", "]"});
    const Walker& w = session.field.GetWalker();
    EXPECT_EQ(w.Heading, South) << "the second STEP turned";
    EXPECT_EQ(w.X, 1);
    EXPECT_EQ(w.Y, 1) << "and ROTATE stepped";
}

// At the second pause the body becomes JUMP and the revision is bumped. The first call marks
// (1,0), and the second jumps to x 2 without marking. LineStarted reports body index 1 both times.
TEST_F(InterpreterTest, EditedProcedureTakesEffectAtTheNextCall) {
    host.onPause = [&](std::size_t n) {
        if (n != 2) return;
        host.editor[1] = "JUMP";
        ++host.revision;
    };
    const std::vector<std::string> program = {"PROCEDURE P", "STEP", "END PROCEDURE", "[", "EXECUTE P", "EXECUTE P", "]"};
    host.editor = program;
    Execute(session, host, program);
    EXPECT_EQ(session.field.GetWalker().X, 2);
    EXPECT_TRUE(session.field.Marked(1, 0));
    EXPECT_FALSE(session.field.Marked(2, 0)) << "the second call jumped";
    EXPECT_EQ(host.started, (std::vector<int>{4, 1, 5, 1})) << "body lines keep their editor line";
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    // The message the RunError carries, compared with what().
    std::string text;
    // The editor index the RunError reports through EditorLine().
    int line;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.lines) << " fails with " << ::testing::PrintToString(c.text) << " at line "
         << c.line;
}

class RunErrorTest : public Fixture, public ::testing::WithParamInterface<ErrorCase> {};

// The lines go to the interpreter unchecked: the check turns some of these programs away
// (a block without its closing line), and the run keeps its own texts for whatever reaches it.
TEST_P(RunErrorTest, EndsTheRunWithItsTextAndLine) {
    // Nesting depth must be back to 0 after any error.
    host.editor = GetParam().lines;
    Interpreter interpreter(session.field, session.run, session.vocabulary, host);
    try {
        interpreter.RunBlock(GetParam().lines);
        ADD_FAILURE() << "the run ended without an error";
    } catch (const RunError& error) {
        EXPECT_EQ(error.what(), GetParam().text);
        EXPECT_EQ(error.EditorLine(), GetParam().line);
    }
    EXPECT_EQ(session.run.NestingDepth, 0);
}

// A bad or missing count quotes its upper-cased text. A block read past its lines reports the
// index one past the last line, at the block's opening line, or at the '[' when the closing line
// comes first. Both an undefined procedure and one without a closing line are reported at the
// EXECUTE line.
INSTANTIATE_TEST_SUITE_P(
    Errors, RunErrorTest,
    ::testing::Values(
        ErrorCase{"RepeatCountNotANumber", {"[", "STEP", "REPEAT x TIMES", "STEP", "END REPEAT", "]"}, "'X' is not a valid integer value", 2},
        ErrorCase{"RepeatWithoutACount", {"[", "REPEAT", "END REPEAT", "]"}, "'' is not a valid integer value", 1},
        ErrorCase{"RepeatWithoutClosingLine", {"[", "REPEAT 2", "STEP", "]"}, "List index out of bounds (4)", 1},
        ErrorCase{"IfAsTheLastLine", {"[", "IF EDGE", "]"}, "List index out of bounds (3)", 1},
        ErrorCase{"WhileWithoutClosingLine", {"[", "WHILE EDGE", "STEP", "]"}, "List index out of bounds (4)", 1},
        ErrorCase{"ClosingLineFirst", {"]", "STEP", "["}, "List index out of bounds (3)", 2},
        ErrorCase{"UndefinedProcedure", {"[", "EXECUTE NOWHERE", "]"}, "Procedure 'NOWHERE' is not defined", 1},
        ErrorCase{"ProcedureWithoutClosingLine", {"[", "EXECUTE P", "]", "PROCEDURE P", "STEP"}, "Procedure 'P' has no closing line", 1}),
    testing::RowName());

// IF NOT EDGE runs its STEP and the run finishes, though the next line is the closing ']'. In
// IfAsTheLastLine nothing follows the IF inside its block, and an error results.
TEST_F(InterpreterTest, IfLastInItsBlockTakesTheClosingLineAsItsElseTest) {
    const RunResult r = Run({"[", "IF NOT EDGE", "STEP", "]"});
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(session.field.GetWalker().X, 1);
}

}  // namespace
}  // namespace tarvo

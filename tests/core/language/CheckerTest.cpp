/*
 * Tests CheckProgram, which reads a program's lines with a Vocabulary before any run, returns
 * whether it accepts them, and fills a CheckReport with where it stopped. The report holds
 * stopLine for a line it cannot read, countLine for a missing or extra bracket line, unknownWord,
 * and the blocks left without a closing line. The block suite runs the same lines through an
 * Interpreter to show that a rejection and a RunError go together. RejectionReason turns a report
 * into a sentence from the session's message templates.
 */
#include <gtest/gtest.h>

#include "core/language/Checker.h"
#include "core/language/RunControl.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

// One row: the lines, the verdict, whether the vocabulary is left inside a skip region, and the
// expected stopLine. A rejected row with -1 was turned away for its bracket lines, not for a line
// it could not read.
struct CheckCase {
    const char* name;
    std::vector<std::string> lines;
    bool accepted;
    bool inCommentAfter;
    int stopLine;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.lines) << (c.accepted ? " accepted" : " rejected");
    if (c.stopLine >= 0) *out << " at line " << c.stopLine;
    if (c.inCommentAfter) *out << ", ending inside a comment";
}

class CheckProgramTest : public ::testing::TestWithParam<CheckCase> {};

// The vocabulary starts in comment state, so inCommentAfter only matches if CheckProgram resets
// that state itself and then follows the '*' lines.
TEST_P(CheckProgramTest, Verdict) {
    const CheckCase& c = GetParam();
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    v.SetInComment(true);  // a check always starts outside a comment
    CheckReport report;
    EXPECT_EQ(CheckProgram(c.lines, v, &report), c.accepted);
    EXPECT_EQ(report.accepted, c.accepted);
    EXPECT_EQ(v.InComment(), c.inCommentAfter);
    EXPECT_EQ(report.stopLine, c.stopLine);
}

// Exactly one opening and one closing bracket line are needed, though not in order
// (ClosingLineFirst is accepted). Keywords match in any case. A simple command or bracket with
// more text stops the check at its line. REPEAT counts and EXECUTE targets are not examined. '//'
// needs a blank after it. Words between '*' lines are skipped but their brackets still count.
// Lines after the main block are checked too, and an odd number of '*' lines leaves the vocabulary
// inside a comment.
INSTANTIATE_TEST_SUITE_P(
    Programs, CheckProgramTest,
    ::testing::Values(
        CheckCase{"NewProgram", {"[", "", "", "]"}, true, false, -1},
        CheckCase{"NoLines", {}, false, false, -1},
        CheckCase{"TwoMainBlocks", {"[", "]", "[", "]"}, false, false, -1},
        CheckCase{"TwoClosingLines", {"[", "]", "]"}, false, false, -1},
        CheckCase{"ClosingLineFirst", {"]", "STEP", "["}, true, false, -1},
        CheckCase{"LowerCaseKeyword", {"[", "step", "]"}, true, false, -1},
        CheckCase{"SimpleCommandWithMore", {"[", "STEP STEP", "]"}, false, false, 1},
        CheckCase{"BracketWithMore", {"[ X", "]"}, false, false, 0},
        CheckCase{"RepeatCountIsNotChecked", {"[", "REPEAT X TIMES", "STEP", "END REPEAT", "]"}, true, false, -1},
        CheckCase{"CallOfAnUndefinedProcedure", {"[", "EXECUTE NOWHERE", "]"}, true, false, -1},
        CheckCase{"UnknownWord", {"[", "FOO", "]"}, false, false, 1},
        CheckCase{"UnknownWordSkipped", {"[", "*", "FOO", "*", "]"}, true, false, -1},
        CheckCase{"CommentLine", {"[", "// note", "]"}, true, false, -1},
        CheckCase{"CommentSignJoinedToItsText", {"[", "//note", "]"}, false, false, 1},
        CheckCase{"BlankLine", {"[", "   ", "]"}, true, false, -1},
        CheckCase{"SkippedBracketsStillCount", {"*", "[", "*", "[", "STEP", "]"}, false, false, -1},
        CheckCase{"SkipLeftOpen", {"[", "STEP", "*", "]"}, true, true, -1},
        CheckCase{"SkipLeftOpenWithoutClosingLine", {"[", "*", "FOO", "ROTATE"}, false, true, -1},
        CheckCase{"UnknownWordAfterTheSkip", {"[", "*", "]", "*", "BAR", "]"}, false, false, 4},
        CheckCase{"UnknownWordAfterTheMainBlock", {"[", "]", "PROCEDURE SQ", "FOO"}, false, false, 3}),
    testing::RowName());

// countLine marks the bracket line at fault: the second of a duplicate pair, 0 when the opening
// line is missing, and the last index when the closing line is missing ({"[", "STEP"} gives 1).
// One report is reused, so each call must rewrite countLine.
TEST(CheckProgramTest, CountFaultsPointAtTheBracketLine) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    CheckReport r;
    EXPECT_FALSE(CheckProgram({"[", "STEP", "]", "[", "]"}, v, &r));
    EXPECT_EQ(r.countLine, 3) << "the second opening line";
    EXPECT_FALSE(CheckProgram({"[", "STEP", "]", "]"}, v, &r));
    EXPECT_EQ(r.countLine, 3) << "the second closing line";
    EXPECT_FALSE(CheckProgram({"STEP", "]"}, v, &r));
    EXPECT_EQ(r.countLine, 0) << "the missing opening line belongs at the top";
    EXPECT_FALSE(CheckProgram({"[", "STEP"}, v, &r));
    EXPECT_EQ(r.countLine, 1) << "the missing closing line belongs at the end";
}

// The unreadable word is reported in upper case ("stpe" gives "STPE"). A keyword with text after
// it stops the check without naming a word, and the earlier word does not linger in the reused
// report.
TEST(CheckProgramTest, NamesTheWordItDoesNotUnderstand) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    CheckReport r;
    EXPECT_FALSE(CheckProgram({"[", "STEP", "stpe", "]"}, v, &r));
    EXPECT_EQ(r.stopLine, 2);
    EXPECT_EQ(r.unknownWord, "STPE");
    EXPECT_FALSE(CheckProgram({"[", "STEP STEP", "]"}, v, &r));
    EXPECT_EQ(r.unknownWord, "") << "a keyword with a word too many is no unknown word";
}

// Blocks whose closing line is missing or not the right one. Each row gives the first lines
// of the blocks the check reports; the same lines, run without a check, end with a run error
// exactly when the check rejects them, so an accepted program never trips over its blocks.
struct BlockCase {
    const char* name;
    std::vector<std::string> lines;
    // Indices of the opening lines of unclosed blocks, in report order; empty means the check
    // accepts the program.
    std::vector<int> unclosed;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.lines) << " unclosed at " << ::testing::PrintToString(c.unclosed);
}

class BlockCheckTest : public ::testing::TestWithParam<BlockCase> {};

std::vector<int> FirstLines(const CheckReport& r) {
    std::vector<int> lines;
    for (const UnclosedBlock& block : r.unclosed) lines.push_back(block.line);
    return lines;
}

// Block faults leave stopLine and countLine at -1. The second half hands the same lines straight
// to RunBlock, with no check first, and counts a thrown RunError as the run failing.
TEST_P(BlockCheckTest, FindsEveryBlockWithoutItsClosingLine) {
    const BlockCase& c = GetParam();
    Session session;
    session.vocabulary.SetKeywordTexts(ExampleKeywords());
    CheckReport r;
    EXPECT_EQ(CheckProgram(c.lines, session.vocabulary, &r), c.unclosed.empty());
    EXPECT_EQ(FirstLines(r), c.unclosed);
    EXPECT_EQ(r.stopLine, -1);
    EXPECT_EQ(r.countLine, -1);

    session.run.Speed = 20;
    FixedLinesHost host(c.lines);
    Interpreter interpreter(session.field, session.run, session.vocabulary, host);
    bool failed = false;
    try {
        interpreter.RunBlock(c.lines);
    } catch (const RunError&) {
        failed = true;
    }
    EXPECT_EQ(failed, !c.unclosed.empty()) << "the check and the run disagree";
}

// A block closes only with END and its own kind's word, in any case and with any spacing between
// them. A bare END, another kind's word, a closing line after the main block, or one past its
// procedure's END PROCEDURE leaves the block open. With crossed blocks the inner WHILE is
// reported. Of two nested REPEATs with one closing line, the outer is reported. A stray closing
// line is no fault, and one between '*' lines still closes its block.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockCheckTest,
    ::testing::Values(
        BlockCase{"RepeatWithoutClosingLine", {"[", "STEP", "REPEAT 2", "STEP", "]"}, {2}},
        BlockCase{"WhileWithoutClosingLine", {"[", "WHILE NOT EDGE", "STEP", "]"}, {1}},
        BlockCase{"ProcedureWithoutClosingLine", {"PROCEDURE SQ", "STEP", "[", "EXECUTE SQ", "]"}, {0}},
        BlockCase{"EndAlone", {"[", "REPEAT 4", "STEP", "END", "]"}, {1}},
        BlockCase{"EndOfAnotherKind", {"[", "REPEAT 4", "STEP", "END WHILE", "]"}, {1}},
        BlockCase{"ClosedAfterTheMainBlock", {"[", "REPEAT 2", "STEP", "]", "END REPEAT"}, {1}},
        BlockCase{"CrossedBlocks", {"[", "REPEAT 2", "WHILE NOT EDGE", "STEP", "END REPEAT", "END WHILE", "]"}, {2}},
        BlockCase{"OuterOfTwoNestedRepeats", {"[", "REPEAT 2", "REPEAT 3", "JUMP", "END REPEAT", "]"}, {1}},
        BlockCase{"RepeatClosedOutsideItsProcedure",
                  {"PROCEDURE P", "REPEAT 2", "STEP", "END PROCEDURE", "END REPEAT", "[", "EXECUTE P", "]"}, {1}},
        BlockCase{"EveryBlockIsFound",
                  {"PROCEDURE A", "REPEAT 2", "STEP", "END PROCEDURE", "[", "WHILE EDGE", "ROTATE", "]"}, {1, 5}},
        BlockCase{"NestedAndClosed", {"[", "REPEAT 2", "WHILE NOT EDGE", "STEP", "END WHILE", "ROTATE", "END REPEAT", "]"}, {}},
        BlockCase{"LowerCaseClosingLine", {"[", "repeat 2", "step", "end   repeat", "]"}, {}},
        BlockCase{"ProcedureWithARepeat",
                  {"PROCEDURE P", "REPEAT 2", "STEP", "END REPEAT", "END PROCEDURE", "[", "EXECUTE P", "]"}, {}},
        BlockCase{"StrayClosingLine", {"[", "STEP", "END REPEAT", "]"}, {}},
        BlockCase{"ClosingLineInASkipRegion", {"[", "REPEAT 2", "*", "END REPEAT", "*", "]"}, {}},
        // An odd number of "*" lines: the run reads nothing but them, so no block is collected.
        BlockCase{"ARegionLeftOpenHidesEveryBlock", {"[", "*", "REPEAT 2", "STEP", "]"}, {}}),
    testing::RowName());

TEST(CheckProgramTest, SaysWhyInThePupilsWords) {
    Session session;
    session.vocabulary.SetKeywordTexts(ExampleKeywords());
    session.messages.wordNotUnderstood = "No %s on line %s.";
    session.messages.blockNotClosed = "Line %s needs %s.";
    CheckReport r;
    CheckProgram({"[", "REPEAT 2", "STEP", "END", "]"}, session.vocabulary, &r);
    EXPECT_EQ(RejectionReason(r, session.messages), "Line 2 needs END REPEAT.");
    CheckProgram({"[", "Stpe", "]"}, session.vocabulary, &r);
    EXPECT_EQ(RejectionReason(r, session.messages), "No STPE on line 2.");
    CheckProgram({"[", "STEP"}, session.vocabulary, &r);
    EXPECT_EQ(RejectionReason(r, session.messages), "") << "a count fault has no sentence";
    session.messages.blockNotClosed = "%s %s %s";
    CheckProgram({"[", "WHILE EDGE", "]"}, session.vocabulary, &r);
    EXPECT_EQ(RejectionReason(r, session.messages), "2 END WHILE %s") << "a third %s has nothing to name";
}

}  // namespace
}  // namespace tarvo

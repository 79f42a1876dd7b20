#include <gtest/gtest.h>

#include "core/language/Checker.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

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
        CheckCase{"RepeatCountIsNotChecked", {"[", "REPEAT X TIMES", "STEP", "]"}, true, false, -1},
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

}  // namespace
}  // namespace tarvo

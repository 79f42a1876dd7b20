#include <gtest/gtest.h>

#include "core/language/Checker.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

struct CheckCase {
    std::vector<std::string> lines;
    bool accepted;
    bool inCommentAfter;
    int stopLine;
};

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
        CheckCase{{"[", "", "", "]"}, true, false, -1},
        CheckCase{{}, false, false, -1},
        CheckCase{{"[", "]", "[", "]"}, false, false, -1},
        CheckCase{{"[", "]", "]"}, false, false, -1},
        CheckCase{{"]", "STEP", "["}, true, false, -1},
        CheckCase{{"[", "step", "]"}, true, false, -1},
        CheckCase{{"[", "STEP STEP", "]"}, false, false, 1},
        CheckCase{{"[ X", "]"}, false, false, 0},
        CheckCase{{"[", "REPEAT X TIMES", "STEP", "]"}, true, false, -1},
        CheckCase{{"[", "EXECUTE NOWHERE", "]"}, true, false, -1},
        CheckCase{{"[", "FOO", "]"}, false, false, 1},
        CheckCase{{"[", "*", "FOO", "*", "]"}, true, false, -1},
        CheckCase{{"[", "// note", "]"}, true, false, -1},
        CheckCase{{"[", "//note", "]"}, false, false, 1},
        CheckCase{{"[", "   ", "]"}, true, false, -1},
        CheckCase{{"*", "[", "*", "[", "STEP", "]"}, false, false, -1},
        CheckCase{{"[", "STEP", "*", "]"}, true, true, -1},
        CheckCase{{"[", "*", "FOO", "ROTATE"}, false, true, -1},
        CheckCase{{"[", "*", "]", "*", "BAR", "]"}, false, false, 4},
        CheckCase{{"[", "]", "PROCEDURE SQ", "FOO"}, false, false, 3}));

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

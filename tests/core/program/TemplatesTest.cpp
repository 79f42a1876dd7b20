/*
 * Tests TemplateLines, which builds the lines inserted for a command from a vocabulary's keywords
 * and the user's argument. It also tests RepeatCount, which turns a repeat answer into a whole
 * number, and ConditionLabelFor, which labels a condition prompt. Most cases use ExampleKeywords.
 * Others swap in their own KeywordValues to show that the output follows whatever vocabulary was
 * applied, including empty or very long keywords.
 */
#include <gtest/gtest.h>

#include "core/program/Templates.h"
#include "core/language/IntegerText.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

using Lines = std::vector<std::string>;

// A vocabulary set up with the ExampleKeywords texts.
Vocabulary Example() {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    return v;
}

struct TemplateCase {
    const char* name;
    Insertion command;
    std::string argument;
    Lines lines;
};

void PrintTo(const TemplateCase& c, std::ostream* out) {
    // Indexed by the Insertion value, so these names must stay in the same order as the enum.
    const char* const commands[] = {"Step", "Jump", "Rotate", "Repeat", "Procedure", "Call", "While", "IfElse"};
    *out << commands[static_cast<int>(c.command)] << " " << ::testing::PrintToString(c.argument) << " writes "
         << ::testing::PrintToString(c.lines);
}

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, WritesTheLayoutTheInterpreterRuns) {
    EXPECT_EQ(TemplateLines(Example(), GetParam().command, GetParam().argument), GetParam().lines);
}

// Block commands give an opening line, an empty body line, and a closing line. IfElse gives four
// lines with an empty line after ELSE and no closing line. Arguments such as "-2" are written
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    Commands, TemplateTest,
    ::testing::Values(TemplateCase{"Step", Insertion::Step, "", {"STEP"}},
                      TemplateCase{"Jump", Insertion::Jump, "", {"JUMP"}},
                      TemplateCase{"Rotate", Insertion::Rotate, "", {"ROTATE"}},
                      TemplateCase{"Repeat", Insertion::Repeat, "-2", {"REPEAT -2 TIMES", "", "END REPEAT"}},
                      TemplateCase{"Procedure", Insertion::Procedure, "SQUARE", {"PROCEDURE SQUARE", "", "END PROCEDURE"}},
                      // A name is written as typed, blanks and all.
                      TemplateCase{"ProcedureNamedByBlanks", Insertion::Procedure, "   ", {"PROCEDURE    ", "", "END PROCEDURE"}},
                      TemplateCase{"Call", Insertion::Call, "Square", {"EXECUTE Square"}},
                      TemplateCase{"While", Insertion::While, "NOT LINE", {"WHILE NOT LINE", "", "END WHILE"}},
                      TemplateCase{"IfElse", Insertion::IfElse, "EDGE", {"IF EDGE THEN", "", "ELSE", ""}}),
    testing::RowName());

TEST(TemplatesTest, FollowsTheAppliedLanguage) {
    KeywordValues k;
    k.FRepeat = "REPETA";
    k.FTimes = "ORI";
    k.FEnd = "SFIRSIT";
    k.SFRepeat = "REPETA";
    k.FIf = "DACA";
    k.FThen = "ATUNCI";
    k.FElse = "ALTFEL";
    Vocabulary v;
    v.SetKeywordTexts(k);
    EXPECT_EQ(TemplateLines(v, Insertion::Repeat, "5"), (Lines{"REPETA 5 ORI", "", "SFIRSIT REPETA"}));
    EXPECT_EQ(TemplateLines(v, Insertion::IfElse, "NU E_MARGINE"),
              (Lines{"DACA NU E_MARGINE ATUNCI", "", "ALTFEL", ""}));
}

TEST(TemplatesTest, EmptySlotLeavesTheBlankThatFollowsIt) {
    KeywordValues k = ExampleKeywords();
    k.FRepeat.clear();
    k.FStep.clear();
    Vocabulary v;
    v.SetKeywordTexts(k);
    // With FRepeat empty, the blank that follows it stays, giving " 3 TIMES"; an empty FStep gives
    // a single empty line.
    EXPECT_EQ(TemplateLines(v, Insertion::Repeat, "3").front(), " 3 TIMES");
    EXPECT_EQ(TemplateLines(v, Insertion::Step), Lines{""});
}

TEST(TemplatesTest, OnlyClosingLinesAreCutAt255Characters) {
    KeywordValues k = ExampleKeywords();
    k.SFProcedure = std::string(255, 'P');
    Vocabulary v;
    v.SetKeywordTexts(k);
    const std::string longName(300, 'N');
    const Lines lines = TemplateLines(v, Insertion::Procedure, longName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "PROCEDURE " + longName);
    // The closing line "END " plus 255 P's is 259 characters, so it is cut to 255, leaving 251
    // P's; the 310-character opening line is kept whole.
    EXPECT_EQ(lines[2], "END " + std::string(251, 'P'));
}

TEST(TemplatesTest, RepeatCountIsTheAnswerAsAWholeNumber) {
    const std::pair<const char*, const char*> valid[] = {
        {"  7", "7"}, {"$10", "16"}, {"-2", "-2"}, {"0", "0"}, {"0xFFFFFFFF", "-1"}, {"+2147483647", "2147483647"}};
    for (const auto& [answer, count] : valid) EXPECT_EQ(RepeatCount(answer), count) << answer;
    // A trailing blank, a value above 2147483647 and the nine hexadecimal digits of "$123456789"
    // are all refused.
    for (const char* answer : {"abc", "", "7 ", "2147483648", "$123456789"}) {
        try {
            RepeatCount(answer);
            ADD_FAILURE() << "accepted '" << answer << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(answer) + "' is not a valid integer value");
        }
    }
}

TEST(TemplatesTest, ConditionLabelIsTheBlockKeywordCutToTenCharacters) {
    KeywordValues k = ExampleKeywords();
    Vocabulary v;
    v.SetKeywordTexts(k);
    EXPECT_EQ(ConditionLabelFor(v, Insertion::While), "WHILE");
    EXPECT_EQ(ConditionLabelFor(v, Insertion::IfElse), "IF");
    k.FWhile = "ATATACITTIMP";
    v.SetKeywordTexts(k);
    // "ATATACITTIMP" has 12 characters, and its first 10 are kept.
    EXPECT_EQ(ConditionLabelFor(v, Insertion::While), "ATATACITTI");
}

}  // namespace
}  // namespace tarvo

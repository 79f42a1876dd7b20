#include <gtest/gtest.h>

#include "core/language/IntegerText.h"
#include "core/language/Vocabulary.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

struct ClassifyCase {
    std::string word;
    bool inComment;
    int slot;
};

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyTest, ClassifiesWord) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    v.SetInComment(GetParam().inComment);
    EXPECT_EQ(v.ClassifyWord(GetParam().word), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ClassifyTest,
    ::testing::Values(ClassifyCase{"STEP", false, 4}, ClassifyCase{"Step", false, 255},
                      ClassifyCase{"", false, 0}, ClassifyCase{"[", false, 1}, ClassifyCase{"]", false, 2},
                      ClassifyCase{"//", false, 3}, ClassifyCase{"END", false, 8}, ClassifyCase{"TIMES", false, 14},
                      ClassifyCase{"FOO", false, 255}, ClassifyCase{"*", false, 16}, ClassifyCase{"*STEP", false, 16},
                      ClassifyCase{"***", false, 16}, ClassifyCase{"STEP", true, 250}, ClassifyCase{"[", true, 250},
                      ClassifyCase{"//", true, 250}, ClassifyCase{"FOO", true, 250}, ClassifyCase{"", true, 0},
                      ClassifyCase{"*", true, 16}));

TEST(VocabularyTest, HighestEqualSlotWinsAndMissingKeysAreEmpty) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.FThen.clear();
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord(""), 15);

    k = ExampleKeywords();
    k.FJump = "STEP";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("STEP"), 5);

    k = ExampleKeywords();
    k.FStep = "Step";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("STEP"), 255);
    EXPECT_EQ(v.ClassifyWord("Step"), 4) << "the table side is never upper-cased";
}

TEST(VocabularyTest, KeywordsAreCutToTwentyCharacters) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.FStep = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("ABCDEFGHIJKLMNOPQRST"), 4);
    EXPECT_EQ(v.ClassifyWord("ABCDEFGHIJKLMNOPQRSTUVWXY"), 255);
    EXPECT_EQ(v.Keyword(SlotBlockStart), "[");
}

struct ConditionCase {
    std::string word1, word2;
    int entry;
};

class MatchConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(MatchConditionTest, MatchesEntry) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", GetParam().word1, GetParam().word2, ""}), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Conditions, MatchConditionTest,
                         ::testing::Values(ConditionCase{"EDGE", "", 1}, ConditionCase{"NOT", "EDGE", 2},
                                           ConditionCase{"LINE", "", 3}, ConditionCase{"NOT", "LINE", 4},
                                           ConditionCase{"NOT", "", 0}, ConditionCase{"EDGES", "", 0},
                                           ConditionCase{"LINE", "EXTRA", 3}));

TEST(VocabularyTest, NegatedConditionLongerThanTwelveNeverMatches) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.Cond1 = "AT_THE_EDGE";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.Condition(2), "NOT AT_THE_EDGE");
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", "AT_THE_EDGE", "", ""}), 1);
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", "NOT", "AT_THE_EDGE", ""}), 0);
}

struct IntegerCase {
    std::string text;
    bool valid;
    std::int32_t value;
};

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, Converts) {
    const IntegerCase& c = GetParam();
    const auto value = ParseInteger(c.text);
    ASSERT_EQ(value.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerTextTest,
    ::testing::Values(IntegerCase{"0", true, 0}, IntegerCase{"7", true, 7}, IntegerCase{"+12", true, 12},
                      IntegerCase{"-1", true, -1}, IntegerCase{"007", true, 7},
                      IntegerCase{"2147483647", true, 2147483647}, IntegerCase{"-2147483648", true, INT32_MIN},
                      IntegerCase{"2147483648", false, 0}, IntegerCase{"-2147483649", false, 0},
                      IntegerCase{"99999999999999999999", false, 0}, IntegerCase{"$A", true, 10},
                      IntegerCase{"XFF", true, 255}, IntegerCase{"0X10", true, 16}, IntegerCase{"$ffffffff", true, -1},
                      IntegerCase{"$100000000", false, 0}, IntegerCase{"$", false, 0}, IntegerCase{"0X", false, 0},
                      IntegerCase{"-$A", false, 0}, IntegerCase{"", false, 0}, IntegerCase{"+", false, 0},
                      IntegerCase{"X", false, 0}, IntegerCase{"1.5", false, 0}, IntegerCase{"  7", true, 7}, IntegerCase{"7 ", false, 0}, IntegerCase{"0x1f", true, 31},
                      IntegerCase{"$G", false, 0}));

TEST(IntegerTextTest, ErrorNamesTheText) {
    try {
        StrToInt("ABC");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'ABC' is not a valid integer value");
    }
}

}  // namespace
}  // namespace tarvo

/*
 * Tests three things: how Vocabulary classifies single words and matches conditions, and how
 * integer texts are converted. Each parameterised suite builds a fresh Vocabulary from
 * ExampleKeywords, sets any state the row needs, and compares one call's result with the row. The
 * row's name becomes the test name through RowName, and its PrintTo describes the row when a check
 * fails. The plain tests change a single keyword in a copy of ExampleKeywords before
 * SetKeywordTexts, to show how duplicate, empty and overlong keyword texts are read. ParseInteger
 * reports a bad text as an empty optional, while StrToInt throws ConversionError.
 */
#include <gtest/gtest.h>

#include "core/language/IntegerText.h"
#include "core/language/Vocabulary.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

// One row: the word to classify, whether the vocabulary is inside a comment when it reads the
// word, and the slot ClassifyWord must return.
struct ClassifyCase {
    const char* name;
    std::string word;
    bool inComment;
    int slot;
};

// Shows a failing row as the quoted word, the comment mode and the expected slot, so a failure
// names the word without reading the table.
void PrintTo(const ClassifyCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.word) << (c.inComment ? " inside a comment" : "") << " is slot " << c.slot;
}

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

// The word is passed exactly as written, so the row with "Step" shows that this call does not
// upper-case: a mixed-case word stays NotAKeyword.
TEST_P(ClassifyTest, ClassifiesWord) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    // Inside a comment every word classifies as InsideComment, except the empty word and "*",
    // which keep SlotEmpty and SlotSkipToggle.
    v.SetInComment(GetParam().inComment);
    EXPECT_EQ(v.ClassifyWord(GetParam().word), GetParam().slot);
}

// A word that begins with "*" is the skip toggle whatever follows it, as "*STEP" and "***" show;
// "//" is the comment slot, and "[" and "]" are the block slots.
INSTANTIATE_TEST_SUITE_P(
    Words, ClassifyTest,
    ::testing::Values(ClassifyCase{"Keyword", "STEP", false, SlotStep},
                      ClassifyCase{"KeywordInOtherCase", "Step", false, NotAKeyword},
                      ClassifyCase{"EmptyWord", "", false, SlotEmpty},
                      ClassifyCase{"BlockStart", "[", false, SlotBlockStart},
                      ClassifyCase{"BlockEnd", "]", false, SlotBlockEnd},
                      ClassifyCase{"Comment", "//", false, SlotComment},
                      ClassifyCase{"End", "END", false, SlotEnd},
                      ClassifyCase{"Times", "TIMES", false, SlotTimes},
                      ClassifyCase{"UnknownWord", "FOO", false, NotAKeyword},
                      ClassifyCase{"SkipToggle", "*", false, SlotSkipToggle},
                      ClassifyCase{"StarBeforeAKeyword", "*STEP", false, SlotSkipToggle},
                      ClassifyCase{"Stars", "***", false, SlotSkipToggle},
                      ClassifyCase{"KeywordInsideAComment", "STEP", true, InsideComment},
                      ClassifyCase{"BlockStartInsideAComment", "[", true, InsideComment},
                      ClassifyCase{"CommentInsideAComment", "//", true, InsideComment},
                      ClassifyCase{"UnknownWordInsideAComment", "FOO", true, InsideComment},
                      ClassifyCase{"EmptyWordInsideAComment", "", true, SlotEmpty},
                      ClassifyCase{"SkipToggleInsideAComment", "*", true, SlotSkipToggle}),
    testing::RowName());

// Three single changes. With FThen emptied, the empty word reads as SlotThen, not SlotEmpty. With
// FJump set to the same text as FStep, "STEP" reads as SlotJump. With FStep written in lower case,
// only the exact text matches.
TEST(VocabularyTest, HighestEqualSlotWinsAndMissingKeysAreEmpty) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.FThen.clear();
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord(""), SlotThen);

    // k is reset before each change, so only one keyword text differs from ExampleKeywords at a
    // time.
    k = ExampleKeywords();
    k.FJump = "STEP";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("STEP"), SlotJump);

    k = ExampleKeywords();
    k.FStep = "Step";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("STEP"), NotAKeyword);
    EXPECT_EQ(v.ClassifyWord("Step"), SlotStep) << "the table side is never upper-cased";
}

// A 25-character keyword text is kept as its first 20 characters: the 20-character word matches it
// and the full 25-character word does not. Keyword(SlotBlockStart) gives "[", the fixed text of
// that slot.
TEST(VocabularyTest, KeywordsAreCutToTwentyCharacters) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.FStep = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.ClassifyWord("ABCDEFGHIJKLMNOPQRST"), SlotStep);
    EXPECT_EQ(v.ClassifyWord("ABCDEFGHIJKLMNOPQRSTUVWXY"), NotAKeyword);
    EXPECT_EQ(v.Keyword(SlotBlockStart), "[");
}

// One row: the two words after "WHILE" and the ConditionEntry that MatchCondition must return for
// them.
struct ConditionCase {
    const char* name;
    std::string word1, word2;
    ConditionEntry entry;
};

void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.word1) << " " << ::testing::PrintToString(c.word2) << " is entry " << c.entry;
}

class MatchConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// The line is given already split: "WHILE" first, the row's two words next and an empty fourth
// word, so the match is read from the second and third words.
TEST_P(MatchConditionTest, MatchesEntry) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", GetParam().word1, GetParam().word2, ""}), GetParam().entry);
}

// "NOT" alone is no condition, a word longer than the condition text ("EDGES") matches nothing,
// and an extra word after a one-word condition is ignored.
INSTANTIATE_TEST_SUITE_P(Conditions, MatchConditionTest,
                         ::testing::Values(ConditionCase{"AtEdge", "EDGE", "", ConditionAtEdge},
                                           ConditionCase{"NotAtEdge", "NOT", "EDGE", ConditionNotAtEdge},
                                           ConditionCase{"LineAhead", "LINE", "", ConditionLineAhead},
                                           ConditionCase{"NoLineAhead", "NOT", "LINE", ConditionNoLineAhead},
                                           ConditionCase{"NegationAlone", "NOT", "", NoCondition},
                                           ConditionCase{"LongerWord", "EDGES", "", NoCondition},
                                           ConditionCase{"WordAfterTheCondition", "LINE", "EXTRA", ConditionLineAhead}),
                         testing::RowName());

// Condition() joins the negation and the condition into "NOT AT_THE_EDGE", 15 characters.
// Condition texts are compared as cut to 12 characters, so the 11-character single word still
// matches, but the negated pair never does.
TEST(VocabularyTest, NegatedConditionLongerThanTwelveNeverMatches) {
    Vocabulary v;
    KeywordValues k = ExampleKeywords();
    k.Cond1 = "AT_THE_EDGE";
    v.SetKeywordTexts(k);
    EXPECT_EQ(v.Condition(ConditionNotAtEdge), "NOT AT_THE_EDGE");
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", "AT_THE_EDGE", "", ""}), ConditionAtEdge);
    EXPECT_EQ(v.MatchCondition(LineWords{"WHILE", "NOT", "AT_THE_EDGE", ""}), NoCondition);
}

// One row: the text, whether ParseInteger accepts it, and the value expected if it does. Value is
// unused for rejected rows.
struct IntegerCase {
    const char* name;
    std::string text;
    bool valid;
    std::int32_t value;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text);
    if (c.valid) *out << " is " << c.value;
    else *out << " is no whole number";
}

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

// ASSERT ends the row when acceptance differs, so *value is read only when a value is present.
TEST_P(IntegerTextTest, Converts) {
    const IntegerCase& c = GetParam();
    const auto value = ParseInteger(c.text);
    ASSERT_EQ(value.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*value, c.value);
    }
}

// Accepted forms are an optional sign, leading zeros, leading blanks, and hexadecimal after "$",
// "X" or "0X" in either letter case. Hex keeps 32 bits, so "$ffffffff" wraps to -1, while
// "$100000000" is refused. Decimals must lie from -2147483648 to 2147483647. A sign before hex, a
// trailing blank and a fraction are all refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerTextTest,
    ::testing::Values(IntegerCase{"Zero", "0", true, 0},
                      IntegerCase{"OneDigit", "7", true, 7},
                      IntegerCase{"PlusSign", "+12", true, 12},
                      IntegerCase{"MinusSign", "-1", true, -1},
                      IntegerCase{"LeadingZeros", "007", true, 7},
                      IntegerCase{"Largest", "2147483647", true, 2147483647},
                      IntegerCase{"Smallest", "-2147483648", true, INT32_MIN},
                      IntegerCase{"OneAboveTheLargest", "2147483648", false, 0},
                      IntegerCase{"OneBelowTheSmallest", "-2147483649", false, 0},
                      IntegerCase{"TwentyDigits", "99999999999999999999", false, 0},
                      IntegerCase{"DollarHex", "$A", true, 10},
                      IntegerCase{"XHex", "XFF", true, 255},
                      IntegerCase{"ZeroXHex", "0X10", true, 16},
                      IntegerCase{"HexWrapsToNegative", "$ffffffff", true, -1},
                      IntegerCase{"HexBeyond32Bits", "$100000000", false, 0},
                      IntegerCase{"DollarAlone", "$", false, 0},
                      IntegerCase{"ZeroXAlone", "0X", false, 0},
                      IntegerCase{"NegativeHex", "-$A", false, 0},
                      IntegerCase{"Empty", "", false, 0},
                      IntegerCase{"SignAlone", "+", false, 0},
                      IntegerCase{"XAlone", "X", false, 0},
                      IntegerCase{"Fraction", "1.5", false, 0},
                      IntegerCase{"LeadingBlanks", "  7", true, 7},
                      IntegerCase{"TrailingBlank", "7 ", false, 0},
                      IntegerCase{"LowerCaseHex", "0x1f", true, 31},
                      IntegerCase{"NotAHexDigit", "$G", false, 0}),
    testing::RowName());

// On a bad text StrToInt throws ConversionError rather than returning a value, and the message
// quotes the text it was given.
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

/*
 * Tests the two steps a program line goes through before its words are read. NormaliseLine trims
 * the line, turns each run of spaces into one space and upper-cases ASCII letters. SplitWords
 * breaks the result into at most four words of at most 30 characters. The parameterised rows run
 * both steps in turn on one line, and the two plain tests check each step alone.
 */
#include <gtest/gtest.h>

#include "core/language/Words.h"
#include "tests/core/RowName.h"

namespace tarvo {
namespace {

struct WordsCase {
    const char* name;
    std::string line, normalised;
    LineWords words;
};

void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line) << " is " << ::testing::PrintToString(c.normalised) << " in words "
         << ::testing::PrintToString(c.words);
}

class WordsTest : public ::testing::TestWithParam<WordsCase> {};

// Every slot starts as "stale", so the check fails if SplitWords leaves any slot unwritten instead
// of emptying it.
TEST_P(WordsTest, NormalisesAndSplits) {
    const WordsCase& c = GetParam();
    const std::string normalised = NormaliseLine(c.line);
    EXPECT_EQ(normalised, c.normalised);
    LineWords words{"stale", "stale", "stale", "stale"};
    SplitWords(normalised, words);
    EXPECT_EQ(words, c.words);
}

// 35 letters: longer than the 30 characters a word keeps.
const std::string k35(35, 'q');
const std::string k35Upper(35, 'Q');

// Only the space counts as a blank, so a tab stays inside its word. Bytes above 127 are not
// upper-cased, words after the fourth are dropped, and a long word keeps its first 30 characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordsTest,
    ::testing::Values(
        WordsCase{"BlanksAround", "  pas   ", "PAS", {"PAS", "", "", ""}},
        WordsCase{"RunsOfBlanks", "repeta   3    ori", "REPETA 3 ORI", {"REPETA", "3", "ORI", ""}},
        WordsCase{"MixedCase", "Daca Nu E_Margine", "DACA NU E_MARGINE", {"DACA", "NU", "E_MARGINE", ""}},
        WordsCase{"MoreThanFourWords", "a b c d e f", "A B C D E F", {"A", "B", "C", "D"}},
        WordsCase{"WordLongerThanThirty", k35 + " second", k35Upper + " SECOND", {k35Upper.substr(0, 30), "SECOND", "", ""}},
        WordsCase{"Empty", "", "", {"", "", "", ""}},
        WordsCase{"BlanksOnly", "     ", "", {"", "", "", ""}},
        WordsCase{"TabIsNoBlank", "a\tb c", "A\tB C", {"A\tB", "C", "", ""}},
        WordsCase{"BytesAbove127StayAsTheyAre", "\xe9t\xe9 ok", "\xe9T\xe9 OK", {"\xe9T\xe9", "OK", "", ""}},
        WordsCase{"Bracket", "[", "[", {"[", "", "", ""}},
        WordsCase{"BracketWithBlanks", " [ ", "[", {"[", "", "", ""}}),
    testing::RowName());

// On its own, SplitWords splits at every single space, so "A  B" leaves an empty word between
// them. Normalising first avoids this.
TEST(SplitWordsTest, TwoBlanksInARowGiveAnEmptyWord) {
    LineWords words;
    SplitWords("A  B", words);
    EXPECT_EQ(words, (LineWords{"A", "", "B", ""}));
}

// A 300-character line is upper-cased and collapsed in full, with no cut at any line length.
TEST(NormaliseLineTest, LongLinesAreNormalisedWhole) {
    std::string line(300, 'a');
    line += "    b";
    EXPECT_EQ(NormaliseLine(line), std::string(300, 'A') + " B");
}

}  // namespace
}  // namespace tarvo

// The rewrite reads a program exactly as the checker and the interpreter read it: through
// the cuts of words (30 characters), keywords (20) and condition texts (12).
#include <gtest/gtest.h>

#include "core/language/Translation.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

struct Row {
    const char* name;
    KeywordValues from;
    std::vector<std::string> before, after;
    friend void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
};

KeywordValues With(void (*change)(KeywordValues&)) {
    KeywordValues v = ExampleKeywords();
    change(v);
    return v;
}

KeywordValues German() {
    KeywordValues v = ExampleKeywords();
    v.FStep = "SCHRITT";
    v.FRepeat = "WIEDERHOLE";
    v.FEnd = "ENDE";
    v.FWhile = "SOLANGE";
    v.FTimes = "MAL";
    v.SFRepeat = "WIEDERHOLE";
    v.SFCycle = "SOLANGE";
    v.Cond1 = "RAND";
    v.NO_Cond = "NICHT";
    return v;
}

class TranslationTest : public ::testing::TestWithParam<Row> {};

TEST_P(TranslationTest, ReadsAsTheCheckerReads) {
    const Row& row = GetParam();
    Vocabulary from, to;
    from.SetKeywordTexts(row.from);
    to.SetKeywordTexts(German());
    const Translation t = TranslateProgram(row.before, from, to);
    const bool same = row.after.empty();
    EXPECT_EQ(t.result, same ? Translation::Result::Rejected : Translation::Result::Rewritten);
    EXPECT_EQ(t.lines, same ? row.before : row.after);
}

const std::string k30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";  // 30 characters

const Row kRows[] = {
    {"AKeywordIsItsFirst20Characters",
     With([](KeywordValues& v) { v.FStep = "STEPSTEPSTEPSTEPSTEPSTEP"; }),
     {"[", "STEPSTEPSTEPSTEPSTEP", "]"},
     {"[", "SCHRITT", "]"}},
    {"TheWholeLongKeywordIsNoKeyword",
     With([](KeywordValues& v) { v.FStep = "STEPSTEPSTEPSTEPSTEPSTEP"; }),
     {"[", "STEPSTEPSTEPSTEPSTEPSTEP", "]"},
     {}},
    {"AnEndWordMatchesTheFirst30CharactersOfALongerWord",
     With([](KeywordValues& v) { v.SFRepeat = k30; }),
     {"[", "REPEAT 2 TIMES", "STEP", "END " + k30 + "_AND_MORE", "]"},
     {"[", "WIEDERHOLE 2 MAL", "SCHRITT", "ENDE WIEDERHOLE", "]"}},
    {"AConditionMatchesTheFirst12CharactersOfALongerWord",
     With([](KeywordValues& v) { v.Cond1 = "AT_THE_EDGE1"; }),
     {"[", "WHILE AT_THE_EDGE1_OR_SO", "END WHILE", "]"},
     {"[", "SOLANGE RAND", "ENDE SOLANGE", "]"}},
    {"ANegatedConditionLongerThan12CharactersIsNoCondition",
     With([](KeywordValues& v) { v.Cond1 = "AT_THE_EDGE"; }),
     {"[", "WHILE NOT AT_THE_EDGE", "END WHILE", "]"},
     {"[", "SOLANGE NOT AT_THE_EDGE", "ENDE SOLANGE", "]"}},
    {"OfTwoEqualKeywordsTheHigherSlotIsRead",
     With([](KeywordValues& v) { v.FJump = "STEP"; }),
     {"[", "STEP", "]"},
     {"[", "JUMP", "]"}},
};

INSTANTIATE_TEST_SUITE_P(Cuts, TranslationTest, ::testing::ValuesIn(kRows), testing::RowName());

}  // namespace
}  // namespace tarvo

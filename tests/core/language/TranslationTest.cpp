// The rewrite reads a program exactly as the checker and the interpreter read it: through
// the cuts of words (30 characters), keywords (20) and condition texts (12), and in the "*"
// regions that a run reads; a rewritten program runs exactly as the original.
#include <gtest/gtest.h>

#include "core/language/RunControl.h"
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

// Every word of the new language differs from the old one's, so that a word left behind shows.
KeywordValues AllGerman() {
    KeywordValues v = German();
    v.FJump = "SPRUNG";
    v.FRotate = "DREHE";
    v.FProcedure = "PROZEDUR";
    v.FExecute = "AUFRUF";
    v.FIf = "WENN";
    v.FElse = "SONST";
    v.FThen = "DANN";
    v.SFProcedure = "PROZEDUR";
    v.Cond2 = "LINIE";
    return v;
}

// What a run leaves behind: its outcome, every command with the point and heading after it,
// the pauses, and the trail.
struct RunRecord : InterpreterHost {
    explicit RunRecord(const KeywordValues& words, const std::vector<std::string>& lines) : editor(lines) {
        session.vocabulary.SetKeywordTexts(words);
        const RunResult result = Execute(session, *this, lines);
        outcome = OutcomeName(result.outcome);
        errorText = result.errorText;
        for (int x = 0; x < FieldColumns; ++x)
            for (int y = 0; y < FieldRows; ++y) trail += session.field.Marked(x, y) ? '#' : '.';
    }
    int EditorLineCount() const override { return static_cast<int>(editor.size()); }
    std::string EditorLine(int i) const override { return editor[static_cast<std::size_t>(i)]; }
    std::uint64_t EditorRevision() const override { return 0; }
    void Yield(int) override { ++pauses; }
    void Idle() override {}
    void CommandCarriedOut(const CarriedCommand& c) override {
        const Walker& w = session.field.GetWalker();
        commands += std::to_string(c.editorLine) + CommandName(c.slot) + (c.skipped ? "(skipped)" : "") + "@" +
                    std::to_string(w.X) + "," + std::to_string(w.Y) + "h" + std::to_string(w.Heading) + " ";
    }

    Session session;
    std::vector<std::string> editor;
    std::string outcome, errorText, commands, trail;
    int pauses = 0;
};

struct RegionRow {
    const char* name;
    std::vector<std::string> before, after;
    const char* outcome;
    friend void PrintTo(const RegionRow& row, std::ostream* os) { *os << row.name; }
};

class RegionTest : public ::testing::TestWithParam<RegionRow> {};

TEST_P(RegionTest, TheRewriteRunsAsTheOriginal) {
    const RegionRow& row = GetParam();
    Vocabulary from, to;
    from.SetKeywordTexts(ExampleKeywords());
    to.SetKeywordTexts(AllGerman());
    const Translation t = TranslateProgram(row.before, from, to);
    ASSERT_EQ(t.result, Translation::Result::Rewritten);
    EXPECT_EQ(t.lines, row.after);

    const RunRecord original(ExampleKeywords(), row.before), rewritten(AllGerman(), t.lines);
    EXPECT_EQ(original.outcome, row.outcome) << original.errorText;
    EXPECT_EQ(rewritten.outcome, original.outcome) << rewritten.errorText;
    EXPECT_EQ(rewritten.errorText, original.errorText);
    EXPECT_EQ(rewritten.commands, original.commands);
    EXPECT_EQ(rewritten.pauses, original.pauses);
    EXPECT_EQ(rewritten.trail, original.trail);
}

const RegionRow kRegionRows[] = {
    // The closing line of the repeat sits in a region: the run finds it there all the same.
    {"AnEndLineInARegionClosesItsRepeat",
     {"[", "REPEAT 2 TIMES", "STEP", "*", "END REPEAT", "*", "]"},
     {"[", "WIEDERHOLE 2 MAL", "SCHRITT", "*", "ENDE WIEDERHOLE", "*", "]"},
     "finished"},
    {"AProcedureDefinedInARegionIsCalled",
     {"[", "EXECUTE BOX", "JUMP", "]", "* the procedures", "PROCEDURE BOX", "STEP", "ROTATE", "END PROCEDURE", "*"},
     {"[", "AUFRUF BOX", "SPRUNG", "]", "* the procedures", "PROZEDUR BOX", "SCHRITT", "DREHE", "ENDE PROZEDUR", "*"},
     "finished"},
    // Moves in a region are skipped but still counted and paused after, even with more words.
    {"AMoveTheCheckerWouldRefuseIsSkippedInARegion",
     {"[", "*", "STEP  TWICE", "  ROTATE", "*", "STEP", "]"},
     {"[", "*", "SCHRITT  TWICE", "  DREHE", "*", "SCHRITT", "]"},
     "finished"},
    {"AnIfAndItsElseInARegion",
     {"[", "ROTATE", "*", "if not edge then", "STEP", "ELSE", "ROTATE", "*", "IF LINE THEN", "STEP", "]"},
     {"[", "DREHE", "*", "WENN NICHT RAND DANN", "SCHRITT", "SONST", "DREHE", "*", "WENN LINIE DANN", "SCHRITT", "]"},
     "finished"},
    // Comments, unknown words and what stands beside a keyword the run does not read stay.
    {"CommentsAndUnknownWordsInARegionStay",
     {"[", "*", "// REPEAT 2 TIMES", "HOP 3 TIMES", "REPEAT X TIMES", "END REPEAT", "*", "]"},
     {"[", "*", "// REPEAT 2 TIMES", "HOP 3 TIMES", "WIEDERHOLE X MAL", "ENDE WIEDERHOLE", "*", "]"},
     "error"},
    // With an odd number of "*" lines the comment stays open for the whole run: it reads only
    // the "*" lines, so the region is a comment and stays; the checked lines are rewritten.
    {"AnOpenRegionIsNotRead",
     {"[", "STEP", "*", "REPEAT 2 TIMES", "STEP", "]"},
     {"[", "SCHRITT", "*", "REPEAT 2 TIMES", "STEP", "]"},
     "finished"},
    {"ThreeToggleLinesLeaveTheRegionsUnread",
     {"[", "*", "STEP", "*", "JUMP", "*", "ROTATE", "]"},
     {"[", "*", "STEP", "*", "SPRUNG", "*", "ROTATE", "]"},
     "finished"},
};

INSTANTIATE_TEST_SUITE_P(Regions, RegionTest, ::testing::ValuesIn(kRegionRows), testing::RowName());

}  // namespace
}  // namespace tarvo

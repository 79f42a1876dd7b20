/*
 * Tests HighlightLine, which splits one editor line into WordSpans of start, length and kind. It
 * carries an in-comment flag from line to line through a reference. Rows pair a line and the flag
 * before it with the spans and the flag after. The last test shows spans follow the keyword texts
 * the vocabulary holds at the call.
 */
#include <gtest/gtest.h>

#include "core/language/Highlight.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {

// Found by argument-dependent lookup, so it lives in the namespace of WordSpan.
void PrintTo(const WordSpan& span, std::ostream* out) {
    // span.kind indexes this array, so the names must stay in WordKind's order.
    const char* const kinds[] = {"Keyword", "Bracket",      "EndWord",   "Condition", "Count",
                                 "Name",    "Comment",      "CommentBlock", "SkipToggle"};
    *out << kinds[static_cast<int>(span.kind)] << "@" << span.start << "+" << span.length;
}

namespace {

using K = WordKind;

struct HighlightCase {
    const char* name;
    std::string line;
    bool inComment;
    std::vector<WordSpan> spans;
    bool inCommentAfter;
};

void PrintTo(const HighlightCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line) << (c.inComment ? " inside a comment" : "") << " is "
         << ::testing::PrintToString(c.spans) << (c.inCommentAfter ? ", then inside a comment" : "");
}

class HighlightTest : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(HighlightTest, ColoursWhatTheLanguageMakesMeaningful) {
    const HighlightCase& c = GetParam();
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    // Passed by reference, this copy shows the state HighlightLine leaves for the next line.
    bool inComment = c.inComment;
    EXPECT_EQ(HighlightLine(c.line, v, inComment), c.spans) << c.line;
    EXPECT_EQ(inComment, c.inCommentAfter);
}

// A line the check would reject gets no spans at all: STEP STEP, "[ x", "//note", an unknown word.
// A REPEAT count, $A included, is coloured only when it reads as a whole number. A word after IF
// or END that is no condition or end word stays uncoloured. A '*' line is one SkipToggle span that
// flips the flag. Inside a comment a line is one CommentBlock span, and an empty line has none.
INSTANTIATE_TEST_SUITE_P(
    Lines, HighlightTest,
    ::testing::Values(
        HighlightCase{"KeywordAfterBlanks", "  step", false, {{2, 4, K::Keyword}}, false},
        HighlightCase{"RejectedLine", "STEP STEP", false, {}, false},
        HighlightCase{"KeywordInOtherCase", "Step", false, {{0, 4, K::Keyword}}, false},
        HighlightCase{"Repeat", "repeat  3 times", false, {{0, 6, K::Keyword}, {8, 1, K::Count}, {10, 5, K::Keyword}}, false},
        HighlightCase{"RepeatWithoutAWholeNumber", "REPEAT X", false, {{0, 6, K::Keyword}}, false},
        HighlightCase{"RepeatHexCount", "REPEAT $A", false, {{0, 6, K::Keyword}, {7, 2, K::Count}}, false},
        HighlightCase{"ClosingLine", "END REPEAT", false, {{0, 3, K::Keyword}, {4, 6, K::EndWord}}, false},
        HighlightCase{"EndWithoutEndWord", "END NOTHING", false, {{0, 3, K::Keyword}}, false},
        HighlightCase{"NegatedCondition", "while not edge", false, {{0, 5, K::Keyword}, {6, 3, K::Condition}, {10, 4, K::Condition}}, false},
        HighlightCase{"If", "IF LINE THEN", false, {{0, 2, K::Keyword}, {3, 4, K::Condition}, {8, 4, K::Keyword}}, false},
        HighlightCase{"IfWithoutACondition", "IF NOTHING THEN", false, {{0, 2, K::Keyword}}, false},
        HighlightCase{"ProcedureName", "PROCEDURE square", false, {{0, 9, K::Keyword}, {10, 6, K::Name}}, false},
        HighlightCase{"CommentLine", "// a note", false, {{0, 9, K::Comment}}, false},
        HighlightCase{"CommentSignJoinedToItsText", "//note", false, {}, false},
        HighlightCase{"Bracket", "[", false, {{0, 1, K::Bracket}}, false},
        HighlightCase{"BracketWithMore", "[ x", false, {}, false},
        HighlightCase{"UnknownWord", "foo", false, {}, false},
        HighlightCase{"SkipToggleOpens", "* skip", false, {{0, 6, K::SkipToggle}}, true},
        HighlightCase{"KeywordInsideAComment", "STEP", true, {{0, 4, K::CommentBlock}}, true},
        HighlightCase{"SkipToggleCloses", "*", true, {{0, 1, K::SkipToggle}}, false},
        HighlightCase{"EmptyLineInsideAComment", "", true, {}, true}),
    testing::RowName());

// "PAS" is no keyword until SetKeywordTexts makes it FStep, so spans follow the current texts, not
// fixed words.
TEST(HighlightTest, FollowsTheLanguageApplied) {
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    bool inComment = false;
    EXPECT_EQ(HighlightLine("PAS", v, inComment), (std::vector<WordSpan>{}));
    KeywordValues k = ExampleKeywords();
    k.FStep = "PAS";
    v.SetKeywordTexts(k);
    EXPECT_EQ(HighlightLine("PAS", v, inComment), (std::vector<WordSpan>{{0, 3, K::Keyword}}));
}

}  // namespace
}  // namespace tarvo

#include <gtest/gtest.h>

#include "core/language/Highlight.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

using K = WordKind;

struct HighlightCase {
    std::string line;
    bool inComment;
    std::vector<WordSpan> spans;
    bool inCommentAfter;
};

class HighlightTest : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(HighlightTest, ColoursWhatTheLanguageMakesMeaningful) {
    const HighlightCase& c = GetParam();
    Vocabulary v;
    v.SetKeywordTexts(ExampleKeywords());
    bool inComment = c.inComment;
    EXPECT_EQ(HighlightLine(c.line, v, inComment), c.spans) << c.line;
    EXPECT_EQ(inComment, c.inCommentAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HighlightTest,
    ::testing::Values(
        HighlightCase{"  step", false, {{2, 4, K::Keyword}}, false},
        HighlightCase{"STEP STEP", false, {}, false},
        HighlightCase{"Step", false, {{0, 4, K::Keyword}}, false},
        HighlightCase{"repeat  3 times", false, {{0, 6, K::Keyword}, {8, 1, K::Count}, {10, 5, K::Keyword}}, false},
        HighlightCase{"REPEAT X", false, {{0, 6, K::Keyword}}, false},
        HighlightCase{"REPEAT $A", false, {{0, 6, K::Keyword}, {7, 2, K::Count}}, false},
        HighlightCase{"END REPEAT", false, {{0, 3, K::Keyword}, {4, 6, K::EndWord}}, false},
        HighlightCase{"END NOTHING", false, {{0, 3, K::Keyword}}, false},
        HighlightCase{"while not edge", false, {{0, 5, K::Keyword}, {6, 3, K::Condition}, {10, 4, K::Condition}}, false},
        HighlightCase{"IF LINE THEN", false, {{0, 2, K::Keyword}, {3, 4, K::Condition}, {8, 4, K::Keyword}}, false},
        HighlightCase{"IF NOTHING THEN", false, {{0, 2, K::Keyword}}, false},
        HighlightCase{"PROCEDURE square", false, {{0, 9, K::Keyword}, {10, 6, K::Name}}, false},
        HighlightCase{"// a note", false, {{0, 9, K::Comment}}, false},
        HighlightCase{"//note", false, {}, false},
        HighlightCase{"[", false, {{0, 1, K::Bracket}}, false},
        HighlightCase{"[ x", false, {}, false},
        HighlightCase{"foo", false, {}, false},
        HighlightCase{"* skip", false, {{0, 6, K::SkipToggle}}, true},
        HighlightCase{"STEP", true, {{0, 4, K::CommentBlock}}, true},
        HighlightCase{"*", true, {{0, 1, K::SkipToggle}}, false},
        HighlightCase{"", true, {}, true}));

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

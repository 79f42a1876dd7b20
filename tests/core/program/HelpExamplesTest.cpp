// The help's examples are whole programs in every shipped language, and draw what the help
// says they draw.
#include <gtest/gtest.h>

#include "core/language/RunControl.h"
#include "core/localisation/Language.h"
#include "core/program/HelpExamples.h"

namespace tarvo {
namespace {

// The expected result of one help example: the walker's final position and heading, and some
// points its trail must mark (other marked points do not fail it).
struct EndState {
    HelpTopic topic;
    int x, y, heading;
    std::vector<std::pair<int, int>> marked;  // some points the trail must hold
};

TEST(HelpExamplesTest, EveryShippedLanguageRunsEveryExampleToTheSameDrawing) {
    const std::string shipped = std::string(TARVO_SOURCE_DIR) + "/resources/";
    // Rows are in the order HelpExamples returns them; each row's topic is checked first so a
    // change in order fails clearly.
    const EndState expected[] = {
        {HelpTopic::Repeat, 0, 0, East, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {HelpTopic::Procedure, 6, 0, East, {{0, 0}, {2, 0}, {4, 0}}},
        {HelpTopic::While, 17, 0, East, {{0, 0}, {16, 0}}},
        {HelpTopic::IfElse, 17, 2, South, {{16, 0}, {17, 0}, {17, 1}}},
        {HelpTopic::Conditions, 0, 0, West, {{0, 0}, {1, 0}}},
        {HelpTopic::Comments, 1, 1, South, {{0, 0}, {1, 0}}},
    };
    // The five languages are indexes 0 to 4 of the shipped language files.
    for (int n = 0; n < 5; ++n) {
        const LanguageTexts texts = ReadLanguage(shipped, n);
        Session session;
        ApplyToSession(session, texts);
        const std::vector<HelpExample> examples =
            HelpExamples(session.vocabulary, {texts.Text("HelpProcedureName"), texts.Text("HelpNote")});
        ASSERT_EQ(examples.size(), std::size(expected));
        for (std::size_t i = 0; i < examples.size(); ++i) {
            const HelpExample& example = examples[i];
            const EndState& end = expected[i];
            SCOPED_TRACE(texts.Name + ", example " + std::to_string(i) + ": " + example.lines.at(1));
            ASSERT_EQ(example.topic, end.topic);
            // The session is reused across examples, so the field is reset before each run;
            // otherwise marks and the walker would carry over.
            session.field.ResetField();
            FixedLinesHost host(example.lines);
            const RunResult result = Execute(session, host, example.lines);
            EXPECT_EQ(result.outcome, Outcome::Finished);
            EXPECT_EQ(session.field.GetWalker().X, end.x);
            EXPECT_EQ(session.field.GetWalker().Y, end.y);
            EXPECT_EQ(session.field.GetWalker().Heading, end.heading);
            for (const auto& [x, y] : end.marked) EXPECT_TRUE(session.field.Marked(x, y)) << x << "," << y;
        }
    }
}

// With one- and two-letter keywords, the expected lines show exactly which vocabulary slot fills
// each place.
TEST(HelpExamplesTest, TheExamplesAreWrittenInTheVocabularysWords) {
    Session session;
    KeywordValues words;
    words.FRepeat = "R";
    words.FTimes = "T";
    words.FEnd = "E";
    words.SFRepeat = "RR";
    words.FStep = "S";
    words.FRotate = "O";
    session.vocabulary.SetKeywordTexts(words);
    const HelpExample square = HelpExamples(session.vocabulary, {"P", "note"}).front();
    EXPECT_EQ(square.lines, (std::vector<std::string>{"[", "R 4 T", "S", "O", "E RR", "]"}));
    const HelpExample comments = HelpExamples(session.vocabulary, {"P", "note"}).back();
    // The last example begins with a comment line "// " followed by the note text.
    EXPECT_EQ(comments.lines.front(), "// note");
}

}  // namespace
}  // namespace tarvo

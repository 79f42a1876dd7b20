// The editor colours the words that the applied language makes meaningful, as the checker
// reads them, in every shipped language and anew when the language changes.
#include <optional>

#include <QTextBlock>
#include <QTextLayout>

#include "tests/desktop/GuiFixture.h"
#include "desktop/editor/ProgramHighlighter.h"
#include "core/localisation/Language.h"

namespace tarvo::testing {
namespace {

// The look of the character at column of line, as the editor paints it: the colours are kept
// beside the text, so the text itself stays plain.
QTextCharFormat LookAt(const QPlainTextEdit& editor, int line, int column) {
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length) return range.format;
    return QTextCharFormat();
}

// Whether every character of the word that starts at column has the kind's look; no kind: plain.
::testing::AssertionResult Looks(const QPlainTextEdit& editor, int line, int column, std::optional<WordKind> kind) {
    const QString text = editor.document()->findBlockByNumber(line).text();
    int end = static_cast<int>(text.indexOf(QLatin1Char(' '), column));
    if (end < 0) end = static_cast<int>(text.size());
    const QTextCharFormat expected = kind ? ProgramHighlighter::FormatOf(*kind) : QTextCharFormat();
    for (int i = column; i < end; ++i) {
        const QTextCharFormat look = LookAt(editor, line, i);
        if (look.foreground() != expected.foreground() || look.fontWeight() != expected.fontWeight() ||
            look.fontItalic() != expected.fontItalic())
            return ::testing::AssertionFailure() << "line " << line << " column " << i << " of '" << text.toStdString()
                                                 << "' looks otherwise";
    }
    return ::testing::AssertionSuccess();
}

QString Line(std::initializer_list<std::string> words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return FromBytes(line, Latin1());
}

class ColoursTest : public MainWindowTest {
protected:
    bool LooksLike(int line, int column, std::optional<WordKind> kind) const {
        return Looks(*Editor(), line, column, kind);
    }
};

TEST_F(ColoursTest, KindsOfWordsLookApart) {
    const WordKind kinds[] = {WordKind::Keyword,   WordKind::EndWord,      WordKind::Condition,
                              WordKind::Count,     WordKind::Name,         WordKind::Comment,
                              WordKind::SkipToggle};
    for (WordKind a : kinds) {
        for (WordKind b : kinds) {
            if (a != b) {
                EXPECT_FALSE(ProgramHighlighter::FormatOf(a) == ProgramHighlighter::FormatOf(b));
            }
        }
    }
}

// The words of each shipped language, on lines a pupil would write.
TEST(ShippedLanguageColours, EachLanguageColoursItsOwnWords) {
    const QString appFolder = QStringLiteral(TARVO_SOURCE_DIR "/resources/");
    const int count = static_cast<int>(ReadLanguageMenu(appFolder.toStdString()).size());
    ASSERT_EQ(count, 5);
    Session session;
    BoxRecorder boxes;
    MainWindow form(session, TestWindowContext(appFolder));
    for (int n = 0; n < count; ++n) {
        form.ApplyLanguage(n);
        const Vocabulary& v = session.vocabulary;
        SCOPED_TRACE("language " + std::to_string(n));
        const std::string repeat = v.Keyword(SlotRepeat) + " 3 ";
        const std::string whileWord = v.Keyword(SlotWhile) + " ";
        Control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringList{
            Line({v.Keyword(SlotRepeat), "3", v.Keyword(SlotTimes)}),                      // 0
            Line({v.Keyword(SlotWhile), v.Negation(), v.Condition(1)}),                    // 1
            Line({v.Keyword(SlotEnd), v.EndWord(EndCycle)}),                               // 2
            Line({v.Keyword(SlotExecute), "SQUARE"}),                                      // 3
            Line({"//", v.Keyword(SlotStep)}),                                             // 4
            Line({"*", "skip"}),                                                           // 5
            Line({v.Keyword(SlotStep)}),                                                   // 6
            Line({"*"}),                                                                   // 7
            Line({v.Keyword(SlotStep), v.Keyword(SlotStep)}),                              // 8
        }.join(QLatin1Char('\n')));
        const QPlainTextEdit& editor = *Control<QPlainTextEdit>(form, "Memo1");
        EXPECT_TRUE(Looks(editor, 0, 0, WordKind::Keyword));
        EXPECT_TRUE(Looks(editor, 0, static_cast<int>(repeat.size()) - 2, WordKind::Count));
        EXPECT_TRUE(Looks(editor, 0, static_cast<int>(repeat.size()), WordKind::Keyword));
        EXPECT_TRUE(Looks(editor, 1, 0, WordKind::Keyword));
        EXPECT_TRUE(Looks(editor, 1, static_cast<int>(whileWord.size()), WordKind::Condition));
        EXPECT_TRUE(Looks(editor, 1, static_cast<int>(whileWord.size() + v.Negation().size()) + 1, WordKind::Condition));
        EXPECT_TRUE(Looks(editor, 2, static_cast<int>(v.Keyword(SlotEnd).size()) + 1, WordKind::EndWord));
        EXPECT_TRUE(Looks(editor, 3, static_cast<int>(v.Keyword(SlotExecute).size()) + 1, WordKind::Name));
        EXPECT_TRUE(Looks(editor, 4, 3, WordKind::Comment));
        EXPECT_TRUE(Looks(editor, 5, 2, WordKind::SkipToggle));
        EXPECT_TRUE(Looks(editor, 6, 0, WordKind::CommentBlock));  // between the "*" lines
        EXPECT_TRUE(Looks(editor, 7, 0, WordKind::SkipToggle));
        EXPECT_TRUE(Looks(editor, 8, 0, std::nullopt));  // rejected by the check: no colour
    }
}

// Lines already in the editor are recoloured at once for the new language's words; the text
// itself stays as it was.
TEST_F(ColoursTest, ALanguageSwitchRecoloursAtOnce) {
    Type({"[", "STEP", "PAS", "rotire", "]"});
    EXPECT_TRUE(LooksLike(0, 0, WordKind::Bracket));
    EXPECT_TRUE(LooksLike(1, 0, WordKind::Keyword));
    EXPECT_TRUE(LooksLike(2, 0, std::nullopt));
    EXPECT_TRUE(LooksLike(3, 0, std::nullopt));
    LanguageItems(*form)[1]->trigger();  // the test Romana: PAS, ROTIRE
    EXPECT_TRUE(LooksLike(1, 0, std::nullopt));
    EXPECT_TRUE(LooksLike(2, 0, WordKind::Keyword));
    EXPECT_TRUE(LooksLike(3, 0, WordKind::Keyword));  // compared upper-cased, as the checker does
    EXPECT_TRUE(LooksLike(4, 0, WordKind::Bracket));
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\nSTEP\nPAS\nrotire\n]"));
    LanguageItems(*form)[0]->trigger();
    EXPECT_TRUE(LooksLike(1, 0, WordKind::Keyword));
    EXPECT_TRUE(LooksLike(2, 0, std::nullopt));
}

// Typing and inserting are coloured as they happen, and a "*" line changes every line after
// it, up to the next one.
TEST_F(ColoursTest, EditsRecolourTheLinesTheyChange) {
    Type({"[", "STEP", "JUMP", "*", "ROTATE", "]"});
    EXPECT_TRUE(LooksLike(4, 0, WordKind::CommentBlock));
    QTextCursor cursor(Editor()->document()->findBlockByNumber(3));
    cursor.insertText(QStringLiteral("// "));
    EXPECT_TRUE(LooksLike(3, 0, WordKind::Comment));
    EXPECT_TRUE(LooksLike(4, 0, WordKind::Keyword));
    EXPECT_TRUE(LooksLike(5, 0, WordKind::Bracket));
    cursor = QTextCursor(Editor()->document()->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("*"));
    EXPECT_TRUE(LooksLike(1, 0, WordKind::SkipToggle));
    EXPECT_TRUE(LooksLike(2, 0, WordKind::CommentBlock));
    EXPECT_TRUE(LooksLike(4, 0, WordKind::CommentBlock));
}

}  // namespace
}  // namespace tarvo::testing

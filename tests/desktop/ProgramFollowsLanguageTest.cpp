// Applying another language rewrites the program in the editor in the new words, so that it
// still runs: one undo step, and nothing at all when the program would read differently.
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "core/localisation/CodePage.h"
#include "core/localisation/OptionalTexts.h"
#include "desktop/common/Text.h"
#include "tests/core/RowName.h"
#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

// The second language of the test catalogue, with a whole vocabulary (the English one has
// EDGE, LINE and NOT for its conditions).
const char* const kFrench =
    "[General]\r\nName=Francais\r\n[Data]\r\n"
    "FStep=PAS\r\nFJump=SAUT\r\nFRotate=TOURNE\r\nFRepeat=REPETE\r\nFEnd=FIN\r\nFProcedure=PROCEDURE\r\n"
    "FExecute=EXECUTE\r\nFWhile=TANTQUE\r\nFIf=SI\r\nFElse=SINON\r\nFTimes=FOIS\r\nFThen=ALORS\r\n"
    "SFProcedure=PROCEDURE\r\nSFRepeat=REPETE\r\nSFCycle=TANTQUE\r\nCond1=BORD\r\nCond2=LIGNE\r\nNO_Cond=NON\r\n"
    "Msg1=Fini.\r\n";
const char* const kClashText = "NameIsKeyword=Le nom %s est un mot de commande.\r\n";

struct Row {
    const char* name;
    QStringList before;
    QStringList after;  // empty: the program stays as it was
    QString box;        // the message shown, if any
    friend void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
};

class ProgramFollowsLanguage : public MainWindowTest, public ::testing::WithParamInterface<Row> {
protected:
    void ChooseFrench(const QByteArray& extra = kClashText) {
        WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), WithEveryKey(QByteArray(kFrench) + extra));
        boxes.Clear();
        LanguageItems(*form)[1]->trigger();
    }
};

// A lesson written in the other language's words, opened as the command line opens it: the
// window offers to rewrite it in its own words (one undo step), to switch to the lesson's
// language (the program stays as written), or to leave it.
TEST_F(MainWindowTest, ALessonInAnotherLanguageIsOffered) {
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), WithEveryKey(QByteArray(kFrench) + kClashText));
    const QString lesson = dir.path() + QStringLiteral("/lecon.trv");
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[\r\nREPETE 2 FOIS\r\nPAS\r\nFIN  REPETE\r\n]\r\n");
    file.close();
    const QString french = QStringLiteral("[\nREPETE 2 FOIS\nPAS\nFIN  REPETE\n]");
    const struct {
        const char* button;
        QString text;
        int language;
    } answers[] = {{"RewriteButton", QStringLiteral("[\nREPEAT 2 TIMES\nSTEP\nEND  REPEAT\n]"), 0},
                   {"SwitchButton", french, 1},
                   {"LeaveButton", french, 0}};
    const auto applyAndOpen = [&](int language, const char* button) {
        session.CurrentLanguage = static_cast<std::uint16_t>(language);
        form->ApplyLanguage(language);
        Editor()->document()->setModified(false);  // nothing to save first
        boxes.Clear();
        if (button) boxes.AnswerWith(QString::fromLatin1(button));
        form->OpenProgramFile(lesson);
    };
    for (const auto& answer : answers) {
        applyAndOpen(0, answer.button);
        EXPECT_EQ(boxes.Texts(), QStringList{"This program is written in the words of Francais. Rewrite it in the words "
                                             "of this language, or switch Tarvo to Francais?"})
            << answer.button;
        EXPECT_EQ(Editor()->toPlainText(), answer.text) << answer.button;
        EXPECT_EQ(session.CurrentLanguage, answer.language) << answer.button;
    }
    // The rewrite is one step: a single undo gives the lesson back as it was written.
    applyAndOpen(0, "RewriteButton");
    Editor()->undo();
    EXPECT_EQ(Editor()->toPlainText(), french);
    // A lesson in the window's own words asks nothing.
    applyAndOpen(1, nullptr);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QLatin1Char('|')).toStdString();
}

// The lesson's letters are read in its own language's code page once the window knows that
// language, whichever way the pupil takes it: a "ș" of a Romanian comment is not shown as the
// Western page's "º", which the lesson's own language could not even save.
TEST_F(MainWindowTest, ALessonInAnotherLanguageKeepsItsOwnLetters) {
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"),
                      WithEveryKey("[Encoding]\r\nCodepage=ISO-8859-16\r\n" + QByteArray(kFrench)));
    const QString lesson = dir.path() + QStringLiteral("/lecon.trv");
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[\r\n// pa\xba\r\nPAS\r\n]\r\n");
    file.close();
    const struct {
        const char* button;
        QString text;
    } answers[] = {{"RewriteButton", QStringLiteral("[\n// pa\u0219\nSTEP\n]")},
                   {"SwitchButton", QStringLiteral("[\n// pa\u0219\nPAS\n]")},
                   {"LeaveButton", QStringLiteral("[\n// pa\u00ba\nPAS\n]")}};
    for (const auto& answer : answers) {
        session.CurrentLanguage = 0;
        form->ApplyLanguage(0);
        Editor()->document()->setModified(false);
        boxes.Clear();
        boxes.AnswerWith(QString::fromLatin1(answer.button));
        form->OpenProgramFile(lesson);
        EXPECT_EQ(Editor()->toPlainText(), answer.text) << answer.button;
    }
    // Switched to the lesson's language, it is the file as it was: unchanged, and saved so.
    EXPECT_FALSE(Editor()->document()->isModified());
}

TEST_P(ProgramFollowsLanguage, Rewrites) {
    const Row& row = GetParam();
    Type(row.before);
    ChooseFrench();
    const QStringList expected = row.after.isEmpty() ? row.before : row.after;
    EXPECT_EQ(Editor()->toPlainText(), expected.join(QLatin1Char('\n')));
    EXPECT_EQ(boxes.Texts(), row.box.isEmpty() ? QStringList{} : QStringList{row.box});
}

const Row kRows[] = {
    {"KeywordsTimesAndEndWords",
     {"[", "REPEAT 2 TIMES", "STEP", "JUMP", "END REPEAT", "ROTATE", "]"},
     {"[", "REPETE 2 FOIS", "PAS", "SAUT", "FIN REPETE", "TOURNE", "]"},
     ""},
    {"ConditionsKeepTheirNegationAndTheIfItsThenWord",
     {"[", "WHILE NOT EDGE", "IF LINE THEN", "STEP", "ELSE", "ROTATE", "END WHILE", "IF NOT LINE THEN", "JUMP", "]"},
     {"[", "TANTQUE NON BORD", "SI LIGNE ALORS", "PAS", "SINON", "TOURNE", "FIN TANTQUE", "SI NON LIGNE ALORS",
      "SAUT", "]"},
     ""},
    {"NamesCountsAndBlanksStayByteForByte",
     {"PROCEDURE  square ", "  REPEAT   4   TIMES", "  STEP  ", "  END   REPEAT", "END PROCEDURE", "",
      "[", "EXECUTE Square", "]"},
     {"PROCEDURE  square ", "  REPETE   4   FOIS", "  PAS  ", "  FIN   REPETE", "FIN PROCEDURE", "",
      "[", "EXECUTE Square", "]"},
     ""},
    // A closed "*" region is read by a run (its moves skipped), so its words follow the language.
    {"CommentsStayAndRegionsFollow",
     {"// STEP, then REPEAT", "[", "*", "STEP in a region", "IF NOT EDGE THEN", "*  closes it", "step", "]"},
     {"// STEP, then REPEAT", "[", "*", "PAS in a region", "SI NON BORD ALORS", "*  closes it", "PAS", "]"},
     ""},
    {"AConditionTheLanguageDoesNotKnowStaysAsWritten",
     {"[", "WHILE NOT CORNER", "END WHILE", "IF ahead THEN", "STEP", "]"},
     {"[", "TANTQUE NOT CORNER", "FIN TANTQUE", "SI ahead THEN", "PAS", "]"},
     ""},
    {"AProgramTheCheckerRejectsStays", {"[", "STEP", "WALK", "]"}, {}, ""},
    {"ANameThatBecomesAKeywordStopsTheRewrite",
     {"[", "EXECUTE Saut", "]", "PROCEDURE Saut", "JUMP", "END PROCEDURE"},
     {},
     "Le nom Saut est un mot de commande."},
};

INSTANTIATE_TEST_SUITE_P(Table, ProgramFollowsLanguage, ::testing::ValuesIn(kRows), RowName());

TEST_F(ProgramFollowsLanguage, TheRewriteIsOneUndoStepAndTheProgramRunsInTheNewWords) {
    const QStringList english = {"[", "REPEAT 3 TIMES", "STEP", "END REPEAT", "ROTATE", "]"};
    Type(english);
    QTextCursor caret = Editor()->textCursor();
    caret.setPosition(Editor()->document()->findBlockByNumber(4).position());
    Editor()->setTextCursor(caret);
    ChooseFrench();
    EXPECT_EQ(CaretLine(), 4) << "the caret stays on its line";
    const QString french = Editor()->toPlainText();
    EXPECT_EQ(french, QStringLiteral("[\nREPETE 3 FOIS\nPAS\nFIN REPETE\nTOURNE\n]"));

    session.run.Speed = 20;
    Click("ToolButton1");
    EXPECT_EQ(boxes.Texts(), QStringList{"Fini."});
    EXPECT_EQ(session.field.GetWalker().X, 3);

    Editor()->undo();
    EXPECT_EQ(Editor()->toPlainText(), english.join(QLatin1Char('\n')));
    EXPECT_FALSE(Editor()->document()->isUndoAvailable()) << "one step undid the whole rewrite";
    Editor()->redo();
    EXPECT_EQ(Editor()->toPlainText(), french);

    // Back in the first language the program reads as it was written.
    LanguageItems(*form)[0]->trigger();
    EXPECT_EQ(Editor()->toPlainText(), english.join(QLatin1Char('\n')));
}

// The new language's code page cannot hold "Ñ" (ISO-8859-16 has "Ń" at its byte): the words
// around the rewritten ones keep their characters all the same.
TEST_F(ProgramFollowsLanguage, OnlyTheRewrittenWordsPassThroughTheNewCodePage) {
    Type({"[", "REPEAT 2 TIMES  Ñandú", "STEP", "END REPEAT", "]"});
    ChooseFrench(QByteArray(kClashText) + "[Encoding]\r\nCodepage=ISO-8859-16\r\n");
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\nREPETE 2 FOIS  Ñandú\nPAS\nFIN REPETE\n]"));
    // The program is written in the new code page now: a typed "Ñ" is not taken.
    QTest::keyClicks(Editor(), QStringLiteral("Ñ"));
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\nREPETE 2 FOIS  Ñandú\nPAS\nFIN REPETE\n]"));
}

TEST_F(ProgramFollowsLanguage, WithoutTheLanguagesTextTheClashIsToldInEnglish) {
    Type({"[", "EXECUTE tourne", "]", "PROCEDURE tourne", "END PROCEDURE"});
    ChooseFrench("");
    QString english = QString::fromLatin1(FindOptionalText("NameIsKeyword").english);
    EXPECT_EQ(boxes.Texts(), QStringList{english.replace(QStringLiteral("%s"), QStringLiteral("tourne"))});
    EXPECT_FALSE(Editor()->document()->isUndoAvailable()) << "nothing was rewritten";
}

}  // namespace
}  // namespace tarvo::testing

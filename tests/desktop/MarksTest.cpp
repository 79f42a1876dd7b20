// The editor shows where the program is: the line a run is carrying out, and the line where a
// check or a run failed. Runs are paced by a test clock, so each pause can be looked at.
#include <set>

#include <QTest>
#include <QTextBlock>

#include "tests/desktop/GuiFixture.h"
#include "desktop/editor/LineMarks.h"

namespace tarvo::testing {
namespace {

class MarksTest : public MainWindowTest {
protected:
    struct Pause {
        int ms;
        int running;  // the running line as the pause began
    };

    // Pauses cost no time: each one only notes what the editor showed.
    void UseTestClock(std::function<void(const Pause&)> also = nullptr) {
        form->UsePauseClock([this, also](int ms) {
            pauses.push_back({ms, form->Marks().RunningLine()});
            if (also) also(pauses.back());
        });
    }

    std::vector<int> RunningLines() const {
        std::vector<int> lines;
        for (const Pause& pause : pauses) lines.push_back(pause.running);
        return lines;
    }

    // The lines behind bands of the colour, as the editor holds them.
    std::vector<int> Bands(const QColor& colour) const {
        std::set<int> lines;
        for (const QTextEdit::ExtraSelection& band : form->Memo1->extraSelections())
            if (band.format.background().color() == colour)
                lines.insert(form->Memo1->document()->findBlock(band.cursor.selectionStart()).blockNumber());
        return std::vector<int>(lines.begin(), lines.end());
    }

    int CaretBlock() const { return form->Memo1->textCursor().blockNumber(); }

    std::vector<Pause> pauses;
};

const QStringList kProgram{
    "PROCEDURE TURN",  // 0
    "ROTATE",          // 1
    "END PROCEDURE",   // 2
    "[",               // 3
    "STEP",            // 4
    "REPEAT 2 TIMES",  // 5
    "JUMP",            // 6
    "END REPEAT",      // 7
    "EXECUTE TURN",    // 8
    "]"};

TEST_F(MarksTest, TheRunningLineFollowsEachCommandIntoBodiesAndProcedures) {
    Type(kProgram);
    QTextCursor caret = form->Memo1->textCursor();
    caret.setPosition(3);
    form->Memo1->setTextCursor(caret);
    session.run.Speed = 10;  // 150 ms after each command
    QRgb bandPixel = 0;
    UseTestClock([&](const Pause& pause) {
        if (pauses.size() > 1) return;
        EXPECT_EQ(Bands(LineMarks::RunningColour), std::vector<int>{pause.running});
        // Painted behind the line, far right of its text.
        const QRect line = form->Memo1->cursorRect(QTextCursor(form->Memo1->document()->findBlockByNumber(4)));
        const QImage shown = form->Memo1->viewport()->grab().toImage();
        bandPixel = shown.pixel(shown.width() * 3 / 4, line.center().y());
    });
    form->ToolButton1->click();

    EXPECT_EQ(boxes.Texts(), QStringList{"Program finished."});
    // The repeat and the call pause when their bodies are done, with the body's last line shown.
    EXPECT_EQ(RunningLines(), (std::vector<int>{4, 6, 6, 6, 1, 1}));
    for (const Pause& pause : pauses) EXPECT_EQ(pause.ms, 150);
    EXPECT_EQ(bandPixel, LineMarks::RunningColour.rgb());
    // Gone when the run ends; the text and the caret were never touched.
    EXPECT_EQ(form->Marks().RunningLine(), -1);
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());
    EXPECT_EQ(form->Memo1->toPlainText(), kProgram.join(QLatin1Char('\n')));
    EXPECT_EQ(form->Memo1->textCursor().position(), 3);
    EXPECT_FALSE(form->Memo1->textCursor().hasSelection());
}

// At the highest speed the run goes on without pauses and nothing is marked; the speed is
// followed as it changes during the run.
TEST_F(MarksTest, TheRunningLineFollowsTheSpeedAsItChanges) {
    Type({"[", "STEP", "STEP", "STEP", "STEP", "]"});
    session.run.Speed = 19;
    UseTestClock([&](const Pause&) {
        if (pauses.size() == 2) session.run.Speed = 20;
        if (pauses.size() == 3) session.run.Speed = 18;
    });
    form->ToolButton1->click();
    EXPECT_EQ(RunningLines(), (std::vector<int>{1, 2, -1, 4}));
    EXPECT_EQ(pauses[2].ms, 0);
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());
}

// Where a rejected program shows its fault: the line the check could not read, the surplus
// "[" or "]" line, or where the missing one belongs. Check and Execute show the same place.
TEST_F(MarksTest, ARejectedProgramMarksTheFaultAndPutsTheCaretThere) {
    struct Case {
        const char* what;
        QStringList program;
        int line;
    } cases[] = {
        {"unknown word", {"[", "STEP", "FOO", "STEP", "]"}, 2},
        {"words after a step", {"[", "STEP 2", "]"}, 1},
        {"a second ]", {"[", "STEP", "]", "]"}, 3},
        {"a second [", {"[", "[", "STEP", "]"}, 1},
        {"no ]", {"[", "STEP", "JUMP"}, 2},
        {"no [", {"STEP", "]"}, 0},
    };
    for (const Case& c : cases) {
        for (QToolButton* command : {form->ToolButton2, form->ToolButton1}) {
            Type(c.program);
            boxes.Clear();
            command->click();
            EXPECT_EQ(boxes.Texts(), QStringList{"The program has errors."}) << c.what;
            EXPECT_EQ(form->Marks().FailingLine(), c.line) << c.what;
            EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{c.line}) << c.what;
            EXPECT_EQ(CaretBlock(), c.line) << c.what;
            EXPECT_EQ(form->Memo1->textCursor().positionInBlock(), 0) << c.what;
        }
    }
}

TEST_F(MarksTest, TheFailingMarkStaysUntilTheNextEditOrRun) {
    Type({"[", "FOO", "]"});
    form->ToolButton2->click();
    ASSERT_EQ(form->Marks().FailingLine(), 1);
    // Neither a new language (the words are coloured anew) nor the caret counts as an edit.
    form->ApplyLanguage(1);
    form->ApplyLanguage(0);
    form->Memo1->moveCursor(QTextCursor::End);
    EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{1});
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_A);
    EXPECT_EQ(form->Marks().FailingLine(), -1);
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());

    // A correct check clears it as well, and a run clears it before it starts.
    Type({"[", "FOO", "]"});
    form->ToolButton2->click();
    Type({"[", "JUMP", "]"});
    form->ToolButton2->click();
    EXPECT_EQ(form->Marks().FailingLine(), -1);
    form->ToolButton2->click();
    Type({"[", "JUMP", "]"});
    form->ToolButton1->click();
    EXPECT_EQ(form->Marks().FailingLine(), -1);
}

// A crash is caused by the command carried out last, an error by the line it names; also
// inside repeat bodies and procedures. The end of the run is told as before.
TEST_F(MarksTest, ACrashOrARunErrorMarksTheLineThatCausedIt) {
    struct Case {
        const char* what;
        QStringList program;
        int line;
        QString box;
    } cases[] = {
        {"crash", {"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "JUMP", "]"}, 4, "Whoooooooooops!!!"},
        {"crash in a procedure",
         {"PROCEDURE UP", "ROTATE", "ROTATE", "ROTATE", "STEP", "END PROCEDURE", "[", "EXECUTE UP", "]"}, 4,
         "Whoooooooooops!!!"},
        {"bad count", {"[", "STEP", "REPEAT X TIMES", "JUMP", "END REPEAT", "]"}, 2,
         "'X' is not a valid integer value"},
        {"bad count in a procedure", {"PROCEDURE P", "STEP", "REPEAT Y", "END PROCEDURE", "[", "EXECUTE P", "]"}, 2,
         "'Y' is not a valid integer value"},
        {"no closing line", {"[", "JUMP", "REPEAT 2", "STEP", "]"}, 2, "List index out of bounds (5)"},
    };
    for (const Case& c : cases) {
        form->FereastraNoua1Click();
        const QStringList shown = Run(c.program);
        EXPECT_EQ(shown, QStringList{c.box}) << c.what;
        EXPECT_EQ(form->Marks().FailingLine(), c.line) << c.what;
        EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{c.line}) << c.what;
        EXPECT_EQ(Bands(LineMarks::RunningColour), std::vector<int>{}) << c.what;
        EXPECT_EQ(CaretBlock(), c.line) << c.what;
    }
}

TEST_F(MarksTest, ARunThatEndsWellOrIsStoppedMarksNothing) {
    Run({"[", "FOO", "]"});
    EXPECT_EQ(Run({"[", "STEP", "]"}), QStringList{"Program finished."});
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());
    Type({"[", "REPEAT 5", "JUMP", "END REPEAT", "]"});
    session.run.Speed = 10;
    UseTestClock([&](const Pause&) { form->ToolButton3->click(); });
    boxes.Clear();
    form->ToolButton1->click();
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(RunningLines(), (std::vector<int>{2, 2}));  // the jump's pause and the repeat's
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());
}

// Ctrl+Z and Ctrl+Y in the editor, over inserted lines and typing, one inserted line a step;
// a new program starts a history of its own.
TEST_F(MarksTest, UndoAndRedoFromTheKeyboard) {
    form->MenuItem("ProgramNou1")->trigger();
    QPlainTextEdit* editor = form->Memo1;
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("[\n\n\n]"));
    form->InsertLineAt(form->CaretLine(), QStringLiteral("STEP"));
    form->InsertLineAt(form->CaretLine(), QStringLiteral("JUMP"));
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(1)));
    QTest::keyClicks(editor, QStringLiteral("ROTATE"));
    const QString all = editor->toPlainText();
    ASSERT_EQ(all, QStringLiteral("[\nROTATE\nSTEP\nJUMP\n\n]"));
    const QString steps[] = {QStringLiteral("[\n\nSTEP\nJUMP\n\n]"), QStringLiteral("[\n\nSTEP\n\n]"),
                             QStringLiteral("[\n\n\n]")};
    for (const QString& step : steps) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->toPlainText(), step);
    }
    for (int i = 0; i < 4; ++i) QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), all);
}

}  // namespace
}  // namespace tarvo::testing

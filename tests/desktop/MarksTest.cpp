// The editor shows where the program is: the line a run is carrying out, and the line where a
// check or a run failed. Runs are paced by a test clock, so each pause can be looked at.
#include <set>

#include <QScrollBar>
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
            pauses.push_back({ms, MarkedLine(LineMarks::RunningColour)});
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
        for (const QTextEdit::ExtraSelection& band : Editor()->extraSelections())
            if (band.format.background().color() == colour)
                lines.insert(Editor()->document()->findBlock(band.cursor.selectionStart()).blockNumber());
        return std::vector<int>(lines.begin(), lines.end());
    }

    // The one line marked in the colour; -1 when none is.
    int MarkedLine(const QColor& colour) const {
        const std::vector<int> lines = Bands(colour);
        EXPECT_LE(lines.size(), 1u);
        return lines.empty() ? -1 : lines.front();
    }

    int CaretBlock() const { return Editor()->textCursor().blockNumber(); }
    void PutCaretAt(int line) { Editor()->setTextCursor(QTextCursor(Editor()->document()->findBlockByNumber(line))); }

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
    QTextCursor caret = Editor()->textCursor();
    caret.setPosition(3);
    Editor()->setTextCursor(caret);
    session.run.Speed = 10;  // 150 ms after each command
    QRgb bandPixel = 0;
    UseTestClock([&](const Pause& pause) {
        if (pauses.size() > 1) return;
        EXPECT_EQ(Bands(LineMarks::RunningColour), std::vector<int>{pause.running});
        // Painted behind the line, far right of its text.
        const QRect line = Editor()->cursorRect(QTextCursor(Editor()->document()->findBlockByNumber(4)));
        const QImage shown = Editor()->viewport()->grab().toImage();
        bandPixel = shown.pixel(shown.width() * 3 / 4, line.center().y());
    });
    Click("ToolButton1");

    EXPECT_EQ(boxes.Texts(), QStringList{"Program finished."});
    // The repeat and the call pause when their bodies are done, with the body's last line shown.
    EXPECT_EQ(RunningLines(), (std::vector<int>{4, 6, 6, 6, 1, 1}));
    for (const Pause& pause : pauses) EXPECT_EQ(pause.ms, 150);
    EXPECT_EQ(bandPixel, LineMarks::RunningColour.rgb());
    // Gone when the run ends; the text and the caret were never touched.
    EXPECT_EQ(MarkedLine(LineMarks::RunningColour), -1);
    EXPECT_TRUE(Editor()->extraSelections().isEmpty());
    EXPECT_EQ(Editor()->toPlainText(), kProgram.join(QLatin1Char('\n')));
    EXPECT_EQ(Editor()->textCursor().position(), 3);
    EXPECT_FALSE(Editor()->textCursor().hasSelection());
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
    Click("ToolButton1");
    EXPECT_EQ(RunningLines(), (std::vector<int>{1, 2, -1, 4}));
    EXPECT_EQ(pauses[2].ms, 0);
    EXPECT_TRUE(Editor()->extraSelections().isEmpty());
}

// Where a rejected program shows its fault: the line the check could not read, the surplus
// "[" or "]" line, where the missing one belongs, or the first line of a block without its
// closing line. Check and Execute show the same place and say the same, and leave the caret
// where the pupil left it, so that the next insertion goes there.
TEST_F(MarksTest, ARejectedProgramMarksTheFaultAndLeavesTheCaret) {
    const QString rejected = QStringLiteral("The program has errors.");
    struct Case {
        const char* what;
        QStringList program;
        int line;
        QString box;
    } cases[] = {
        {"unknown word", {"[", "STEP", "fOO", "STEP", "]"}, 2,
         rejected + "\n\nTarvo does not understand the word FOO on line 3."},
        {"words after a step", {"[", "STEP 2", "]"}, 1, rejected},
        {"a second ]", {"[", "STEP", "]", "]"}, 3, rejected},
        {"a second [", {"[", "[", "STEP", "]"}, 1, rejected},
        {"no ]", {"[", "STEP", "JUMP"}, 2, rejected},
        {"no [", {"STEP", "]"}, 0, rejected},
        {"a repeat closed by END alone", {"[", "JUMP", "REPEAT 2", "STEP", "END", "]"}, 2,
         rejected + "\n\nThe block that starts on line 3 has no closing line: end it with the line END REPEAT."},
        {"a procedure without its closing line", {"PROCEDURE P", "STEP", "[", "EXECUTE P", "]"}, 0,
         rejected + "\n\nThe block that starts on line 1 has no closing line: end it with the line END PROCEDURE."},
    };
    for (const Case& c : cases) {
        for (const char* command : {"ToolButton2", "ToolButton1"}) {
            Type(c.program);
            Editor()->moveCursor(QTextCursor::End);
            const int caret = Editor()->textCursor().position();
            boxes.Clear();
            Click(command);
            EXPECT_EQ(boxes.Texts(), QStringList{c.box}) << c.what;
            EXPECT_EQ(MarkedLine(LineMarks::FailingColour), c.line) << c.what;
            EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{c.line}) << c.what;
            EXPECT_EQ(Editor()->textCursor().position(), caret) << c.what;
        }
    }
}

TEST_F(MarksTest, TheFailingMarkStaysUntilTheNextEditOrRun) {
    Type({"[", "FOO", "]"});
    Click("ToolButton2");
    ASSERT_EQ(MarkedLine(LineMarks::FailingColour), 1);
    // Neither a new language (the words are coloured anew) nor the caret counts as an edit.
    form->ApplyLanguage(1);
    form->ApplyLanguage(0);
    Editor()->moveCursor(QTextCursor::End);
    EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{1});
    Editor()->setFocus();
    QTest::keyClick(Editor(), Qt::Key_A);
    EXPECT_EQ(MarkedLine(LineMarks::FailingColour), -1);
    EXPECT_TRUE(Editor()->extraSelections().isEmpty());

    // A correct check clears it as well, and a run clears it before it starts.
    Type({"[", "FOO", "]"});
    Click("ToolButton2");
    Type({"[", "JUMP", "]"});
    Click("ToolButton2");
    EXPECT_EQ(MarkedLine(LineMarks::FailingColour), -1);
    Click("ToolButton2");
    Type({"[", "JUMP", "]"});
    Click("ToolButton1");
    EXPECT_EQ(MarkedLine(LineMarks::FailingColour), -1);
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
        {"bad count in a procedure",
         {"PROCEDURE P", "STEP", "REPEAT Y", "END REPEAT", "END PROCEDURE", "[", "EXECUTE P", "]"}, 2,
         "'Y' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        Trigger("FereastraNoua1");
        const QStringList shown = Run(c.program);
        EXPECT_EQ(shown, QStringList{c.box}) << c.what;
        EXPECT_EQ(MarkedLine(LineMarks::FailingColour), c.line) << c.what;
        EXPECT_EQ(Bands(LineMarks::FailingColour), std::vector<int>{c.line}) << c.what;
        EXPECT_EQ(Bands(LineMarks::RunningColour), std::vector<int>{}) << c.what;
        EXPECT_EQ(CaretBlock(), 0) << c.what;
    }
}

// A fault far below the caret is scrolled into view; the caret stays at the top, and the next
// command goes there.
TEST_F(MarksTest, AFailingLineOutOfViewIsScrolledToWithoutMovingTheCaret) {
    QStringList program{"["};
    for (int i = 0; i < 60; ++i) program << "STEP";
    program << "FOO" << "]";
    Type(program);
    ASSERT_EQ(CaretBlock(), 0);
    const auto lineShown = [this](int line) {
        const QRect place = Editor()->cursorRect(QTextCursor(Editor()->document()->findBlockByNumber(line)));
        return Editor()->viewport()->rect().contains(place);
    };
    ASSERT_FALSE(lineShown(61));
    Click("ToolButton2");
    EXPECT_EQ(MarkedLine(LineMarks::FailingColour), 61);
    EXPECT_TRUE(lineShown(61));
    EXPECT_EQ(Editor()->textCursor().position(), 0);
}

TEST_F(MarksTest, ARunThatEndsWellOrIsStoppedMarksNothing) {
    Run({"[", "FOO", "]"});
    EXPECT_EQ(Run({"[", "STEP", "]"}), QStringList{"Program finished."});
    EXPECT_TRUE(Editor()->extraSelections().isEmpty());
    Type({"[", "REPEAT 5", "JUMP", "END REPEAT", "]"});
    session.run.Speed = 10;
    UseTestClock([&](const Pause&) { Click("ToolButton3"); });
    boxes.Clear();
    Click("ToolButton1");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(RunningLines(), (std::vector<int>{2, 2}));  // the jump's pause and the repeat's
    EXPECT_TRUE(Editor()->extraSelections().isEmpty());
}

// Ctrl+Z and Ctrl+Y in the editor, over inserted lines and typing, one inserted line a step;
// a new program starts a history of its own.
TEST_F(MarksTest, UndoAndRedoFromTheKeyboard) {
    Trigger("ProgramNou1");
    QPlainTextEdit* editor = Editor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("[\n\n\n]"));
    Trigger("Pas1");
    Trigger("Salt1");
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

// A program longer than the editor: the bar shows that it goes on, and each marked line is
// brought into view while the caret stays where the pupil left it; a program that fits again
// loses the bar.
TEST_F(MarksTest, MarkedLinesAreScrolledIntoViewWithoutMovingTheCaret) {
    QStringList lines{"PROCEDURE TURN", "ROTATE", "END PROCEDURE", "["};
    for (int i = 0; i < 48; ++i) lines << QStringLiteral("ROTATE");
    lines << QStringLiteral("EXECUTE TURN") << QStringLiteral("STEP") << QStringLiteral("]");
    Type(lines);
    PutCaretAt(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Editor()->verticalScrollBar()->isVisible());
    const auto inView = [this](int line) {
        const QTextBlock block = Editor()->document()->findBlockByNumber(line);
        return Editor()->viewport()->rect().contains(Editor()->cursorRect(QTextCursor(block)));
    };
    std::vector<int> outOfView;
    UseTestClock([&](const Pause& pause) {
        if (pause.running >= 0 && !inView(pause.running)) outOfView.push_back(pause.running);
    });
    session.run.Speed = 8;
    Click("ToolButton1");  // 49 quarter turns face south: the last step stays on the field
    EXPECT_EQ(boxes.Texts(), QStringList{"Program finished."});
    std::set<int> marked;
    for (const Pause& pause : pauses) marked.insert(pause.running);
    EXPECT_TRUE(marked.count(1)) << "the procedure's line, far above the call";
    EXPECT_TRUE(marked.count(53)) << "the last step, far below the top";
    EXPECT_TRUE(outOfView.empty()) << outOfView.size() << " marked lines out of view, the first " << outOfView.front();
    EXPECT_EQ(CaretBlock(), 0);

    // Where the run failed is brought into view as well.
    Editor()->verticalScrollBar()->setValue(0);
    Type(lines.mid(0, 4) + QStringList(48, QStringLiteral("ROTATE")) + QStringList{"STPE", "]"});
    PutCaretAt(0);
    Click("ToolButton2");
    EXPECT_EQ(MarkedLine(LineMarks::FailingColour), 52);
    EXPECT_TRUE(inView(52));
    EXPECT_EQ(CaretBlock(), 0);

    Type({"[", "STEP", "]"});
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor()->verticalScrollBar()->isVisible());
}

// The Edit menu's Undo and Redo take the same steps as the keys, each in use only while it
// has a step to take.
TEST_F(MarksTest, UndoAndRedoFromTheEditMenu) {
    Trigger("ProgramNou1");
    QAction* undo = MenuItem(*form, "Anulare1");
    QAction* redo = MenuItem(*form, "Refacere1");
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));  // English built in
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    Trigger("Pas1");
    Trigger("Salt1");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\n\nSTEP\n\n]"));
    undo->trigger();
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\n\n\n]"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\n\nSTEP\nJUMP\n\n]"));
    EXPECT_FALSE(redo->isEnabled());
}

}  // namespace
}  // namespace tarvo::testing

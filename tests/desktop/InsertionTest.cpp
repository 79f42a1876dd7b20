// Command insertion through the real window: the menu, its shortcuts and the quick buttons,
// the prompts of the compound commands, and the condition dialog.
#include <string>

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/desktop/EditingFixture.h"
#include "desktop/app/Startup.h"
#include "core/localisation/Language.h"

namespace tarvo::testing {
namespace {

TEST_F(EditingTest, SimpleCommandsGoBetweenTheBracketsInOrder) {
    Trigger("Pas1");
    Trigger("Salt1");
    Trigger("Rotire1");
    // The program starts as "[", "", "", "]" with the caret on block 2, and each command is
    // inserted at the caret, so the lower blank line is pushed down each time. Three commands
    // therefore give seven lines, in trigger order.
    EXPECT_EQ(Lines(), (QStringList{"[", "", "STEP", "JUMP", "ROTATE", "", "]"}));
    // Block 5 is the blank line just below ROTATE, so a further command would follow it.
    EXPECT_EQ(CaretBlock(), 5);
}

TEST_F(EditingTest, ShortcutsAndQuickButtonsInsertTheSameLines) {
    // The window is made active and the editor is given focus before the key clicks, because
    // window shortcuts reach their actions only in the active window.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    Editor()->setFocus();
    QTest::keyClick(Editor(), Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(Editor(), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(Editor(), Qt::Key_F3, Qt::ControlModifier);
    // The quick buttons are clicked in reverse order, so ROTATE, JUMP and STEP follow the three
    // lines written by the shortcuts.
    Click("SpeedButton3");
    Click("SpeedButton2");
    Click("SpeedButton1");
    EXPECT_EQ(Lines(), (QStringList{"[", "", "STEP", "JUMP", "ROTATE", "ROTATE", "JUMP", "STEP", "", "]"}));

    // In manual mode the quick buttons move the actor and leave the program alone.
    Click("ToolButton5");
    // The program is kept so that the manual-mode click can be shown to leave it untouched.
    const QStringList program = Lines();
    Click("SpeedButton1");
    EXPECT_EQ(Lines(), program);
    // The manual step moved the walker instead of writing a line, which puts it at X 1.
    EXPECT_EQ(session.field.GetWalker().X, 1);
    // ToolButton6 leaves manual mode. The jump button then writes one more line and moves nothing,
    // so X stays 1.
    Click("ToolButton6");
    Click("SpeedButton2");
    EXPECT_EQ(Lines().size(), program.size() + 1);
    EXPECT_EQ(session.field.GetWalker().X, 1);
}

TEST_F(EditingTest, RepeatAsksForACountAndWritesItInDecimal) {
    struct Case {
        QString answer;
        const char* line;
    } cases[] = {{"  7", "REPEAT 7 TIMES"}, {"$10", "REPEAT 16 TIMES"}, {"-2", "REPEAT -2 TIMES"}};
    for (const Case& c : cases) {
        // ProgramNou1 resets the text to the empty brackets, so every case starts from the same
        // four lines.
        Trigger("ProgramNou1");
        pupil.Types(c.answer);
        Trigger("RepetaNori1");
        EXPECT_EQ(Lines(), (QStringList{"[", "", c.line, "", "END REPEAT", "", "]"})) << c.answer.toStdString();
        // The caret ends on block 5, the blank line after END REPEAT, and not inside the body.
        EXPECT_EQ(CaretBlock(), 5);
    }
    EXPECT_EQ(pupil.boxes, pupil.questions);  // no error, only the questions before a new program
}

TEST_F(EditingTest, RepeatPromptShowsItsTitleTextAndDefault) {
    // The handler is queued before the trigger that opens the modal prompt. It checks the prompt's
    // texts and accepts the default unchanged.
    pupil.Then([](QWidget* window) {
        auto* prompt = qobject_cast<QInputDialog*>(window);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Repeat <N> times"));
        EXPECT_EQ(prompt->labelText(), QStringLiteral("Introduceti valoarea lui <N>: "));
        EXPECT_EQ(prompt->textValue(), QStringLiteral("0"));
        EXPECT_EQ(prompt->findChild<QLineEdit*>()->maxLength(), 255);
        prompt->accept();
    });
    Trigger("RepetaNori1");
    EXPECT_TRUE(pupil.Done());
    // Accepting the default "0" writes a zero count.
    EXPECT_EQ(Lines()[2], QStringLiteral("REPEAT 0 TIMES"));
}

TEST_F(EditingTest, RepeatAnswerThatIsNoWholeNumberIsReportedAndInsertsNothing) {
    for (const QString& answer : {QStringLiteral("abc"), QStringLiteral("")}) {
        pupil.Types(answer);
        Trigger("RepetaNori1");
        // An answer that is not a whole number is refused with a message, and the empty brackets
        // stay as they were. Here an empty answer does not bring the prompt back.
        EXPECT_EQ(Lines(), (QStringList{"[", "", "", "]"}));
    }
    // The messages are collected in answer order and quote the text exactly as typed, the empty
    // one included.
    EXPECT_EQ(pupil.boxes,
              (QStringList{"'abc' is not a valid integer value", "'' is not a valid integer value"}));
}

TEST_F(EditingTest, ProcedureGoesToTheTopAndTheCaretIntoItsBody) {
    // The caret is put on the closing bracket's line, but the procedure still goes above the
    // opening bracket.
    PutCaret(3, 1);  // after the closing bracket
    pupil.Types(QStringLiteral(""));  // an empty answer brings the question back
    pupil.Types(QStringLiteral("Square"));
    Trigger("ProceduraNume1");
    EXPECT_TRUE(pupil.Done());
    // Three lines are added at the top, and the program's own lines move down to blocks 3 to 6.
    EXPECT_EQ(Lines(), (QStringList{"PROCEDURE Square", "", "END PROCEDURE", "[", "", "", "]"}));
    EXPECT_EQ(CaretBlock(), 1);
    // STEP lands at block 1, between the PROCEDURE line and the blank, which confirms that the
    // caret was placed inside the body.
    Trigger("Pas1");
    EXPECT_EQ(Lines().mid(0, 4), (QStringList{"PROCEDURE Square", "STEP", "", "END PROCEDURE"}));

    pupil.Types(QStringLiteral("   "));  // blanks alone are a name
    Trigger("ProceduraNume1");
    // The name is not trimmed, so the keyword's own blank is followed by the three typed blanks,
    // four in all.
    EXPECT_EQ(Lines().mid(0, 3), (QStringList{"PROCEDURE    ", "", "END PROCEDURE"}));
}

TEST_F(EditingTest, ProcedureCallAsksUntilItHasAName) {
    // The handler empties the text and accepts, giving an empty name. That makes the prompt appear
    // again, and the queued "Square" answers it before EXECUTE is written.
    pupil.Then([](QWidget* window) {
        auto* prompt = qobject_cast<QInputDialog*>(window);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Execute <Procedure>"));
        EXPECT_EQ(prompt->labelText(), QStringLiteral("Introduceti Numele Procedurii"));
        prompt->setTextValue(QString());
        prompt->accept();
    });
    pupil.Types(QStringLiteral("Square"));
    Trigger("ExecutaNumeProcedura1");
    EXPECT_EQ(Lines(), (QStringList{"[", "", "EXECUTE Square", "", "]"}));
}

// Cancel abandons the command: the prompt is asked once, and nothing is inserted, not even
// after an empty answer that brought a name prompt back.
TEST_F(EditingTest, CancelInAnyPromptInsertsNothing) {
    const char* const items[] = {"RepetaNori1", "ProceduraNume1", "ExecutaNumeProcedura1"};
    for (const char* item : items) {
        // The two name prompts first get an empty answer, which brings them back, so the cancel
        // comes on the second showing. The repeat prompt is cancelled at once.
        if (std::string(item) != "RepetaNori1") pupil.Types(QStringLiteral(""));
        pupil.Types(QString());
        Trigger(item);
        EXPECT_TRUE(pupil.Done()) << item;
        EXPECT_EQ(Lines(), (QStringList{"[", "", "", "]"})) << item;
        // After a cancel the caret stays on block 2, where it started.
        EXPECT_EQ(CaretBlock(), 2) << item;
    }
    EXPECT_TRUE(pupil.boxes.isEmpty());
}

TEST_F(EditingTest, WhileAndIfElseTakeTheirConditionFromTheDialog) {
    pupil.PicksCondition(-1);  // closed at once: the first entry
    Trigger("CitConditie1");
    // The first entry, EDGE, gives the WHILE line, a blank body, END WHILE and a blank line after
    // it.
    EXPECT_EQ(Lines(), (QStringList{"[", "", "WHILE EDGE", "", "END WHILE", "", "]"}));
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->text(), QStringLiteral("WHILE"));

    Trigger("ProgramNou1");
    // Entry 1 of the list is "NOT EDGE".
    pupil.PicksCondition(1);
    Trigger("DacaConditieAltfel1");
    // Four lines, the last one empty, and no closing line.
    EXPECT_EQ(Lines(), (QStringList{"[", "", "IF NOT EDGE THEN", "", "ELSE", "", "", "]"}));
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->text(), QStringLiteral("IF"));
    // The caret ends on block 6, the empty last line of the template, just above the bracket.
    EXPECT_EQ(CaretBlock(), 6);
}

TEST_F(EditingTest, ABlockGoesAboveAWrappedLineWithoutSplittingIt) {
    const QString longLine = QStringLiteral("STEP ") + QString(200, QLatin1Char('X'));
    Type({"[", longLine, "]"});
    // The 205-character line wraps in the editor, and the caret sits at column 150 in the middle
    // of it. The REPEAT block goes above the whole line, and the caret ends on the long line, now
    // block 4.
    PutCaret(1, 150);
    pupil.Types(QStringLiteral("2"));
    Trigger("RepetaNori1");
    EXPECT_EQ(Lines(), (QStringList{"[", "REPEAT 2 TIMES", "", "END REPEAT", longLine, "]"}));
    EXPECT_EQ(CaretBlock(), 4);
}

TEST_F(EditingTest, TemplatesUseTheLanguageAppliedNow) {
    // Gives the step and no repeat keywords (applied as a start applies any file).
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), "[General]\r\nName=R\r\n[Data]\r\nFStep=PAS\r\n");
    // Language 1 is read from the Romana.lng file just written, so the templates pick up its words
    // at once.
    form->ApplyLanguage(1);
    Trigger("Pas1");
    pupil.Types(QStringLiteral("3"));
    // With both repeat keywords empty, "REPEAT 3 TIMES" becomes " 3 " and the closing line becomes
    // a single blank.
    Trigger("RepetaNori1");
    // An empty keyword leaves the blank that follows it.
    EXPECT_EQ(Lines(), (QStringList{"[", "", "PAS", " 3 ", "", " ", "", "]"}));
}

// The condition dialog on its own terms.

TEST_F(EditingTest, ConditionDialogIsLaidOutAndLabelledByTheLanguage) {
    // The dialog has a fixed 222 by 73 size and its title bar offers neither a system menu nor a
    // close button.
    EXPECT_EQ(condition->size(), QSize(222, 73));
    const Qt::WindowFlags flags = condition->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(condition->windowTitle(), QStringLiteral("Choose a condition"));
    EXPECT_EQ(Control<QLabel>(*condition, "Label1")->text(), QStringLiteral("Conditions:"));
    // Button1's text is the OK key of language 0, read straight from the language folder and
    // decoded as Latin-1. The next check shows it is not the designed "O.k.".
    EXPECT_EQ(Control<QPushButton>(*condition, "Button1")->text(), FromBytes(ReadLanguage(appFolder.toStdString(), 0)[DataKey::OK], Latin1()));
    EXPECT_NE(Control<QPushButton>(*condition, "Button1")->text(), QStringLiteral("O.k."));
    // The layout adds up as follows. The list starts at x 64 and is 153 wide, ending at 217, the
    // label's width. The button starts at y 48 and is 25 high, reaching 73, the dialog's height.
    EXPECT_EQ(Control<QLabel>(*condition, "Label1")->geometry(), QRect(0, 0, 217, 22));
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->pos(), QPoint(0, 20));
    EXPECT_EQ(Control<QComboBox>(*condition, "ComboBox1")->geometry().topLeft(), QPoint(64, 20));
    EXPECT_EQ(Control<QComboBox>(*condition, "ComboBox1")->width(), 153);
    EXPECT_EQ(Control<QPushButton>(*condition, "Button1")->geometry(), QRect(0, 48, 221, 25));
    EXPECT_FALSE(Control<QPushButton>(*condition, "Button1")->isDefault());
}

TEST_F(EditingTest, EachListItemIsHandedBackExactly) {
    const QStringList entries = {"EDGE", "NOT EDGE", "LINE", "NOT LINE"};
    // For each index a fresh program is started, and the handler checks the four entries, picks
    // entry i and clicks the button.
    for (int i = 0; i < 4; ++i) {
        Trigger("ProgramNou1");
        pupil.Then([&entries, i](QWidget* window) {
            auto* dialog = qobject_cast<ConditionDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            QStringList items;
            for (int j = 0; j < Control<QComboBox>(*dialog, "ComboBox1")->count(); ++j) items << Control<QComboBox>(*dialog, "ComboBox1")->itemText(j);
            EXPECT_EQ(items, entries);
            // Every showing starts on the first entry, whatever was chosen before.
            EXPECT_EQ(Control<QComboBox>(*dialog, "ComboBox1")->currentText(), entries[0]);
            Control<QComboBox>(*dialog, "ComboBox1")->setCurrentIndex(i);
            Control<QPushButton>(*dialog, "Button1")->click();
        });
        Trigger("CitConditie1");
        // Condition() still returns the last choice after the dialog has closed.
        EXPECT_EQ(condition->Condition(), entries[i]);
        EXPECT_EQ(Lines()[2], QStringLiteral("WHILE ") + entries[i]);
    }
}

TEST_F(EditingTest, TypingAnythingButAnEntryGivesTheFirstEntry) {
    pupil.Then([](QWidget* window) {
        auto* dialog = qobject_cast<ConditionDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        // Entry 2 is chosen first, to show that any text matching no entry goes back to the first
        // entry, not to the earlier choice.
        Control<QComboBox>(*dialog, "ComboBox1")->setCurrentIndex(2);
        QTest::keyClicks(Control<QComboBox>(*dialog, "ComboBox1")->lineEdit(), QStringLiteral("S"));
        EXPECT_EQ(Control<QComboBox>(*dialog, "ComboBox1")->currentText(), QStringLiteral("EDGE"));
        Control<QComboBox>(*dialog, "ComboBox1")->lineEdit()->setText(QStringLiteral("not line"));  // case counts
        EXPECT_EQ(Control<QComboBox>(*dialog, "ComboBox1")->currentText(), QStringLiteral("EDGE"));
        Control<QComboBox>(*dialog, "ComboBox1")->lineEdit()->setText(QStringLiteral("LINE"));
        EXPECT_EQ(Control<QComboBox>(*dialog, "ComboBox1")->currentText(), QStringLiteral("LINE"));
        Control<QPushButton>(*dialog, "Button1")->click();
    });
    Trigger("CitConditie1");
    EXPECT_EQ(Lines()[2], QStringLiteral("WHILE LINE"));
    // Typed text never adds an item, so the list still holds four entries.
    EXPECT_EQ(Control<QComboBox>(*condition, "ComboBox1")->count(), 4);
}

TEST_F(EditingTest, LabelShowsTheBlockKeywordCutToTenCharacters) {
    KeywordValues words;
    // This keyword has twelve characters. The label shows only the first ten, while the program
    // line keeps it whole.
    words.FWhile = "ATATACITTIMP";
    words.FIf = "DACA";
    words.FThen = "ATUNCI";
    words.Cond2 = "LINIE";
    words.NO_Cond = "NU";
    session.vocabulary.SetKeywordTexts(words);
    pupil.PicksCondition(1);
    Trigger("CitConditie1");
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->text(), QStringLiteral("ATATACITTI"));
    // Drawn whole before the list, which begins at x 64, in a smaller Courier.
    EXPECT_LE(Control<QLabel>(*condition, "Label2")->sizeHint().width(), 64);
    // A keyword that had to be cut is drawn in a font smaller than the designed 19 pixels.
    EXPECT_LT(Control<QLabel>(*condition, "Label2")->font().pixelSize(), 19);
    // A missing condition key leaves an empty entry, or the negation word and a blank.
    EXPECT_EQ(condition->Condition(), QStringLiteral("NU "));
    EXPECT_EQ(Lines()[2], QStringLiteral("ATATACITTIMP NU "));
    Trigger("ProgramNou1");
    // Entry 3 joins the negation word and Cond2 into "NU LINIE", and the IF line ends with the
    // then-word.
    pupil.PicksCondition(3);
    Trigger("DacaConditieAltfel1");
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->text(), QStringLiteral("DACA"));
    EXPECT_EQ(Control<QLabel>(*condition, "Label2")->font().pixelSize(), 19) << "a keyword that fits keeps the designed size";
    EXPECT_EQ(Lines()[2], QStringLiteral("DACA NU LINIE ATUNCI"));
}

// Start-up makes the dialog, hands it to the main window and labels it with the language.
TEST(ConditionDialogStartup, IsCreatedAtStartAndLabelled) {
    QTemporaryDir dir;
    StartupOptions options;
    // This test has no fixture. The windows are built by StartTarvo itself, with a pause hook that
    // does nothing and a temporary language folder.
    options.pause = [](int) {};
    options.appFolder = WriteLanguageFolder(dir);
    Session session;
    const TarvoWindows windows = StartTarvo(session, options);
    auto* dialog = qobject_cast<ConditionDialog*>(windows.condition.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose a condition"));
    // Until the dialog is first used, Condition() is empty and the dialog stays hidden.
    EXPECT_TRUE(dialog->Condition().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    // It is the dialog the main window opens for a while block.
    QWidget* shown = nullptr;
    // The handler records whichever ConditionDialog the menu item opens and closes it with its
    // button. The pointer comparison then shows it is the very object that start-up made.
    AnswerNextModal<ConditionDialog>([&shown](ConditionDialog* opened) {
        shown = opened;
        Control<QPushButton>(*opened, "Button1")->click();
    });
    MenuItem(*windows.main, "CitConditie1")->trigger();
    EXPECT_EQ(shown, dialog);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A pupil who regrets a template takes all of it back with one Ctrl+Z, and gets it again with
// one Ctrl+Y.
TEST_F(EditingTest, ATemplateIsOneUndoStep) {
    // Two templates are inserted. Each Ctrl+Z removes one whole template, the procedure first, and
    // two Ctrl+Y bring back the full text.
    pupil.Types(QStringLiteral("3"));
    Trigger("RepetaNori1");
    pupil.Types(QStringLiteral("Square"));
    Trigger("ProceduraNume1");
    const QStringList all = Lines();
    QPlainTextEdit* editor = Editor();
    // The editor is given focus so that the undo and redo keys reach it.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"[", "", "REPEAT 3 TIMES", "", "END REPEAT", "", "]"}));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"[", "", "", "]"}));
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), all);
}

}  // namespace
}  // namespace tarvo::testing

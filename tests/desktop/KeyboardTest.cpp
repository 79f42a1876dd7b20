// The main window and the condition dialog by keys alone: the way Tab walks the window, the
// keys of the condition dialog, manual mode and the quick buttons, and the marked lines'
// second sign, which is not colour.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/desktop/EditingFixture.h"

// Names read as names when a comparison fails.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& texts, std::ostream* out) { *out << texts.join(QStringLiteral(", ")).toStdString(); }

namespace tarvo::testing {
namespace {

class KeyboardTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
    }

    QWidget* Focused() const { return form->focusWidget(); }
    QString FocusedName() const { return Focused() ? Focused()->objectName() : QString(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    // The names of the controls that Tab (or Shift+Tab) visits from the one with the keyboard.
    QStringList Walk(int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            Press(Qt::Key_Tab, modifiers);
            visited << FocusedName();
        }
        return visited;
    }
};

// Reading order: the tool bar from top to bottom, the quick buttons, the editor, the field,
// and round again. In the editor Tab writes blanks; Ctrl+Tab goes on, Shift+Tab goes back.
TEST_F(KeyboardTest, TabWalksTheWindowInReadingOrder) {
    Control(*form, "ToolButton4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(11), (QStringList{"ToolButton5", "ToolButton6", "ToolButton2", "ToolButton3", "ToolButton1",
                                     "ToolButton7", "ToolButton8", "SpeedButton1", "SpeedButton2", "SpeedButton3", "Memo1"}));
    const QStringList program = Lines();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("Memo1"));
    EXPECT_EQ(Lines()[2], QStringLiteral("  ")) << "Tab in the editor indents";
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("Image1"));
    EXPECT_EQ(Walk(1), QStringList{"ToolButton4"});
    // Backwards the same way, into and out of the editor.
    Control(*form, "Image1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(2, Qt::ShiftModifier), (QStringList{"Memo1", "SpeedButton3"}));
    Control(*form, "SpeedButton1")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("SpeedButton3"));
    // A click on the field leaves the keyboard in the editor.
    Editor()->setFocus();
    QTest::mouseClick(Control(*form, "Image1"), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(FocusedName(), QStringLiteral("Memo1"));
}

// The control reached by keys has a frame round it; a click takes the frame away, so that the
// window used with the mouse looks as designed. The editor shows the keyboard by its caret.
TEST_F(KeyboardTest, TheControlReachedByKeysIsFramed) {
    const auto frameShown = [this](const char* name) {
        QWidget* control = Control(*form, name);
        const QImage shown = form->grab().toImage();
        const QPoint corner = control->mapTo(form.get(), QPoint(0, 0));
        // Just outside the control's top left corner, and beside the middle of its left side.
        return shown.pixel(corner - QPoint(3, 3)) == qRgb(0, 0, 0) &&
               shown.pixel(corner + QPoint(-1, control->height() / 2)) == qRgb(255, 255, 255);
    };
    EXPECT_FALSE(frameShown("Memo1"));
    EXPECT_FALSE(frameShown("SpeedButton1"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // from the editor back to the rotate button
    EXPECT_TRUE(frameShown("SpeedButton3"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("Image1"));
    EXPECT_TRUE(frameShown("Image1"));
    EXPECT_FALSE(frameShown("SpeedButton3"));
    QTest::mouseClick(Control(*form, "SpeedButton2"), Qt::LeftButton);
    EXPECT_FALSE(frameShown("Image1"));
}

// Return takes the condition shown, from the list's text field as from anywhere in the
// dialog; Escape cancels and nothing is inserted.
TEST_F(KeyboardTest, ConditionDialogTakesReturnAndCancelsOnEscape) {
    pupil.Then([](QWidget* window) {
        auto* box = Control<QComboBox>(*window, "ComboBox1");
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    });
    Trigger("CitConditie1");
    ASSERT_TRUE(pupil.Done());
    EXPECT_EQ(Lines(), (QStringList{"[", "", "WHILE LINE", "", "END WHILE", "", "]"}));

    pupil.Then([](QWidget* window) {
        QTest::keyClick(Control<QPushButton>(*window, "Button1"), Qt::Key_Enter);
    });
    Trigger("DacaConditieAltfel1");
    ASSERT_TRUE(pupil.Done());
    EXPECT_EQ(Lines()[5], QStringLiteral("IF EDGE THEN"));

    const QStringList before = Lines();
    for (const char* item : {"CitConditie1", "DacaConditieAltfel1"}) {
        pupil.Then([](QWidget* window) { QTest::keyClick(Control<QComboBox>(*window, "ComboBox1"), Qt::Key_Escape); });
        Trigger(item);
        ASSERT_TRUE(pupil.Done());
        EXPECT_FALSE(condition->isVisible());
        EXPECT_EQ(Lines(), before) << item << ": a cancelled dialog inserts nothing";
    }
}

// F8 switches manual mode on and off (the Options menu says so, ticked while it is on); the
// keyboard goes from the editor to the quick buttons, where Space moves Tarvo.
TEST_F(KeyboardTest, ManualModeByKeyAndTheQuickButtonsBySpace) {
    QAction* item = MenuItem(*form, "ExecutareManuala1");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(MenuItem(*form, "ControlulTextului1")->shortcut(), QKeySequence(Qt::Key_F9));
    Editor()->setFocus();
    const QStringList program = Lines();
    Press(Qt::Key_F8);
    EXPECT_TRUE(session.run.ManualMode);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton5")->isChecked());
    EXPECT_EQ(FocusedName(), QStringLiteral("SpeedButton1"));
    Press(Qt::Key_Space);  // step to (1, 0)
    Walk(2);               // to the rotate button
    Press(Qt::Key_Space);  // face south
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Space);  // jump to (1, 1)
    const Walker& walker = session.field.GetWalker();
    EXPECT_EQ(walker.X, 1);
    EXPECT_EQ(walker.Y, 1);
    EXPECT_EQ(walker.Heading, South);
    EXPECT_TRUE(session.field.Marked(1, 0));
    EXPECT_EQ(Lines(), program);

    Press(Qt::Key_F8);
    EXPECT_FALSE(session.run.ManualMode);
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton6")->isChecked());
    Press(Qt::Key_Space);  // on the jump button again: now it writes its command
    EXPECT_EQ(session.field.GetWalker().Y, 1);
    EXPECT_TRUE(Lines().contains(QStringLiteral("JUMP")));
}


// In manual mode the arrows draw on the field that has the keyboard: Tarvo turns clockwise to
// face the arrow's way and steps (Shift: jumps); outside manual mode they move nothing.
TEST_F(KeyboardTest, ArrowsOnTheFieldMoveTarvoInManualMode) {
    QWidget* field = form->findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(session.field.GetWalker().Y, 0);  // automatic mode: no move

    Press(Qt::Key_F8);
    field->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int x, y, heading;
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 0, East},  // already facing east: a step
        {Qt::Key_Down, Qt::NoModifier, 1, 1, South},  // one turn
        {Qt::Key_Right, Qt::NoModifier, 2, 1, East},  // three turns
        {Qt::Key_Down, Qt::ShiftModifier, 2, 2, South},  // a jump
        {Qt::Key_Up, Qt::NoModifier, 2, 1, North},
    };
    for (const auto& move : moves) {
        QTest::keyClick(field, move.key, move.modifiers);
        const Walker& walker = session.field.GetWalker();
        EXPECT_EQ(walker.X, move.x) << move.key;
        EXPECT_EQ(walker.Y, move.y) << move.key;
        EXPECT_EQ(walker.Heading, move.heading) << move.key;
    }
    EXPECT_TRUE(session.field.Marked(1, 0));
    EXPECT_TRUE(session.field.Marked(2, 1));
    EXPECT_EQ(form->focusWidget(), field);
}

// What a line's top edge shows, read across the editor's text area: black all along, black
// in dashes, or no black at all.
enum class Edge { Unbroken, Dashed, None };

Edge TopEdge(QPlainTextEdit& editor, int line) {
    const QImage shown = editor.grab().toImage();
    const QRect piece = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(line)));
    const QPoint at = editor.viewport()->mapTo(&editor, QPoint(0, piece.top()));
    int black = 0;
    const int width = editor.viewport()->width();
    for (int x = 0; x < width; ++x) black += shown.pixel(at.x() + x, at.y()) == qRgb(0, 0, 0);
    if (black == width) return Edge::Unbroken;
    return black > width / 4 ? Edge::Dashed : Edge::None;
}

// Besides its colour, the running line has an unbroken frame and the failing line a dashed
// one, drawn from the run and the check themselves; unmarked lines have none.
TEST_F(KeyboardTest, MarkedLinesHaveAFrameBesidesTheirColour) {
    Type({"[", "STEP", "ROTATE", "]"});
    EXPECT_EQ(TopEdge(*Editor(), 1), Edge::None);
    session.run.Speed = 10;
    std::vector<Edge> running;
    form->UsePauseClock([&](int) { running.push_back(TopEdge(*Editor(), 1)); });
    Trigger("ExecutareProgram1");
    ASSERT_FALSE(running.empty());
    EXPECT_EQ(running.front(), Edge::Unbroken) << "the line of the step, while it runs";
    EXPECT_EQ(TopEdge(*Editor(), 1), Edge::None) << "gone with the run";

    Type({"[", "STEP", "FOO", "]"});
    Trigger("ControlulTextului1");
    EXPECT_EQ(pupil.boxes.size(), 2);
    EXPECT_EQ(TopEdge(*Editor(), 2), Edge::Dashed);
    EXPECT_EQ(TopEdge(*Editor(), 1), Edge::None);
}

// Reached by Tab, a control is marked by the frame round it alone: the window style paints the
// control itself as it did before the keyboard came to it, with no blue edge, no pale box round
// its picture and no default button's edge of its own. A tool button, a quick button and the
// condition dialog's button, each Tabbed to from the control before it.
TEST_F(KeyboardTest, AControlReachedByTabShowsTheFrameAlone) {
    condition->show();
    struct Case {
        QWidget* window;
        const char* before;
        const char* control;
    };
    for (const Case& row : {Case{form.get(), "ToolButton5", "ToolButton6"}, Case{form.get(), "SpeedButton1", "SpeedButton2"},
                            Case{condition.get(), "ComboBox1", "Button1"}}) {
        SCOPED_TRACE(row.control);
        QApplication::setActiveWindow(row.window);
        QWidget* control = Control(*row.window, row.control);
        const QImage plain = control->grab().toImage();
        Control(*row.window, row.before)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        const auto* frame = row.window->findChild<QWidget*>(QStringLiteral("FocusMark"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(frame && frame->isVisible()) << "the frame marks the control";
        EXPECT_TRUE(frame->geometry().contains(QRect(control->mapTo(row.window, QPoint(0, 0)), control->size())));
        EXPECT_EQ(control->grab().toImage(), plain) << "the control itself is painted as without the keyboard";
    }
}

}  // namespace
}  // namespace tarvo::testing

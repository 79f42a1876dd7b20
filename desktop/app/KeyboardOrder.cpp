#include "desktop/app/KeyboardOrder.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "desktop/editor/ProgramTextEdit.h"
#include "desktop/field/FieldWidgets.h"

namespace tarvo {

namespace {
bool TakesTab(const QWidget& control) {
    return (control.focusPolicy() & Qt::TabFocus) && control.isVisibleTo(control.window()) && control.isEnabled();
}

// The next or the previous control that Tab would go to.
QWidget* Neighbour(QWidget& from, bool forwards) {
    QWidget* control = &from;
    do {
        control = forwards ? control->nextInFocusChain() : control->previousInFocusChain();
    } while (control != &from && !(control->window() == from.window() && TakesTab(*control)));
    return control;
}

class LeaveByKeys : public QObject {
public:
    explicit LeaveByKeys(QPlainTextEdit& editor) : QObject(&editor), editor_(editor) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Shift+Tab comes as Backtab from most keyboards, as Tab with Shift from some.
        const bool backwards = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
        const bool forwards = key->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier;
        if (!backwards && !forwards) return false;
        QWidget* next = Neighbour(editor_, forwards);
        if (next != &editor_) next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QPlainTextEdit& editor_;
};
}  // namespace

void OrderForKeyboard(QWidget& clientArea) {
    // The field's widget has no meta-object of its own to be found by.
    for (QWidget* control : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<FieldImage*>(control)) control->setFocusPolicy(Qt::TabFocus);
    // The window's controls were made in reading order, each panel's after the panel: the
    // chain is laid out in that order, whatever the toolkit did with them meanwhile.
    QWidget* previous = nullptr;
    for (QWidget* control : clientArea.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
    if (auto* editor = clientArea.findChild<ProgramTextEdit*>()) editor->installEventFilter(new LeaveByKeys(*editor));
}

}  // namespace tarvo

#include "desktop/editor/InsertionCommands.h"

#include <optional>

#include <QInputDialog>
#include <QLineEdit>

#include "core/language/IntegerText.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/editor/ConditionDialog.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/editor/ProgramTextEdit.h"

namespace tarvo {

namespace {
constexpr int MaxAnswerLength = 255;
const char* const CountPrompt = "Introduceti valoarea lui <N>: ";
const char* const NamePrompt = "Introduceti Numele Procedurii";

// The platform's input prompt; nothing when the pupil cancels, so that the command is
// abandoned rather than carried out with a made-up answer.
std::optional<QString> Ask(QWidget& window, const QString& title, const char* prompt, const QString& answer) {
    QInputDialog dialog(&window);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(FromBytes(prompt));
    dialog.setTextValue(answer);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(MaxAnswerLength);
        edit->setValidator(new StorableTextValidator(edit));
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

// A procedure's name: asked again while it is empty, and taken exactly as typed; nothing
// when the pupil cancels.
std::optional<std::string> AskName(QWidget& window, const QString& title) {
    for (;;) {
        const std::optional<QString> name = Ask(window, title, NamePrompt, QString());
        if (!name) return std::nullopt;
        if (!name->isEmpty()) return ToBytes(*name);
    }
}
}  // namespace

InsertionCommands::InsertionCommands(QWidget& window, ProgramEditor& editor, const Vocabulary& vocabulary)
    : window_(window), editor_(editor), vocabulary_(vocabulary) {}

void InsertionCommands::InsertSimple(Insertion command) { editor_.InsertAtCaret(TemplateLines(vocabulary_, command)); }

void InsertionCommands::InsertStep() { InsertSimple(Insertion::Step); }
void InsertionCommands::InsertJump() { InsertSimple(Insertion::Jump); }
void InsertionCommands::InsertRotate() { InsertSimple(Insertion::Rotate); }

void InsertionCommands::InsertRepeat(const QString& title) {
    const std::optional<QString> answer = Ask(window_, title, CountPrompt, QStringLiteral("0"));
    if (!answer) return;
    std::string count;
    try {
        count = RepeatCount(ToBytes(*answer));
    } catch (const ConversionError& error) {
        return ShowFailure(&window_, error);
    }
    editor_.InsertAtCaret(TemplateLines(vocabulary_, Insertion::Repeat, count));
}

// A definition goes to the very top; the caret then waits in its body.
void InsertionCommands::InsertProcedure(const QString& title) {
    const std::optional<std::string> name = AskName(window_, title);
    if (name) editor_.InsertAtTop(TemplateLines(vocabulary_, Insertion::Procedure, *name), 1);
}

void InsertionCommands::InsertCall(const QString& title) {
    const std::optional<std::string> name = AskName(window_, title);
    if (name) editor_.InsertAtCaret(TemplateLines(vocabulary_, Insertion::Call, *name));
}

void InsertionCommands::InsertWhile() { InsertConditionBlock(Insertion::While); }
void InsertionCommands::InsertIfElse() { InsertConditionBlock(Insertion::IfElse); }

// The condition dialog cannot be cancelled: it always hands back one of the conditions.
void InsertionCommands::InsertConditionBlock(Insertion command) {
    if (!conditions_) return;
    const QString condition = conditions_->Choose(FromBytes(ConditionLabelFor(vocabulary_, command)));
    editor_.InsertAtCaret(TemplateLines(vocabulary_, command, ToBytes(condition)));
}

}  // namespace tarvo

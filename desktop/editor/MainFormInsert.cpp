// Command insertion: the Commands menu and, in automatic mode, the quick buttons write their
// templates into the program in the words of the applied language.
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>

#include "desktop/editor/ConditionForm.h"
#include "desktop/editor/MainForm.h"
#include "desktop/common/MessageBoxes.h"
#include "core/program/Templates.h"
#include "core/language/IntegerText.h"

namespace tarvo {

namespace {
constexpr int MaxAnswerLength = 255;
const char* const CountPrompt = "Introduceti valoarea lui <N>: ";
const char* const NamePrompt = "Introduceti Numele Procedurii";

// The platform's input prompt; Cancel gives the default answer.
QString Ask(QWidget* parent, const QString& title, const char* prompt, const QString& answer) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(FromBytes(prompt));
    dialog.setTextValue(answer);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(MaxAnswerLength);
        edit->selectAll();
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : answer;
}

// A procedure's name: asked again until it is not empty, and taken exactly as typed.
std::string AskName(QWidget* parent, const QString& title) {
    QString name;
    while (name.isEmpty()) name = Ask(parent, title, NamePrompt, QString());
    return ToBytes(name);
}

void InsertLines(TMainForm& form, const std::vector<std::string>& lines) { form.Editor().InsertAtCaret(lines); }

// The condition dialog cannot be cancelled: it always hands back one of the conditions.
void InsertConditionBlock(TMainForm& form, const Vocabulary& vocabulary, Insertion command) {
    auto* dialog = qobject_cast<TConditionForm*>(form.Windows.condition);
    if (!dialog) return;
    dialog->ConditionLabel = FromBytes(ConditionLabelFor(vocabulary, command));
    dialog->exec();
    InsertLines(form, TemplateLines(vocabulary, command, ToBytes(dialog->ConditionText)));
}
}  // namespace

void TMainForm::InsertStep() { InsertLines(*this, TemplateLines(session_.vocabulary, Insertion::Step)); }
void TMainForm::InsertJump() { InsertLines(*this, TemplateLines(session_.vocabulary, Insertion::Jump)); }
void TMainForm::InsertRotate() { InsertLines(*this, TemplateLines(session_.vocabulary, Insertion::Rotate)); }
void TMainForm::Pas1Click() { InsertStep(); }
void TMainForm::Salt1Click() { InsertJump(); }
void TMainForm::Rotire1Click() { InsertRotate(); }

void TMainForm::RepetaNori1Click() {
    const QString answer = Ask(this, MenuItem("RepetaNori1")->text(), CountPrompt, QStringLiteral("0"));
    std::string count;
    try {
        count = RepeatCount(ToBytes(answer));
    } catch (const ConversionError& error) {
        return ShowFailure(this, error);
    }
    InsertLines(*this, TemplateLines(session_.vocabulary, Insertion::Repeat, count));
}

// A definition goes to the very top, bottom line first; the caret then waits in its body.
void TMainForm::ProceduraNume1Click() {
    const std::string name = AskName(this, MenuItem("ProceduraNume1")->text());
    editor_->InsertAtTop(TemplateLines(session_.vocabulary, Insertion::Procedure, name), 1);
}

void TMainForm::ExecutaNumeProcedura1Click() {
    const std::string name = AskName(this, MenuItem("ExecutaNumeProcedura1")->text());
    InsertLines(*this, TemplateLines(session_.vocabulary, Insertion::Call, name));
}

void TMainForm::CitConditie1Click() { InsertConditionBlock(*this, session_.vocabulary, Insertion::While); }
void TMainForm::DacaConditieAltfel1Click() { InsertConditionBlock(*this, session_.vocabulary, Insertion::IfElse); }

}  // namespace tarvo

/*
 * Builds the Commands menu entries and carries out each command insertion, writing a template from
 * TemplateLines into the editor in the applied vocabulary's words. Step, jump and rotate go
 * straight in at the caret. Repeat, procedure and call first ask through a text prompt. While and
 * if-else first ask through the condition dialog handed over by UseConditionDialog. Text crosses
 * between QString and bytes through the editor's code page in both directions, and a cancelled
 * prompt leaves the program untouched.
 */
#include "desktop/editor/InsertionCommands.h"

#include <optional>

#include <QAction>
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
using Kind = MenuCommand::Kind;
using K = DataKey;
// Caps how many characters the prompt's line edit accepts, for counts and names alike.
constexpr int MaxAnswerLength = 255;
const char* const CountPrompt = "Introduceti valoarea lui <N>: ";
const char* const NamePrompt = "Introduceti Numele Procedurii";

// The platform's input prompt; nothing when the pupil cancels, so that the command is
// abandoned rather than carried out with a made-up answer.
std::optional<QString> Ask(QWidget& window, const QString& title, const char* prompt, const QString& answer,
                           const CodePage& page) {
    QInputDialog dialog(&window);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(FromBytes(prompt));
    dialog.setTextValue(answer);
    // The line edit is looked up among the dialog's children. If none is found, the prompt still
    // works, only without the length cap, validator or selection.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(MaxAnswerLength);
        // The validator is parented to the edit and goes with it, so it only lets through text the
        // editor's code page can store.
        edit->setValidator(new StorableTextValidator(page, edit));
        // Selecting the default answer lets the first keystroke replace it, e.g. the "0" of a
        // repeat count.
        edit->selectAll();
    }
    // Any close other than OK, including the window's close button, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

// A procedure's name: asked again while it is empty, and taken exactly as typed; nothing
// when the pupil cancels.
std::optional<std::string> AskName(QWidget& window, const QString& title, const CodePage& page) {
    // Only a cancel or a non-empty answer ends the loop. Pressing OK on an empty field opens the
    // prompt again.
    for (;;) {
        const std::optional<QString> name = Ask(window, title, NamePrompt, QString(), page);
        if (!name) return std::nullopt;
        if (!name->isEmpty()) return ToBytes(*name, page);
    }
}
}  // namespace

// Each compound command's prompt is titled with the caption of its menu item.
std::vector<MenuCommand> InsertionCommands::MenuCommands(const char* menu) {
    // The compound items pass their action's own text as the prompt title, so the prompt carries
    // whatever caption the item shows at that moment.
    return {
        {Kind::Submenu, "ComenziSimple1", menu, "Comenzi Simple", Caption(K::BasicC)},
        {Kind::Item, "Pas1", "ComenziSimple1", "&Pas", Caption(K::Step), "Ctrl+F1", -1, [this](QAction&) { InsertStep(); }},
        {Kind::Item, "Salt1", "ComenziSimple1", "&Salt", Caption(K::Jump), "Ctrl+F2", -1, [this](QAction&) { InsertJump(); }},
        {Kind::Item, "Rotire1", "ComenziSimple1", "&Rotire", Caption(K::Rotate), "Ctrl+F3", -1,
         [this](QAction&) { InsertRotate(); }},
        {Kind::Separator, "N4", menu, nullptr, {}},
        {Kind::Submenu, "ComenziCompuse1", menu, "Comenzi Compuse", Caption(K::AdvC)},
        {Kind::Item, "RepetaNori1", "ComenziCompuse1", "Repeta <N> Ori", Caption(K::PRepeat), "Ctrl+F4", -1,
         [this](QAction& item) { InsertRepeat(item.text()); }},
        {Kind::Item, "ProceduraNume1", "ComenziCompuse1", "Procedura <Nume>", Caption(K::PProcedure), "Ctrl+F5", -1,
         [this](QAction& item) { InsertProcedure(item.text()); }},
        {Kind::Item, "ExecutaNumeProcedura1", "ComenziCompuse1", "Executa <NumeProcedura>", Caption(K::PExecute),
         "Ctrl+F6", -1, [this](QAction& item) { InsertCall(item.text()); }},
        {Kind::Item, "CitConditie1", "ComenziCompuse1", "Cit <Conditie>", Caption(K::PWhile), "Ctrl+F7", -1,
         [this](QAction&) { InsertWhile(); }},
        {Kind::Item, "DacaConditieAltfel1", "ComenziCompuse1", "Daca <Conditie> [Comanda1] Altfel [Comanda2]",
         Caption(K::PIf), "Ctrl+F8", -1, [this](QAction&) { InsertIfElse(); }},
    };
}

InsertionCommands::InsertionCommands(QWidget& window, ProgramEditor& editor, const Vocabulary& vocabulary)
    : window_(window), editor_(editor), vocabulary_(vocabulary) {}

void InsertionCommands::InsertSimple(Insertion command) { editor_.InsertAtCaret(TemplateLines(vocabulary_, command)); }

void InsertionCommands::InsertStep() { InsertSimple(Insertion::Step); }
void InsertionCommands::InsertJump() { InsertSimple(Insertion::Jump); }
void InsertionCommands::InsertRotate() { InsertSimple(Insertion::Rotate); }

void InsertionCommands::InsertRepeat(const QString& title) {
    // The answer is converted with the editor's page before RepeatCount checks it. If RepeatCount
    // throws ConversionError, the failure is shown and nothing is inserted.
    const std::optional<QString> answer = Ask(window_, title, CountPrompt, QStringLiteral("0"), editor_.Page());
    if (!answer) return;
    std::string count;
    try {
        count = RepeatCount(ToBytes(*answer, editor_.Page()));
    } catch (const ConversionError& error) {
        return ShowFailure(&window_, error);
    }
    editor_.InsertAtCaret(TemplateLines(vocabulary_, Insertion::Repeat, count));
}

// A definition goes to the very top; the caret then waits in its body.
void InsertionCommands::InsertProcedure(const QString& title) {
    const std::optional<std::string> name = AskName(window_, title, editor_.Page());
    if (name) editor_.InsertAtTop(TemplateLines(vocabulary_, Insertion::Procedure, *name), 1);
}

void InsertionCommands::InsertCall(const QString& title) {
    const std::optional<std::string> name = AskName(window_, title, editor_.Page());
    if (name) editor_.InsertAtCaret(TemplateLines(vocabulary_, Insertion::Call, *name));
}

void InsertionCommands::InsertWhile() { InsertConditionBlock(Insertion::While); }
void InsertionCommands::InsertIfElse() { InsertConditionBlock(Insertion::IfElse); }

// A cancelled condition dialog inserts nothing.
void InsertionCommands::InsertConditionBlock(Insertion command) {
    // Without a condition dialog, the command does nothing at all.
    if (!conditions_) return;
    // The dialog's label comes from the vocabulary for this command and is turned into text with
    // the editor's page. The chosen condition goes back to bytes through the same page.
    const std::optional<QString> condition =
        conditions_->Choose(FromBytes(ConditionLabelFor(vocabulary_, command), editor_.Page()), editor_.Page());
    if (condition) editor_.InsertAtCaret(TemplateLines(vocabulary_, command, ToBytes(*condition, editor_.Page())));
}

}  // namespace tarvo

// Program files: saving the editor's text to a ".trv" file and opening one into the editor,
// each through its own standard file dialog.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "desktop/editor/MainForm.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "core/program/ProgramFile.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

namespace {
const char* const LastChosen = "lastChosen";

// One dialog per command, kept for the program's life, so that each remembers the filter
// chosen last in it and opens on the full name chosen last in it.
QFileDialog* ProgramDialog(TMainForm& form, const char* name, QFileDialog::AcceptMode mode) {
    const QString key = QString::fromLatin1(name);
    if (auto* dialog = form.findChild<QFileDialog*>(key, Qt::FindDirectChildrenOnly)) return dialog;
    auto* dialog = new QFileDialog(&form);
    dialog->setObjectName(key);
    // Qt's own dialog, the same everywhere, rather than one the desktop lends.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Opening does not insist on an existing name: a name that cannot be read is reported.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({QStringLiteral("Tarvo Files (*.trv)"), QStringLiteral("All Files (*)")});
    return dialog;
}

// The full name chosen in the dialog; empty when the pupil cancels.
QString Choose(QFileDialog& dialog) {
    const QString last = dialog.property(LastChosen).toString();
    if (!last.isEmpty()) dialog.selectFile(last);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString chosen = dialog.selectedFiles().first();
    dialog.setProperty(LastChosen, chosen);
    return chosen;
}

// The name shown in the title: the full name cut to its length limit, without its folders.
QString ShortName(const QString& fullName) {
    std::string name = PathBytes(fullName.left(static_cast<qsizetype>(MaxFileNameLength)));
    StripFolder(name);
    return PathText(name);
}

// The editor's lines as the file holds them; an empty editor makes an empty file.
std::vector<std::string> ProgramLines(const ProgramEditor& editor) {
    if (editor.IsEmpty()) return {};
    return EditorLines(editor.Text());
}

// The save dialog asked before replacing the name chosen in it; a name the extension rule
// made is asked about here.
bool MayReplace(QWidget* parent, const QString& chosen, const QString& name) {
    if (name == chosen || !QFileInfo(name).isFile()) return true;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(name).fileName());
    return QMessageBox::question(parent, QCoreApplication::applicationName(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
}  // namespace

void TMainForm::SalvareFisier1Click() {
    const QString chosen = Choose(*ProgramDialog(*this, "SaveDialog1", QFileDialog::AcceptSave));
    if (chosen.isEmpty()) return;
    const QString name = PathText(WithProgramExtension(PathBytes(chosen)));
    if (!MayReplace(this, chosen, name)) return;
    try {
        WriteProgramFile(PathBytes(name), ProgramLines(*editor_));
    } catch (const ProgramFileError& error) {
        return ShowFailure(this, error);
    }
    CurrentFileName = ShortName(name);
    UpdateCaption();
}

// The file is read before anything changes: a file that cannot be taken costs the pupil
// neither the program in the editor nor the field.
void TMainForm::CitireFisier1Click() {
    const QString chosen = Choose(*ProgramDialog(*this, "OpenDialog1", QFileDialog::AcceptOpen));
    if (chosen.isEmpty()) return;
    std::vector<std::string> lines;
    try {
        lines = ReadProgramFile(PathBytes(chosen));
    } catch (const ProgramFileError& error) {
        return ShowFailure(this, error);
    }
    FormCreate();
    editor_->ShowProgram(lines);
    CurrentFileName = ShortName(chosen);
    UpdateCaption();
}

}  // namespace tarvo

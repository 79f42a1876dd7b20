#include "desktop/editor/FileCommands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "core/localisation/Language.h"
#include "core/program/ProgramFile.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

namespace {
const char* const NewFileName = "Tarv0001.trv";
const char* const LastChosen = "lastChosen";

// One dialog per command, kept for the program's life, so that each remembers the filter
// chosen last in it and opens on the full name chosen last in it.
QFileDialog* ProgramDialog(QWidget& window, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(&window);
    dialog->setObjectName(QString::fromLatin1(name));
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
bool MayReplace(QWidget& window, const QString& chosen, const QString& name) {
    if (name == chosen || !QFileInfo(name).isFile()) return true;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(name).fileName());
    return QMessageBox::question(&window, QCoreApplication::applicationName(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
}  // namespace

FileCommands::FileCommands(QWidget& window, ProgramEditor& editor)
    : window_(window), editor_(editor), fileName_(FromBytes(NewFileName)) {}

void FileCommands::ForgetFile() { fileName_ = FromBytes(NewFileName); }

bool FileCommands::Save() {
    if (!editor_.CanBeStored()) return false;
    if (!saveDialog_) saveDialog_ = ProgramDialog(window_, "SaveDialog1", QFileDialog::AcceptSave);
    const QString chosen = Choose(*saveDialog_);
    if (chosen.isEmpty()) return false;
    const QString name = PathText(WithProgramExtension(PathBytes(chosen)));
    if (!MayReplace(window_, chosen, name)) return false;
    try {
        WriteProgramFile(PathBytes(name), ProgramLines(editor_));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error);
        return false;
    }
    fileName_ = ShortName(name);
    editor_.SetModified(false);
    return true;
}

// A file that cannot be taken costs the pupil neither the program in the editor nor the field.
bool FileCommands::Open(const std::function<void()>& newProgram) {
    if (!openDialog_) openDialog_ = ProgramDialog(window_, "OpenDialog1", QFileDialog::AcceptOpen);
    const QString chosen = Choose(*openDialog_);
    if (chosen.isEmpty()) return false;
    return OpenFile(chosen, newProgram);
}

bool FileCommands::OpenFile(const QString& name, const std::function<void()>& newProgram) {
    std::vector<std::string> lines;
    try {
        lines = ReadProgramFile(PathBytes(name));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error);
        return false;
    }
    newProgram();
    editor_.ShowProgram(lines);
    fileName_ = ShortName(name);
    return true;
}

bool FileCommands::MayGiveUpProgram(const LanguageTexts& texts) {
    if (!editor_.IsModified()) return true;
    const QString question = FromBytes(texts.Text("SaveChanges")).replace(QStringLiteral("%s"), fileName_);
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    box.button(QMessageBox::Save)->setText(FromBytes(texts.Text("SaveButton")));
    box.button(QMessageBox::Discard)->setText(FromBytes(texts.Text("DiscardButton")));
    box.button(QMessageBox::Cancel)->setText(FromBytes(texts.Text("CancelButton")));
    // Return saves, so that a hurried key loses nothing; Escape and the close box cancel.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

}  // namespace tarvo

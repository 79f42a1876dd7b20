#include "desktop/editor/ProgramDocument.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "core/program/ProgramFile.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/editor/RecoveryCopy.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

namespace {
const char* const NewFileName = "Tarv0001.trv";
constexpr qsizetype MaxTitleLength = 255;

QStringList ProgramFilters(const LanguageTexts& texts) {
    return {FromBytes(texts.Text("ProgramFiles"), *texts.codePage) + QStringLiteral(" (*.trv)"),
            FromBytes(texts.Text("AllFiles"), *texts.codePage) + QStringLiteral(" (*)")};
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
    return editor.Lines();
}
}  // namespace

ProgramDocument::ProgramDocument(QWidget& window, ProgramEditor& editor, const std::string& dataFolder,
                                 std::function<void(const QString&)> showCaption)
    : window_(window),
      editor_(editor),
      showCaption_(std::move(showCaption)),
      titleText_(window.windowTitle().left(MaxTitleLength)),
      fileName_(FromBytes(NewFileName)),
      saveChooser_(window, "SaveDialog1", FileChooser::Kind::Save, ProgramFilters(texts_)),
      openChooser_(window, "OpenDialog1", FileChooser::Kind::Open, ProgramFilters(texts_)) {
    Replace(nullptr, FromBytes(NewFileName));
    // The caption shows whether there are unsaved changes, and the recovery copy follows them.
    recovery_ = std::make_unique<RecoveryCopy>(dataFolder, [this] {
        return UnsavedProgram{PathBytes(fileName_), editor_.ShownText()};
    });
    QTextDocument* program = editor_.Text().document();
    QObject::connect(program, &QTextDocument::modificationChanged, recovery_.get(), [this](bool changed) {
        if (!changed) recovery_->Remove();
        ShowCaption();
    });
    QObject::connect(program, &QTextDocument::contentsChanged, recovery_.get(), [this] {
        if (editor_.IsModified()) recovery_->ProgramChanged();
    });
}

// The recovery copy goes before the editor's text does: nothing may follow the text's last
// changes into it.
ProgramDocument::~ProgramDocument() = default;

void ProgramDocument::ShowCaption() {
    const QString changed = editor_.IsModified() ? QStringLiteral("*") : QString();
    showCaption_((titleText_ + QStringLiteral("  [") + changed + fileName_ + QLatin1Char(']')).left(MaxTitleLength));
}

bool ProgramDocument::MayGiveUp() {
    if (!editor_.IsModified()) return true;
    const QString question = FromBytes(texts_.Text("SaveChanges"), *texts_.codePage).replace(QStringLiteral("%s"), fileName_);
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    box.button(QMessageBox::Save)->setText(FromBytes(texts_.Text("SaveButton"), *texts_.codePage));
    box.button(QMessageBox::Discard)->setText(FromBytes(texts_.Text("DiscardButton"), *texts_.codePage));
    box.button(QMessageBox::Cancel)->setText(FromBytes(texts_.Text("CancelButton"), *texts_.codePage));
    // Return saves, so that a hurried key loses nothing; Escape and the close box cancel.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

bool ProgramDocument::New() {
    if (!MayGiveUp()) return false;
    Replace(nullptr, FromBytes(NewFileName));
    return true;
}

bool ProgramDocument::NewWith(const std::vector<std::string>& lines) {
    if (!MayGiveUp()) return false;
    Replace(&lines, FromBytes(NewFileName));
    return true;
}

void ProgramDocument::UseLanguage(const LanguageTexts& texts) {
    texts_ = texts;
    const QString replace = FromBytes(texts_.Text("ReplaceFile"), *texts_.codePage);
    saveChooser_.UseTexts(ProgramFilters(texts_), replace);
    openChooser_.UseTexts(ProgramFilters(texts_), replace);
}

bool ProgramDocument::Open() {
    if (!MayGiveUp()) return false;
    const QString chosen = openChooser_.Choose(filePath_);
    return !chosen.isEmpty() && Load(chosen);
}

bool ProgramDocument::OpenFile(const QString& name) { return MayGiveUp() && Load(name); }

// A file that cannot be taken costs the pupil neither the program in the editor nor the field.
bool ProgramDocument::Load(const QString& name) {
    std::vector<std::string> lines;
    try {
        lines = ReadProgramFile(PathBytes(name));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error, texts_);
        return false;
    }
    Replace(&lines, ShortName(name), name);
    return true;
}

bool ProgramDocument::Save() {
    if (filePath_.isEmpty()) return SaveAs();
    return editor_.CanBeStored() && WriteTo(filePath_);
}

// Saves under the name the pupil chooses, by the ".trv" rule.
bool ProgramDocument::SaveAs() {
    if (!editor_.CanBeStored()) return false;
    const QString name = saveChooser_.ChooseToSave(
        [](const QString& chosen, int) { return PathText(WithProgramExtension(PathBytes(chosen))); }, filePath_);
    return !name.isEmpty() && WriteTo(name);
}

bool ProgramDocument::WriteTo(const QString& name) {
    try {
        WriteProgramFile(PathBytes(name), ProgramLines(editor_));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error, texts_);
        return false;
    }
    fileName_ = ShortName(name);
    filePath_ = name;
    editor_.SetModified(false);
    ShowCaption();
    return true;
}

// One question per copy left behind. A copy taken in place of a program that is itself
// unsaved asks about that one first; when the pupil keeps it, the copy waits for a later start.
void ProgramDocument::OfferRecovery() {
    for (LeftCopy& left : recovery_->TakeLeftBehind(editor_.Page())) {
        const QString name = PathText(left.Program().fileName);
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                        FromBytes(texts_.Text("RestoreProgram"), *texts_.codePage).replace(QStringLiteral("%s"), name),
                        QMessageBox::Yes | QMessageBox::Discard, &window_);
        box.button(QMessageBox::Yes)->setText(FromBytes(texts_.Text("RestoreButton"), *texts_.codePage));
        box.button(QMessageBox::Discard)->setText(FromBytes(texts_.Text("DiscardButton"), *texts_.codePage));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() != QMessageBox::Yes) {
            left.Remove();
            continue;
        }
        if (!MayGiveUp()) continue;
        Replace(nullptr, name);
        editor_.ShowText(left.Program().text);
        editor_.SetModified(true);  // still not saved anywhere
        ShowCaption();
        // The copy now lives in this window's slot; showing the text made the program
        // unchanged for a moment, which took that slot's copy away.
        left.Remove();
        recovery_->Write();
    }
}

// The new program, or the lines given shown as the whole program, under its file name.
void ProgramDocument::Replace(const std::vector<std::string>* lines, const QString& fileName, const QString& path) {
    editor_.StartNewProgram();
    if (lines) editor_.ShowProgram(*lines);
    fileName_ = fileName;
    filePath_ = path;
    ShowCaption();
}

}  // namespace tarvo

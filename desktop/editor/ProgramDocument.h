#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "core/localisation/Language.h"
#include "desktop/common/FileChooser.h"

class QWidget;

namespace tarvo {

class ProgramEditor;
class RecoveryCopy;

// The pupil's program as a document: its file name, whether it has unsaved changes, the
// caption that tells both, and its recovery copy. New, Open (the dialog and a name given on
// the command line), Save and restoring a copy left behind all happen here.
//
// Every command that gives the program up asks first (MayGiveUp), before anything is read or
// replaced: a program with unsaved changes goes only when the pupil saves or discards it.
class ProgramDocument {
public:
    // The dialogs and boxes belong to the window; dataFolder is the user's data folder for
    // the recovery copy (empty: none is kept); showCaption puts the caption on the window.
    ProgramDocument(QWidget& window, ProgramEditor& editor, const std::string& dataFolder,
                    std::function<void(const QString&)> showCaption);
    ~ProgramDocument();
    ProgramDocument(const ProgramDocument&) = delete;
    ProgramDocument& operator=(const ProgramDocument&) = delete;

    // The words of the questions asked from now on.
    void UseLanguage(const LanguageTexts& texts);
    // The title without the file name, as the language gives it; the language writes it here.
    QString& TitleText() { return titleText_; }
    // The name shown in the title: the file's name without its folders.
    const QString& FileName() const { return fileName_; }
    // The full name of the program's file; empty until it has one.
    const QString& FilePath() const { return filePath_; }
    // Shows the caption anew: the title, a "*" while there are unsaved changes, the file name.
    void ShowCaption();

    // The one gate: false when the pupil keeps the program (Cancel, or a save that did not
    // happen), and the command that asked is then abandoned.
    bool MayGiveUp();
    // Each true when another program is now in the editor.
    bool New();
    // A new program, not yet saved, that starts with these lines (a task's starter program).
    bool NewWith(const std::vector<std::string>& lines);
    bool Open();
    // Opens the named file as Open would with that name chosen: the lesson on the command line.
    bool OpenFile(const QString& name);
    // True when the program was saved: straight back into its file when it has one, else
    // under the name the pupil chooses.
    bool Save();
    // True when the program was saved under the name the pupil chose.
    bool SaveAs();
    // For each program with unsaved changes that a run of Tarvo which did not end cleanly left
    // behind, and that no running window holds, asks whether to bring it back, and does so
    // or lets it go.
    void OfferRecovery();

private:
    bool Load(const QString& name);
    bool WriteTo(const QString& name);
    void Replace(const std::vector<std::string>* lines, const QString& fileName, const QString& path = QString());

    QWidget& window_;
    ProgramEditor& editor_;
    std::function<void(const QString&)> showCaption_;
    LanguageTexts texts_;
    QString titleText_;
    QString fileName_;
    QString filePath_;  // the full name of the program's file; empty until it has one
    FileChooser saveChooser_;
    FileChooser openChooser_;
    std::unique_ptr<RecoveryCopy> recovery_;
};

}  // namespace tarvo

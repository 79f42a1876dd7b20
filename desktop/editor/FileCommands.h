#pragma once
#include <functional>

#include <QString>

class QFileDialog;
class QWidget;

namespace tarvo {

class ProgramEditor;
struct LanguageTexts;

// The program's file: saving the editor's text to a ".trv" file and opening one into the
// editor, each through a standard file dialog of its own, and the short name the title shows.
class FileCommands {
public:
    // The dialogs and boxes belong to the window.
    FileCommands(QWidget& window, ProgramEditor& editor);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // The name shown in the title: the file's name without its folders.
    const QString& FileName() const { return fileName_; }
    // The name of a new program, whose file has not been saved yet.
    void ForgetFile();
    // The name of a program brought back from its recovery copy.
    void UseFileName(const QString& name) { fileName_ = name; }

    // Saves the program under the name the pupil chooses, by the ".trv" rule. True when the
    // program was saved and the name changed.
    bool Save();
    // Opens the program the pupil chooses. The file is read before anything changes: only when
    // it could be read is a new program set up (newProgram) and filled with its lines. True
    // when the program was opened and the name changed.
    bool Open(const std::function<void()>& newProgram);
    // Opens the named program file by the same rules and with the same messages as Open,
    // without asking for a name: the file given on the command line.
    bool OpenFile(const QString& name, const std::function<void()>& newProgram);

    // Before a command gives the program up: a program with unsaved changes is only given up
    // when the pupil saves it or chooses to discard it, asked in the words of the language
    // ("Save changes to %s?", Save, Discard, Cancel). False when the pupil cancels, or the
    // save did not happen: the command is then abandoned.
    bool MayGiveUpProgram(const LanguageTexts& texts);

private:
    QWidget& window_;
    ProgramEditor& editor_;
    QString fileName_;
    QFileDialog* saveDialog_ = nullptr;  // made at first use, then kept
    QFileDialog* openDialog_ = nullptr;
};

}  // namespace tarvo

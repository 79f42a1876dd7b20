#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "core/program/Task.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace tarvo {

class FileChooser;
struct LanguageTexts;

// What the window holds that a task is made of: the drawing since the field was last reset,
// where the last run started, where the actor stands now, and the program in the editor.
struct TaskSource {
    SegmentSet drawing;
    Walker start, end;
    std::vector<std::string> program;  // the editor's lines, in the language's code page
    std::string language;              // the applied language's file name ("English.lng")
};

// The teacher's questions about a task made from the window: its title and text, its kind,
// its limits, and whether the end point and heading belong to the target.
class SaveAsTaskDialog : public QDialog {
public:
    // Without a drawing the end point is the whole target: OK waits until it is asked for,
    // since a task that asks for nothing cannot be read.
    SaveAsTaskDialog(QWidget* parent, const LanguageTexts& texts, bool drawn);

    // The task the answers make of the source. The teacher's program is kept only in a
    // predict task, where it is the program the pupil reads.
    Task TaskOf(const TaskSource& source) const;

private:
    const LanguageTexts& texts_;
    QLineEdit* title_;
    QPlainTextEdit* text_;
    QComboBox* kind_;
    QSpinBox* maxLines_;
    QSpinBox* maxCommands_;
    QCheckBox* end_;
    QCheckBox* heading_;
};

// File > Save as Task...: the dialog, then a file name (*.tvt) chosen in a file dialog of its
// own that starts at startName, and the task written there all or nothing. A failed write
// is said in a message box.
class TaskSaver {
public:
    explicit TaskSaver(QWidget& window);
    ~TaskSaver();
    TaskSaver(const TaskSaver&) = delete;
    TaskSaver& operator=(const TaskSaver&) = delete;

    // True when the task was written.
    bool Save(const LanguageTexts& texts, const TaskSource& source, const QString& startName);

private:
    QWidget& window_;
    std::unique_ptr<FileChooser> chooser_;
};

}  // namespace tarvo

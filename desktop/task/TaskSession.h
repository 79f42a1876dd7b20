#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/language/RunControl.h"
#include "core/language/Session.h"
#include "core/localisation/Language.h"
#include "core/program/Lesson.h"
#include "core/program/Task.h"
#include "core/program/TaskCheck.h"
#include "desktop/common/FileChooser.h"
#include "desktop/task/Prediction.h"

class QWidget;

namespace tarvo {

class ProgramDocument;
class ProgramEditor;
class QtFieldView;
class TaskPanel;

// What a task needs of the main window.
struct TaskWindowParts {
    QWidget& window;
    QWidget& clientArea;
    QtFieldView& view;
    ProgramEditor& editor;
    ProgramDocument& document;
};

// The task the pupil works on, if any: opening one (its panel, its start on a new field, its
// starter program, its target drawn faintly), each run's verdict with the difference drawn,
// and the lesson it belongs to (the other task files of its folder, Previous and Next, the
// tasks solved before). With no task open the window is as designed.
class TaskSession {
public:
    // userDataFolder keeps the list of solved tasks (empty: they are remembered for this
    // session only); resized is told when the panel comes or goes; startAfresh when a task
    // has been opened, before the field is set to its start, with whether its starter program
    // came into the editor.
    TaskSession(Session& session, const TaskWindowParts& parts, std::string appFolder, const std::string& userDataFolder,
                std::function<void()> resized, std::function<void(bool)> startAfresh);
    ~TaskSession();
    TaskSession(const TaskSession&) = delete;
    TaskSession& operator=(const TaskSession&) = delete;

    bool Active() const { return task_.has_value(); }
    // The width the panel adds to the client area now, at the designed size.
    int ExtraWidth() const;
    void UseLanguage(const LanguageTexts& texts);

    // Asks for a task file and opens it; false when none was opened.
    bool Open();
    // A task file that cannot be read is reported, and what was open stays.
    bool OpenFile(const QString& path);
    // Back to the designed window; the program stays in the editor.
    void Close();

    // Whether a run may begin: a predict task waits for a prediction of at least one line, and
    // says so in the panel.
    bool MayRun();
    // The pauses at which a run is stopped: the task's command limit and one more; 0 for none.
    unsigned long StopAtPause() const;
    // A run of its own begins: it starts from the task's start on a new field.
    void RunStarts();
    // The run has ended with these lines in the editor: a run the pupil stopped says nothing,
    // one that ended (also by a crash, or stopped by the task's command limit) gets its
    // verdict, or for a predict task the prediction's agreement. The commands are counted by
    // the run's pauses, as the runner counts them.
    void RunEnded(const RunResult& result, const std::vector<std::string>& lines, std::uint64_t commands, bool limitReached);

private:
    void OpenInLesson(int index);
    void ShowTaskTexts();
    void ShowPlace();
    void ShowTarget();
    void ShowDifference(const TaskVerdict& verdict);
    bool Predicting() const { return task_ && task_->kind == TaskKind::Predict; }
    // The prediction changed: what was said of the last one goes.
    void PredictionChanged();
    void ShowPredictionWords();
    QString Words(const char* key) const;
    QString TaskText(const std::string& bytes) const;

    Session& session_;
    TaskWindowParts parts_;
    std::string appFolder_;
    std::function<void()> resized_;
    std::function<void(bool)> startAfresh_;
    LanguageTexts texts_;  // before the chooser, which takes its filters' words
    TaskPanel* panel_;
    FileChooser chooser_;
    SolvedTasks solved_;

    std::optional<Task> task_;
    const CodePage* taskPage_ = nullptr;  // the code page of the language the task is written in
    QString path_;                       // the task file's canonical path
    QStringList lesson_;                 // the lesson's task files, canonical paths in order
    int place_ = -1;                     // the task's place in the lesson
    std::optional<TaskVerdict> verdict_; // the last run's, until the next run
    Prediction prediction_;
    std::optional<PredictionAgreement> agreement_;  // the last run's, until the next run or change
    QString counts_;
};

}  // namespace tarvo

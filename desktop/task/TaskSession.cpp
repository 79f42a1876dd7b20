/*
 * Ties an open task to the window: reading a task file, showing it in the panel, drawing its
 * target over the field, and judging each run. OpenFile sets all per-task state (code page, path,
 * lesson, place, verdict, prediction) before the panel and overlay are refreshed; Close clears it.
 * The constructor wires the panel's buttons, the field's presses and keys and the editor's edits
 * to that state, and they act only while a task is open, the field's only in a predict task.
 * RunStarts and RunEnded bracket each run: the first resets field and verdict, the second judges
 * the result and records a solved task.
 */
#include "desktop/task/TaskSession.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/io/WholeFile.h"
#include "core/program/TaskCheck.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/editor/ProgramDocument.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/field/FieldWidgets.h"
#include "desktop/task/TaskPanel.h"

namespace tarvo {

namespace {
// The lesson file is a few lines; one larger than this is not read.
constexpr std::size_t MaxLessonFileSize = 64 * 1024;

QStringList TaskFilters(const LanguageTexts& texts) {
    return {FromBytes(texts.Text("TaskFiles"), *texts.codePage) + QStringLiteral(" (*.tvt)"),
            FromBytes(texts.Text("AllFiles"), *texts.codePage) + QStringLiteral(" (*)")};
}

// The file name is appended with no separator of its own; an empty folder gives an empty name,
// which is what keeps the solved list to this session only.
std::string SolvedFile(const std::string& userDataFolder) {
    return userDataFolder.empty() ? std::string() : userDataFolder + "solved-tasks";
}

// The task files of the task's folder in the lesson's order, as canonical paths.
QStringList LessonOf(const QString& taskPath) {
    const QDir folder = QFileInfo(taskPath).absoluteDir();
    std::vector<std::string> names;
    for (const QString& name : folder.entryList({QStringLiteral("*.tvt")}, QDir::Files | QDir::Readable))
        names.push_back(PathBytes(name));
    // A lesson file that cannot be read, or is larger than MaxLessonFileSize, is passed on as
    // empty text rather than failing the lesson.
    const FileContents lessonFile = ReadWholeFile(PathBytes(folder.filePath(QString::fromLatin1(LessonFileName))), MaxLessonFileSize);
    QStringList lesson;
    for (const std::string& name : LessonOrder(names, lessonFile.Ok() ? lessonFile.bytes : std::string()))
        lesson.push_back(QFileInfo(folder.filePath(PathText(name))).canonicalFilePath());
    return lesson;
}
}  // namespace

TaskSession::TaskSession(Session& session, const TaskWindowParts& parts, std::string appFolder,
                         const std::string& userDataFolder, std::function<void()> resized,
                         std::function<void(bool)> startAfresh)
    : session_(session),
      parts_(parts),
      appFolder_(std::move(appFolder)),
      resized_(std::move(resized)),
      startAfresh_(std::move(startAfresh)),
      panel_(new TaskPanel(parts.clientArea, parts.clientArea.width(), parts.clientArea.height())),
      chooser_(parts.window, "OpenTaskDialog", FileChooser::Kind::Open, TaskFilters(texts_)),
      solved_(SolvedFile(userDataFolder)) {
    // Previous and Next open the neighbouring file of the lesson; OpenInLesson ignores a place
    // outside the list, such as place_ - 1 = -1 on the first task.
    QObject::connect(&panel_->Previous(), &QPushButton::clicked, panel_, [this] { OpenInLesson(place_ - 1); });
    QObject::connect(&panel_->Next(), &QPushButton::clicked, panel_, [this] { OpenInLesson(place_ + 1); });
    QObject::connect(&panel_->ClearPrediction(), &QPushButton::clicked, panel_, [this] {
        prediction_.Clear();
        PredictionChanged();
    });
    // A press or key on the field is taken only in a predict task and only when the prediction
    // used it; returning false reports it as not handled.
    parts_.view.OnFieldPress([this](QPoint pixel) {
        if (!Predicting() || !prediction_.Click(pixel)) return false;
        PredictionChanged();
        return true;
    });
    parts_.view.OnFieldKey([this](const QKeyEvent& key) {
        if (!Predicting() || !prediction_.Key(key)) return false;
        PredictionChanged();
        return true;
    });
    // The difference belongs to the program that was run: an edit takes it away.
    QObject::connect(&parts_.editor.Text(), &QPlainTextEdit::textChanged, panel_, [this] {
        // ShowTarget redraws the overlay without the missing and extra lines that ShowDifference
        // added.
        if (task_) ShowTarget();
    });
    UseLanguage(texts_);
}

TaskSession::~TaskSession() = default;

int TaskSession::ExtraWidth() const { return task_ ? TaskPanel::Width : 0; }

QString TaskSession::Words(const char* key) const { return FromBytes(texts_.Text(key), *texts_.codePage); }

// A task's texts are decoded with the code page of the language it names, or with the interface
// language's page when it names none.
QString TaskSession::TaskText(const std::string& bytes) const { return FromBytes(bytes, taskPage_ ? *taskPage_ : *texts_.codePage); }

void TaskSession::UseLanguage(const LanguageTexts& texts) {
    texts_ = texts;
    chooser_.UseTexts(TaskFilters(texts_), FromBytes(texts_.Text("ReplaceFile"), *texts_.codePage));
    panel_->UseButtonTexts(Words("TaskPrevious"), Words("TaskNext"), Words("PredictClear"));
    if (!task_) return;
    ShowPlace();
    // The stored verdict and agreement are worded anew in the new language; counts_ keeps the text
    // it was filled in with.
    if (verdict_) panel_->ShowVerdict(FromBytes(VerdictWords(*verdict_, texts_), *texts_.codePage), counts_);
    if (agreement_) ShowPredictionWords();
}

bool TaskSession::Open() {
    const QString name = chooser_.Choose();
    // An empty name means no file was chosen, and nothing is opened.
    return !name.isEmpty() && OpenFile(name);
}

// The program in the editor is given up (the one gate asks first) only once the task has been
// read: a bad file costs the pupil nothing.
bool TaskSession::OpenFile(const QString& path) {
    TaskReading reading = ReadTaskFile(PathBytes(path));
    if (!reading.task) {
        QString why = TextWith(texts_, "CannotOpenFile", path);
        for (const std::string& problem : reading.problems) why += QStringLiteral("\n") + QString::fromStdString(problem);
        ShowError(&parts_.window, why);
        return false;
    }
    // A task with a starter program replaces the document; when NewWith returns false the open
    // task and its state stay as they were.
    if (!reading.task->program.empty() && !parts_.document.NewWith(reading.task->program)) return false;
    // Taken before task_ is set, so the window is told to resize only when the panel first
    // appears, not when one task follows another.
    const bool wasActive = Active();
    task_ = std::move(*reading.task);
    taskPage_ = nullptr;
    if (!task_->language.empty()) {
        // Only the code page of the task's language is kept; the rest of that language's texts is
        // dropped.
        const LanguageTexts own = ReadLanguageFile(ResolveLanguageFile(appFolder_, task_->language));
        taskPage_ = own.codePage;
    }
    path_ = QFileInfo(path).canonicalFilePath();
    lesson_ = LessonOf(path_);
    // indexOf gives -1 when the path is not among the lesson's files, which ShowPlace treats as no
    // place.
    place_ = static_cast<int>(lesson_.indexOf(path_));
    verdict_.reset();
    agreement_.reset();
    counts_.clear();
    prediction_.Restart(task_->start);
    // A predict task locks the editor: the program there is the one the pupil reads, and only the
    // prediction may change.
    parts_.editor.SetReadOnly(Predicting());
    panel_->ShowClearPrediction(Predicting());
    ShowTaskTexts();
    ShowPlace();
    ShowTarget();
    panel_->show();
    if (!wasActive) resized_();
    startAfresh_(!task_->program.empty());
    session_.field.ResetField(task_->start);
    return true;
}

void TaskSession::OpenInLesson(int index) {
    if (index < 0 || index >= lesson_.size()) return;
    OpenFile(lesson_.at(index));
}

void TaskSession::Close() {
    if (!task_) return;
    task_.reset();
    verdict_.reset();
    agreement_.reset();
    parts_.editor.SetReadOnly(false);
    lesson_.clear();
    place_ = -1;
    panel_->hide();
    // An empty overlay list takes both the target and any prediction off the field.
    parts_.view.ShowOverlay({});
    resized_();
}

void TaskSession::ShowTaskTexts() {
    QString text;
    // The task's lines are joined with newlines between them: ["a", "b"] gives "a\nb".
    for (const std::string& line : task_->text) text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + TaskText(line);
    panel_->ShowTask(TaskText(task_->title), text);
    // A new task shows no verdict from the task before.
    panel_->ShowVerdict(QString(), QString());
}

// A task alone in its folder is no lesson: it shows no place.
void TaskSession::ShowPlace() {
    // inLesson needs at least two files and the task found among them. With 8 files and place_ 2
    // the text gets "3" and "8", both buttons are enabled; at place_ 7 Next is disabled since 8 <
    // 8 fails.
    const bool inLesson = lesson_.size() > 1 && place_ >= 0;
    QString place;
    if (inLesson) place = FilledIn(Words("TaskOfLesson"), {QString::number(place_ + 1), QString::number(lesson_.size())}, "%d");
    panel_->ShowPlace(place, inLesson && place_ > 0, inLesson && place_ + 1 < lesson_.size());
    // The solved mark is looked up by the canonical path, the same key RunEnded adds.
    panel_->ShowSolved(Words("TaskDone"), solved_.Has(PathBytes(path_)));
}

// A predicted drawing is the pupil's to make: its target is not shown, the prediction is,
// over whatever the field holds, with the point the keyboard draws from.
void TaskSession::ShowTarget() {
    if (Predicting()) return parts_.view.ShowOverlay({{prediction_.Lines(), SegmentStyle::Prediction}}, prediction_.Cursor());
    parts_.view.ShowOverlay({{task_->target, SegmentStyle::Ghost}});
}

void TaskSession::PredictionChanged() {
    agreement_.reset();
    panel_->ShowVerdict(QString(), QString());
    ShowTarget();
}

void TaskSession::ShowPredictionWords() {
    panel_->ShowVerdict(FromBytes(PredictionWords(*agreement_, texts_), *texts_.codePage), QString());
}

bool TaskSession::MayRun() {
    // Only a predict task with an empty prediction holds a run back.
    if (!Predicting() || !prediction_.Lines().Empty()) return true;
    panel_->ShowVerdict(Words("PredictFirst"), QString());
    return false;
}

unsigned long TaskSession::StopAtPause() const {
    // No task, or a task with no command limit, gives 0, the value for no stopping.
    const std::optional<std::uint64_t> stopAfter = task_ ? TaskStopAfter(*task_) : std::nullopt;
    return stopAfter ? static_cast<unsigned long>(*stopAfter) : 0;
}

void TaskSession::ShowDifference(const TaskVerdict& verdict) {
    parts_.view.ShowOverlay({{task_->target, SegmentStyle::Ghost},
                             {verdict.missing, SegmentStyle::Missing},
                             {verdict.extra, SegmentStyle::Extra}});
}

void TaskSession::RunStarts() {
    if (!task_) return;
    verdict_.reset();
    agreement_.reset();
    counts_.clear();
    panel_->ShowVerdict(QString(), QString());
    // The field goes back to the task's start before each run, so each verdict judges that run
    // alone.
    session_.field.ResetField(task_->start);
    ShowTarget();
}

void TaskSession::RunEnded(const RunResult& result, const std::vector<std::string>& lines, std::uint64_t commands,
                           bool limitReached) {
    if (!task_ || result.outcome == Outcome::Rejected) return;
    // Rejected runs and stops by the pupil say nothing; a stop caused by the command limit is
    // judged like a run that ended.
    if (result.outcome == Outcome::Stopped && !limitReached) return;
    if (Predicting()) {
        // The prediction is compared with what the run actually drew on the field.
        agreement_ = ComparePrediction(prediction_.Lines(), session_.field.Segments());
        ShowPredictionWords();
        ShowTarget();
        if (agreement_->Matched()) {
            solved_.Add(PathBytes(path_));
            ShowPlace();
        }
        return;
    }
    // The attempt is what the run left: the field's segments, the walker, the counted program
    // lines and the commands counted by pauses.
    const TaskAttempt attempt{session_.field.Segments(), session_.field.GetWalker(), CountProgramLines(lines), commands};
    verdict_ = CheckTask(*task_, attempt);
    // counts_ is kept so that UseLanguage can show it again beside a reworded verdict.
    counts_ = FilledIn(Words("TaskCounts"), {QString::number(attempt.programLines), QString::number(attempt.commands)}, "%d");
    panel_->ShowVerdict(FromBytes(VerdictWords(*verdict_, texts_), *texts_.codePage), counts_);
    ShowDifference(*verdict_);
    // A solved task is recorded under its canonical path, and ShowPlace shows the mark at once.
    if (verdict_->Solved()) {
        solved_.Add(PathBytes(path_));
        ShowPlace();
    }
}

}  // namespace tarvo

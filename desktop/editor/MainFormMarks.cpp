// Where the program is: the running line while a run goes on, the failing line when a check
// or a run fails, the colours of the words, and undo and redo from the keyboard. None of it
// changes what a run does or says; it only shows where it happens.
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>

#include "desktop/editor/LineMarks.h"
#include "desktop/editor/MainForm.h"
#include "desktop/editor/ProgramHighlighter.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

void TMainForm::CreateEditorMarks() {
    marks_ = new LineMarks(*Memo1);
    highlighter_ = new ProgramHighlighter(Memo1->document(), session_.vocabulary);
    // Ctrl+Y redoes on every desktop, as pupils know it; where the platform's own redo keys
    // include it, the editor takes the key first and this never fires.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), Memo1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(redo, &QShortcut::activated, Memo1, &QPlainTextEdit::redo);
}

void TMainForm::UsePauseClock(std::function<void(int)> wait) { pauseClock_ = std::move(wait); }

// The mark follows the speed as it is at each command, since the speed dialog can change it
// during the run.
void TMainForm::FollowRun(DesktopHost& host) {
    marks_->ClearFailing();
    host.OnLineStarted([this](int line) { marks_->FollowRun(line, session_.run.PauseMs() > 0); });
    if (pauseClock_) host.SpendPausesWith(pauseClock_);
}

// A crash comes from the command carried out last; an error names its line when it knows it.
void TMainForm::ShowWhereRunEnded(const RunResult& result, const DesktopHost& host) {
    marks_->ClearRunning();
    switch (result.outcome) {
        case Outcome::Rejected: return ShowWhereCheckStopped(result.check);
        case Outcome::Error: return marks_->ShowFailing(result.errorLine >= 0 ? result.errorLine : host.LastLine());
        case Outcome::Crashed: return marks_->ShowFailing(host.LastLine());
        default: return;
    }
}

// A line the check could not read, or else where a "[" or "]" line is one too many or missing.
void TMainForm::ShowWhereCheckStopped(const CheckReport& report) {
    if (report.accepted) return marks_->ClearFailing();
    marks_->ShowFailing(report.stopLine >= 0 ? report.stopLine : report.countLine);
}

}  // namespace tarvo

// The run commands of the main window: Execute, Check, Stop and the speed dialog. The rules
// are the core's; this side shows the field as it changes and says how the run ended.
#include <QDialog>

#include "desktop/editor/MainForm.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

// Execute runs inside this handler and lets the window's events in between its commands, so
// every other command (an Execute too, which then runs inside this one) can act during it.
void TMainForm::ToolButton1Click() {
    DesktopHost host(editor_->Text());
    editor_->FollowRun(host, session_.run);
    if (pauseClock_) host.SpendPausesWith(pauseClock_);
    const RunResult result = Execute(session_, host, EditorLines(editor_->Text()));
    editor_->ShowWhereRunEnded(result, host);
    ReportRun(result);
}

void TMainForm::ToolButton2Click() {
    CheckReport report;
    const bool accepted = Check(session_, EditorLines(editor_->Text()), &report);
    editor_->ShowWhereCheckStopped(report);
    ShowMessage(this, FromBytes(session_.messages.Msg(accepted ? 5 : 3)));
}

void TMainForm::ToolButton3Click() { Stop(session_); }

// The end message follows the flags as the run left them: after a stop or a crash (the crash
// showed its own message) nothing more is said.
void TMainForm::ReportRun(const RunResult& result) {
    if (result.outcome == Outcome::Rejected) return ShowMessage(this, FromBytes(session_.messages.Msg(3)));
    if (result.outcome == Outcome::Error) return ShowError(this, FromBytes(result.errorText));
    if (!result.stopRequested && !result.aborted) return ShowMessage(this, FromBytes(session_.messages.Msg(1)));
    if (result.aborted && !result.stopRequested) ShowMessage(this, FromBytes(session_.messages.Msg(2)));
}

void TMainForm::ConfigurareaVitezei1Click() {
    if (auto* dialog = qobject_cast<QDialog*>(Windows.config)) dialog->exec();
}

}  // namespace tarvo

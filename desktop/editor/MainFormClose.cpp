// Closing the main window: every request asks first; a confirmed close remembers the
// language for the next start.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "desktop/editor/MainForm.h"
#include "desktop/common/MessageBoxes.h"
#include "core/localisation/IniFile.h"

namespace tarvo {

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::FormCloseQuery(bool& CanClose) {
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QCoreApplication::applicationName(), FromBytes(session_.messages.Msg(4)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    CanClose = answer == QMessageBox::Yes;
    if (!CanClose) return;
    // A run in progress would otherwise go on without its window until it ended by itself.
    Stop(session_);
    // The language is saved beside the catalogue under the program's folder, also when it
    // has not changed. If that fails the pupil is told, and the program closes all the same.
    try {
        WriteSavedLanguage(AppFolderBytes(), session_.CurrentLanguage);
    } catch (const IniWriteError& error) {
        ShowFailure(this, error);
    }
}

}  // namespace tarvo

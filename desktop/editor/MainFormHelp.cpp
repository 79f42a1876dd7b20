// The Help menu: the help window (also F1) and the about window, both shown modally.
#include <QDialog>

#include "desktop/editor/MainForm.h"

namespace tarvo {

namespace {
void ShowModal(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->exec();
}
}  // namespace

void TMainForm::Ajutor2Click() { ShowModal(Windows.help); }
void TMainForm::Despre1Click() { ShowModal(Windows.about); }

}  // namespace tarvo

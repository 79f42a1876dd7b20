#include "desktop/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tarvo {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QCoreApplication::applicationName(), text);
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

}  // namespace tarvo

#include "desktop/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/localisation/IniFile.h"
#include "core/program/ProgramFile.h"
#include "desktop/common/Text.h"

namespace tarvo {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QCoreApplication::applicationName(), text);
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

QString ErrorText(const std::exception& error) {
    const bool aboutAFile =
        dynamic_cast<const ProgramFileError*>(&error) != nullptr || dynamic_cast<const IniWriteError*>(&error) != nullptr;
    return aboutAFile ? PathText(error.what()) : FromBytes(error.what());
}

void ShowFailure(QWidget* parent, const std::exception& error) { ShowError(parent, ErrorText(error)); }

}  // namespace tarvo

/*
 * Shows the program's modal boxes under the application's name and turns exceptions into the text
 * they show. A file error's text is decoded as a system path, and any other error's text as
 * Latin-1. The variant that takes language texts picks a text key by the file error's reason and
 * puts the path in for %s.
 */
#include "desktop/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/program/ProgramFile.h"
#include "desktop/common/Text.h"

namespace tarvo {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QCoreApplication::applicationName(), text);
}

void ShowMessage(QWidget* parent, const QString& text, const QString& spoken) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setAccessibleDescription(spoken);
    box.exec();
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

// Only these two error kinds have their what() decoded as a path; IniWriteError is treated this
// way here but not in the language variant.
QString ErrorText(const std::exception& error) {
    const bool aboutAFile =
        dynamic_cast<const ProgramFileError*>(&error) != nullptr || dynamic_cast<const IniWriteError*>(&error) != nullptr;
    return aboutAFile ? PathText(error.what()) : FromBytes(error.what());
}

void ShowFailure(QWidget* parent, const std::exception& error) { ShowError(parent, ErrorText(error)); }

QString TextWith(const LanguageTexts& texts, const char* key, const QString& argument) {
    // Every "%s" is replaced, and the text's bytes are decoded in the language's code page.
    return FromBytes(texts.Text(key), *texts.codePage).replace(QStringLiteral("%s"), argument);
}

QString ErrorText(const std::exception& error, const LanguageTexts& texts) {
    const auto* fileError = dynamic_cast<const ProgramFileError*>(&error);
    // An IniWriteError, or any other error that is not a ProgramFileError, falls back to the plain
    // text.
    if (!fileError) return ErrorText(error);
    // This starting key also covers a reason value that the switch does not list.
    const char* key = "CannotOpenFile";
    switch (fileError->reason()) {
        case ProgramFileError::Reason::CannotOpen: key = "CannotOpenFile"; break;
        case ProgramFileError::Reason::TooLarge: key = "TextTooLarge"; break;
        case ProgramFileError::Reason::CannotCreate: key = "CannotCreateFile"; break;
        case ProgramFileError::Reason::CannotWrite: key = "StreamWriteError"; break;
    }
    return TextWith(texts, key, PathText(fileError->path()));
}

void ShowFailure(QWidget* parent, const std::exception& error, const LanguageTexts& texts) {
    ShowError(parent, ErrorText(error, texts));
}

}  // namespace tarvo

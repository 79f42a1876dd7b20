#pragma once
#include <exception>

#include <QString>

class QWidget;

namespace tarvo {

// The program's modal boxes, each with one OK button and the application's title: an
// information box for its own messages, an error box for errors that end a command.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

// An error's text as the pupil reads it: an error about a file names the file as the system
// spells it; any other error is single-byte text, as program and language text are.
QString ErrorText(const std::exception& error);

// The error box for a command that failed with this error.
void ShowFailure(QWidget* parent, const std::exception& error);

}  // namespace tarvo

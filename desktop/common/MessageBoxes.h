#pragma once
#include <exception>

#include <QString>

class QWidget;

namespace tarvo {

struct LanguageTexts;

// The program's modal boxes, each with one OK button and the application's title: an
// information box for its own messages, an error box for errors that end a command.
void ShowMessage(QWidget* parent, const QString& text);
// The information box whose accessible description, which a screen reader says with its
// text, adds what the text leaves unsaid.
void ShowMessage(QWidget* parent, const QString& text, const QString& spoken);
void ShowError(QWidget* parent, const QString& text);

// An error's text as the pupil reads it: an error about a file names the file as the system
// spells it; any other error is single-byte text, as program and language text are.
QString ErrorText(const std::exception& error);

// The error box for a command that failed with this error.
void ShowFailure(QWidget* parent, const std::exception& error);

// The same in the language's words where it has them (a file that cannot be opened, created
// or written, or is too large), the path put in for %s; any other error as above.
QString ErrorText(const std::exception& error, const LanguageTexts& texts);
void ShowFailure(QWidget* parent, const std::exception& error, const LanguageTexts& texts);

// An optional text of the language with %s replaced by the argument.
QString TextWith(const LanguageTexts& texts, const char* key, const QString& argument);

}  // namespace tarvo

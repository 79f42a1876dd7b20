#pragma once
#include <QString>

class QWidget;

namespace tarvo {

// The program's modal boxes, each with one OK button and the application's title: an
// information box for its own messages, an error box for errors that end a command.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

}  // namespace tarvo

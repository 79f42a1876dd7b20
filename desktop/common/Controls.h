#pragma once
#include <QString>

class QObject;

namespace tarvo {

// A control of this window by its design name (its object name), at any depth, but never one
// of a dialog that the window happens to own: the dialogs reuse names such as "SpeedButton1"
// and "Label1". Null when the window has no such control.
QObject* FindControl(const QObject& window, const QString& name);

}  // namespace tarvo

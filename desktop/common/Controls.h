#pragma once
#include <QString>

class QObject;
class QHeaderView;

namespace tarvo {

// A control of this window by its design name (its object name), at any depth, but never one
// of a dialog that the window happens to own: the dialogs reuse names such as "SpeedButton1"
// and "Label1". Null when the window has no such control.
QObject* FindControl(const QObject& window, const QString& name);

// Widens each column of a list that is narrower than its caption, in the caption's font and
// language: a column's width is set in pixels, which a longer word or a larger font outgrows.
void WidenColumnsToCaptions(QHeaderView& header);

}  // namespace tarvo

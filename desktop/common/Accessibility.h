#pragma once
#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

namespace tarvo {

// Puts the text as the control's accessible description, and tells a screen reader that
// listens when it changed: the reader says a focused control's new description.
void Describe(QWidget& control, const QString& text);


// Gives the controls of a class (by its meta-object name, "tarvo::FieldImage") this role
// instead of a plain window's, so that a screen reader says what they are.
void GiveAccessibleRole(const char* className, QAccessible::Role role);

}  // namespace tarvo

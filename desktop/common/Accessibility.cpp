/*
 * Lets named widget classes report a chosen accessible role. GiveAccessibleRole records the role
 * in a static map and installs the factory when the first entry is added. The factory answers only
 * for mapped widget classes and returns null for every other object, so Qt's usual interfaces
 * apply to those.
 */
#include "desktop/common/Accessibility.h"

#include <map>
#include <string>

#include <QAccessibleWidget>
#include <QWidget>


namespace tarvo {

namespace {
std::map<std::string, QAccessible::Role>& Roles() {
    static std::map<std::string, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* WithOwnRole(const QString& className, QObject* object) {
    const auto found = Roles().find(className.toStdString());
    auto* widget = qobject_cast<QWidget*>(object);
    if (found == Roles().end() || !widget) return nullptr;
    return new QAccessibleWidget(widget, found->second);
}
}  // namespace

void Describe(QWidget& control, const QString& text) {
    // An unchanged text returns early, so a screen reader is not told about a change that did not
    // happen.
    if (control.accessibleDescription() == text) return;
    control.setAccessibleDescription(text);
    QAccessibleEvent changed(&control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void GiveAccessibleRole(const char* className, QAccessible::Role role) {
    if (Roles().empty()) QAccessible::installFactory(WithOwnRole);
    Roles()[className] = role;
}

}  // namespace tarvo

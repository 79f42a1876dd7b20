#include "desktop/common/Controls.h"

#include <QDialog>

namespace tarvo {

QObject* FindControl(const QObject& window, const QString& name) {
    for (QObject* child : window.children()) {
        if (qobject_cast<QDialog*>(child)) continue;
        if (child->objectName() == name) return child;
        if (QObject* found = FindControl(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace tarvo

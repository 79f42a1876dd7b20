/*
 * Searches a window's objects depth-first for a name, and widens visible header columns that are
 * narrower than their caption needs.
 */
#include "desktop/common/Controls.h"

#include <QDialog>
#include <QHeaderView>

namespace tarvo {

QObject* FindControl(const QObject& window, const QString& name) {
    for (QObject* child : window.children()) {
        // A dialog is skipped together with all of its children, so controls inside dialogs are
        // never found.
        if (qobject_cast<QDialog*>(child)) continue;
        if (child->objectName() == name) return child;
        if (QObject* found = FindControl(*child, name)) return found;
    }
    return nullptr;
}

void WidenColumnsToCaptions(QHeaderView& header) {
    for (int i = 0; i < header.count(); ++i)
        if (!header.isSectionHidden(i) && header.sectionSize(i) < header.sectionSizeHint(i))
            header.resizeSection(i, header.sectionSizeHint(i));
}

}  // namespace tarvo

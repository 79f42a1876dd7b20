#include "desktop/common/Zoom.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace tarvo {

namespace {
// The design of a control, kept on it the first time it is zoomed.
const char* const DesignGeometry = "tarvoDesignGeometry";
const char* const DesignFont = "tarvoDesignFont";
const char* const DesignIcon = "tarvoDesignIcon";
const char* const DesignIconSize = "tarvoDesignIconSize";
const char* const OwnZoom = "tarvoOwnZoom";

void Remember(QWidget& control) {
    if (control.property(DesignGeometry).isValid()) return;
    control.setProperty(DesignGeometry, control.geometry());
    control.setProperty(DesignFont, control.font());
    if (auto* button = qobject_cast<QToolButton*>(&control); button && !button->icon().isNull()) {
        button->setProperty(DesignIcon, button->icon());
        button->setProperty(DesignIconSize, button->iconSize());
    }
}

// The picture of each state the buttons use, every pixel a k x k block.
QIcon Enlarged(const QIcon& icon, const QSize& size, int k) {
    if (k == 1) return icon;
    QIcon large;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
        const QPixmap small = icon.pixmap(size, mode);
        large.addPixmap(small.scaled(small.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation), mode);
    }
    return large;
}

void Zoom(QWidget& control, int k) {
    Remember(control);
    const QRect design = control.property(DesignGeometry).toRect();
    control.setGeometry(design.x() * k, design.y() * k, design.width() * k, design.height() * k);
    QFont font = control.property(DesignFont).value<QFont>();
    if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * k);
    else font.setPointSizeF(font.pointSizeF() * k);
    control.setFont(font);
    if (auto* button = qobject_cast<QToolButton*>(&control); button && button->property(DesignIcon).isValid()) {
        const QSize size = button->property(DesignIconSize).toSize();
        button->setIcon(Enlarged(button->property(DesignIcon).value<QIcon>(), size, k));
        button->setIconSize(size * k);
    }
}
}  // namespace

void KeepOwnZoom(QWidget& control) { control.setProperty(OwnZoom, true); }

void ZoomControls(QWidget& root, int k) {
    for (QWidget* control : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->property(OwnZoom).toBool() || control->isWindow()) continue;
        Zoom(*control, k);
        if (!qobject_cast<QAbstractScrollArea*>(control)) ZoomControls(*control, k);
    }
}

}  // namespace tarvo

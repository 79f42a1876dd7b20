#include "desktop/common/WindowStyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "desktop/common/Text.h"
#include "drawing/DesignedTexts.h"
#include "drawing/FieldGeometry.h"
#include "drawing/FieldPainter.h"

// The resource initialiser has to be called from the global namespace.
static void InitWindowPictures() { Q_INIT_RESOURCE(app); }

namespace tarvo {

QFont DesignFont() { return MakeFont(WindowTextFont); }

QFont CourierFont(int pixels, bool bold) { return MakeFont(CourierNew(pixels, bold)); }

QColor ButtonFace() {
    const geometry::Rgb face = geometry::ButtonFace;
    return QColor(face.r, face.g, face.b);
}

void SetColours(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles) palette.setColor(role, colour);
    widget->setPalette(palette);
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

// The pictures of the field's own resources (the digits, the speed marks) and those of the
// application's windows lie side by side under ":/pictures/".
QImage WindowPicture(const char* name, bool transparent) {
    static const bool loaded = (InitWindowPictures(), InitPictureResources(), true);
    (void)loaded;
    if (transparent) return LoadTransparentPicture(name);
    return QImage(QStringLiteral(":/pictures/%1.bmp").arg(FromBytes(name)));
}

}  // namespace tarvo

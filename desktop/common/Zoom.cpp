#include "desktop/common/Zoom.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWidget>

#include "desktop/common/Controls.h"

namespace tarvo {

namespace {
// The design of a control, kept on it the first time it is zoomed.
const char* const DesignGeometry = "tarvoDesignGeometry";
const char* const DesignFont = "tarvoDesignFont";
const char* const DesignIcon = "tarvoDesignIcon";
const char* const DesignIconSize = "tarvoDesignIconSize";
const char* const DesignPicture = "tarvoDesignPicture";
const char* const DesignMargins = "tarvoDesignMargins";
const char* const DesignSpacing = "tarvoDesignSpacing";
const char* const DesignWindowSize = "tarvoDesignWindowSize";
const char* const DesignColumns = "tarvoDesignColumns";
const char* const DesignShares = "tarvoDesignShares";
const char* const OwnZoom = "tarvoOwnZoom";
const char* const AppliedZoom = "tarvoZoom";
// Kept on the application: hints are its windows, made afresh as they show.
const char* const DesignHintFont = "tarvoDesignHintFont";

bool ZoomedByOwner(const QWidget& control) { return control.property(OwnZoom).toBool() || control.isWindow(); }

// The layout's margins and spacing grow with the controls it places.
void RememberLayout(QWidget& control) {
    QLayout* layout = control.layout();
    if (!layout || layout->property(DesignMargins).isValid()) return;
    const QMargins m = layout->contentsMargins();
    layout->setProperty(DesignMargins, QRect(m.left(), m.top(), m.right(), m.bottom()));
    layout->setProperty(DesignSpacing, layout->spacing());
}

void Remember(QWidget& control) {
    RememberLayout(control);
    if (control.property(DesignGeometry).isValid()) return;
    control.setProperty(DesignGeometry, control.geometry());
    control.setProperty(DesignFont, control.font());
    if (auto* button = qobject_cast<QToolButton*>(&control); button && !button->icon().isNull()) {
        button->setProperty(DesignIcon, button->icon());
        button->setProperty(DesignIconSize, button->iconSize());
    }
    if (auto* label = qobject_cast<QLabel*>(&control); label && !label->pixmap().isNull())
        label->setProperty(DesignPicture, label->pixmap());
    if (auto* list = qobject_cast<QTreeView*>(&control)) {
        QVariantList columns;
        for (int i = 0; i < list->header()->count(); ++i) columns << list->header()->sectionSize(i);
        list->setProperty(DesignColumns, columns);
    }
    if (auto* split = qobject_cast<QSplitter*>(&control)) {
        QVariantList shares;
        for (int size : split->sizes()) shares << size;
        split->setProperty(DesignShares, shares);
    }
}

// The design of every control is taken before any is changed: a control that has no font of
// its own shows its parent's, and would otherwise take an already enlarged one for its design.
void RememberAll(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ZoomedByOwner(*control)) continue;
        Remember(*control);
        if (!qobject_cast<QAbstractScrollArea*>(control)) RememberAll(*control);
    }
}

QPixmap Enlarged(const QPixmap& small, int k) {
    return k == 1 ? small : small.scaled(small.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The picture of each state the buttons use, every pixel a k x k block.
QIcon Enlarged(const QIcon& icon, const QSize& size, int k) {
    if (k == 1) return icon;
    QIcon large;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) large.addPixmap(Enlarged(icon.pixmap(size, mode), k), mode);
    return large;
}

void ZoomLayout(QWidget& control, int k) {
    QLayout* layout = control.layout();
    if (!layout || !layout->property(DesignMargins).isValid()) return;
    const QRect m = layout->property(DesignMargins).toRect();
    layout->setContentsMargins(m.x() * k, m.y() * k, m.width() * k, m.height() * k);
    const int spacing = layout->property(DesignSpacing).toInt();
    if (spacing >= 0) layout->setSpacing(spacing * k);
}

QFont Enlarged(QFont font, int k) {
    if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * k);
    else font.setPointSizeF(font.pointSizeF() * k);
    return font;
}

void Zoom(QWidget& control, int k) {
    ZoomLayout(control, k);
    const QRect design = control.property(DesignGeometry).toRect();
    control.setGeometry(design.x() * k, design.y() * k, design.width() * k, design.height() * k);
    control.setFont(Enlarged(control.property(DesignFont).value<QFont>(), k));
    if (auto* button = qobject_cast<QToolButton*>(&control); button && button->property(DesignIcon).isValid()) {
        const QSize size = button->property(DesignIconSize).toSize();
        button->setIcon(Enlarged(button->property(DesignIcon).value<QIcon>(), size, k));
        button->setIconSize(size * k);
    }
    if (auto* label = qobject_cast<QLabel*>(&control); label && label->property(DesignPicture).isValid())
        label->setPixmap(Enlarged(label->property(DesignPicture).value<QPixmap>(), k));
    // The widths of a list's columns and of a split window's parts are set in pixels, not
    // taken from the font: the file dialogs' columns and places would keep their designed
    // widths and cut their enlarged words short.
    if (auto* list = qobject_cast<QTreeView*>(&control); list && list->property(DesignColumns).isValid()) {
        const QVariantList columns = list->property(DesignColumns).toList();
        for (int i = 0; i < columns.size() && i < list->header()->count(); ++i)
            list->header()->resizeSection(i, columns[i].toInt() * k);
        WidenColumnsToCaptions(*list->header());
    }
    // A page's tab bar was as wide as its captions in the language shown when its design was
    // taken; another language's captions, and any at a larger zoom (the room around each
    // caption does not grow with the font), may need more, which the pages beside it leave.
    if (auto* tabs = qobject_cast<QTabBar*>(&control); tabs && qobject_cast<QTabWidget*>(tabs->parentWidget())) {
        const int room = tabs->parentWidget()->width() - tabs->x();
        if (tabs->width() < room) tabs->resize(std::min(std::max(tabs->width(), tabs->sizeHint().width()), room), tabs->height());
    }
}

void ZoomAll(QWidget& root, int k) {
    for (QWidget* control : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ZoomedByOwner(*control)) continue;
        Zoom(*control, k);
        if (!qobject_cast<QAbstractScrollArea*>(control)) ZoomAll(*control, k);
        // The parts of a split window, once they themselves are placed.
        if (auto* split = qobject_cast<QSplitter*>(control); split && split->property(DesignShares).isValid()) {
            QList<int> shares;
            for (const QVariant& share : split->property(DesignShares).toList()) shares << share.toInt() * k;
            split->setSizes(shares);
        }
    }
}
}  // namespace

void KeepOwnZoom(QWidget& control) { control.setProperty(OwnZoom, true); }

void ZoomControls(QWidget& root, int k) {
    RememberAll(root);
    ZoomAll(root, k);
}

void ZoomWindow(QWidget& window, int k) {
    if (window.property(DesignWindowSize).isNull()) {
        if (k == MinZoom) return;  // never zoomed: the window stays exactly as it was made
        window.setProperty(DesignWindowSize, window.size());
        RememberLayout(window);
    }
    window.setProperty(AppliedZoom, k);
    ZoomLayout(window, k);
    ZoomControls(window, k);
    // A window of a fixed design grows by the same steps; one that a layout sizes grows as well,
    // and further where its enlarged controls ask for more, since the layout alone would give
    // them only their minimum and cut a choice's words short.
    const QPoint centre = window.geometry().center();
    if (window.layout()) {
        if (k == MinZoom) return;
        // As large as its design k times (a list's columns grow that way), and larger where its
        // enlarged words ask for more, but never beyond the screen.
        QSize size = (window.property(DesignWindowSize).toSize() * k).expandedTo(window.sizeHint());
        if (const QScreen* screen = window.screen()) size = size.boundedTo(screen->availableGeometry().size());
        window.resize(size);
    } else {
        window.setFixedSize(window.property(DesignWindowSize).toSize() * k);
    }
    // A window placed on purpose keeps its middle where it was.
    if (window.testAttribute(Qt::WA_Moved)) window.move(centre - window.rect().center());
}

namespace {
// Catches each window as it is about to show, before it sizes and places itself.
class WindowZoom : public QObject {
public:
    WindowZoom(QWidget& mainWindow, std::function<int()> zoom) : QObject(&mainWindow), zoom_(std::move(zoom)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Asked for before the control shows its hint.
        if (event->type() == QEvent::ToolTip) ZoomHints(zoom_());
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Dialog && type != Qt::Window) || qobject_cast<QMainWindow*>(window))
            return false;
        ZoomWindow(*window, zoom_());
        return false;
    }

private:
    std::function<int()> zoom_;
};
}  // namespace

int ZoomOf(const QWidget& window) {
    const QVariant k = window.property(AppliedZoom);
    return k.isValid() ? k.toInt() : MinZoom;
}

void ZoomWindowsWith(QWidget& mainWindow, std::function<int()> zoom) {
    QCoreApplication::instance()->installEventFilter(new WindowZoom(mainWindow, std::move(zoom)));
}

void ZoomHints(int k) {
    QCoreApplication& application = *QCoreApplication::instance();
    if (!application.property(DesignHintFont).isValid()) {
        if (k == MinZoom) return;  // never zoomed: the hints keep the toolkit's font untouched
        application.setProperty(DesignHintFont, QToolTip::font());
    }
    const QFont font = Enlarged(application.property(DesignHintFont).value<QFont>(), k);
    if (font != QToolTip::font()) QToolTip::setFont(font);
}

}  // namespace tarvo

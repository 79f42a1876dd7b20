#include "desktop/common/FocusMark.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "desktop/common/Zoom.h"

namespace tarvo {

namespace {
const char* const FocusMarkName = "FocusMark";
constexpr int DesignFontPixels = 11;  // the windows' font at the designed size

// A control with a caret shows the keyboard by it; the menus show the item the arrows are at.
bool ShowsItsOwnMark(const QWidget& control) {
    if (qobject_cast<const QMenuBar*>(&control) || qobject_cast<const QMenu*>(&control)) return true;
    if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control)) return true;
    if (const auto* box = qobject_cast<const QComboBox*>(&control)) return box->isEditable();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&control)) return !text->isReadOnly();
    return false;
}

void FillRing(QPainter& painter, const QRect& outside, int width, const QColor& colour) {
    painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), width), colour);
    painter.fillRect(QRect(outside.left(), outside.bottom() - width + 1, outside.width(), width), colour);
    painter.fillRect(QRect(outside.left(), outside.top(), width, outside.height()), colour);
    painter.fillRect(QRect(outside.right() - width + 1, outside.top(), width, outside.height()), colour);
}

// The frame itself: a see-through child of the control's window, laid round the control and
// kept above the window's other children. It takes no clicks.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget& window) : QWidget(&window) {
        setObjectName(QString::fromLatin1(FocusMarkName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        KeepOwnZoom(*this);  // it follows the control, whatever size that has
        hide();
    }

    // As thick as the window is zoomed: the control's font tells how far.
    void Surround(const QWidget& control) {
        const int pixels = control.font().pixelSize();
        zoom_ = std::max(1, pixels > 0 ? (pixels + DesignFontPixels / 2) / DesignFontPixels : 1);
        const int thickness = 3 * zoom_;
        const QRect place(control.mapTo(parentWidget(), QPoint(0, 0)), control.size());
        const QRect outside = place.adjusted(-thickness, -thickness, thickness, thickness);
        setGeometry(outside & parentWidget()->rect());
        frameOf_ = outside.translated(-pos());
        raise();
        show();
        update();
    }

protected:
    // Black outside and white inside, so that it stands out on the grey faces and on the
    // field alike. The control itself is not painted over.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int black = 2 * zoom_;
        FillRing(painter, frameOf_, black, Qt::black);
        FillRing(painter, frameOf_.adjusted(black, black, -black, -black), zoom_, Qt::white);
    }

private:
    int zoom_ = 1;
    QRect frameOf_;
};

// Watches every key, click and change of focus in the application.
class FocusMarker : public QObject {
public:
    explicit FocusMarker(QObject* parent) : QObject(parent) {
        setObjectName(QString::fromLatin1(FocusMarkName));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::Shortcut: Use(true); break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: Use(false); break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Hide:
            case QEvent::Show:
                if (watched == marked_ || (marked_ && watched == marked_->window())) Follow(marked_);
                break;
            default: break;
        }
        return false;
    }

private:
    void Use(bool keys) {
        if (keys == keys_) return;
        keys_ = keys;
        Follow(QApplication::focusWidget());
    }

    void Follow(QWidget* control) {
        if (frame_ && (!control || frame_->parentWidget() != control->window())) frame_->hide();
        marked_ = control;
        if (!control || !keys_ || ShowsItsOwnMark(*control) || !control->isVisible()) {
            if (frame_) frame_->hide();
            return;
        }
        QWidget* window = control->window();
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) return;
        frame_ = window->findChild<FocusFrame*>(QString::fromLatin1(FocusMarkName), Qt::FindDirectChildrenOnly);
        if (!frame_) frame_ = new FocusFrame(*window);
        frame_->Surround(*control);
    }

    bool keys_ = false;
    QPointer<QWidget> marked_;
    QPointer<FocusFrame> frame_;
};
}  // namespace

void MarkKeyboardFocus() {
    if (!qApp || qApp->findChild<FocusMarker*>(QString::fromLatin1(FocusMarkName), Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new FocusMarker(qApp));
}

}  // namespace tarvo

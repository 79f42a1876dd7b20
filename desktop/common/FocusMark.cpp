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
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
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

// The controls the frame goes round: not those that mark the keyboard themselves, nor the
// lists of a popup (a combo box's open list), which follow the arrows with their own mark.
bool FramedByMark(const QWidget& control) {
    const Qt::WindowType kind = control.window()->windowType();
    return !ShowsItsOwnMark(control) && kind != Qt::Popup && kind != Qt::ToolTip;
}

// The window style draws a focus mark of its own on some controls (a blue edge round buttons
// and combo boxes, a pale box round a check box's words or a tool button's picture), and a
// dialog's focused button is its default one, edged in blue as well: beside the frame, the
// keyboard would be shown twice. The control the frame is round is painted as if it had not
// the focus and were not the default, so that the frame alone marks it; every other control,
// and every control while no frame is shown, is painted as the style always painted it.
class OneMarkStyle : public QProxyStyle {
public:
    explicit OneMarkStyle(QStyle* base) : QProxyStyle(base) {}

    void Frame(QWidget* control) {
        if (framed_ == control) return;
        if (framed_) framed_->update();
        framed_ = control;
        if (framed_) framed_->update();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && Framed(widget)) return;
        Unfocused(option, widget, [&](const QStyleOption* shown) { QProxyStyle::drawPrimitive(element, shown, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        Unfocused(option, widget, [&](const QStyleOption* shown) { QProxyStyle::drawControl(element, shown, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        Unfocused(option, widget, [&](const QStyleOption* shown) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(shown), painter, widget);
        });
    }

private:
    bool Framed(const QWidget* widget) const { return widget && widget == framed_; }

    // A copy of the option without the focus, where it is one of the kinds of the controls the
    // frame goes round; any other option is drawn as it came.
    template <typename Draw>
    void Unfocused(const QStyleOption* option, const QWidget* widget, const Draw& draw) const {
        if (!option || !Framed(widget)) return draw(option);
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton copy(*button);
            copy.state &= ~State_HasFocus;
            copy.features &= ~QStyleOptionButton::DefaultButton;
            return draw(&copy);
        }
        if (WithoutFocus<QStyleOptionToolButton>(option, draw) || WithoutFocus<QStyleOptionComboBox>(option, draw) ||
            WithoutFocus<QStyleOptionSlider>(option, draw) || WithoutFocus<QStyleOptionTab>(option, draw))
            return;
        draw(option);
    }

    template <typename Option, typename Draw>
    static bool WithoutFocus(const QStyleOption* option, const Draw& draw) {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed) return false;
        Option copy(*typed);
        copy.state &= ~State_HasFocus;
        draw(&copy);
        return true;
    }

    QPointer<QWidget> framed_;
};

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
    FocusMarker(QObject* parent, OneMarkStyle* style) : QObject(parent), style_(style) {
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
        if (!control || !keys_ || !FramedByMark(*control) || !control->isVisible()) {
            if (frame_) frame_->hide();
            if (style_) style_->Frame(nullptr);
            return;
        }
        QWidget* window = control->window();
        frame_ = window->findChild<FocusFrame*>(QString::fromLatin1(FocusMarkName), Qt::FindDirectChildrenOnly);
        if (!frame_) frame_ = new FocusFrame(*window);
        frame_->Surround(*control);
        if (style_) style_->Frame(control);
    }

    bool keys_ = false;
    QPointer<QWidget> marked_;
    QPointer<FocusFrame> frame_;
    QPointer<OneMarkStyle> style_;
};
}  // namespace

void MarkKeyboardFocus() {
    if (!qApp || qApp->findChild<FocusMarker*>(QString::fromLatin1(FocusMarkName), Qt::FindDirectChildrenOnly)) return;
    // Over a fresh copy of the style in use, so that everything else looks as before.
    OneMarkStyle* style = nullptr;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) {
        style = new OneMarkStyle(base);
        QApplication::setStyle(style);
    }
    qApp->installEventFilter(new FocusMarker(qApp, style));
}

}  // namespace tarvo

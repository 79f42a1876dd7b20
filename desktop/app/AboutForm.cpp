/*
 * Builds the about dialog: a fixed-size raised panel filled with the shared about content, and a
 * flat close button along its bottom that accepts the dialog. The dialog watches the author's
 * picture through its own event filter and turns a left-click release on it into opening the mail
 * link. The filter passes every event on unchanged.
 */
#include "desktop/app/AboutForm.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 450;
constexpr int ClientHeight = 380;
}  // namespace

QPushButton* CloseButton(QWidget* parent, const QRect& place, int pixels, const char* caption) {
    auto* button = new QPushButton(FromBytes(caption), parent);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setGeometry(place);
    button->setFlat(true);
    button->setFont(CourierFont(pixels));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The release, not the press, counts as the click, so a press that is never lifted opens nothing.
bool IsClick(const QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Despre..."));
    // A title bar without buttons: the window closes through its own button only.
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Content = BuildAboutContent(Panel1, AboutWindowPlaces);
    Content.Image1->installEventFilter(this);

    // Inset 2 pixels at each side: it spans x 2 to 447 and y 359 to 377 of the 450 by 380 window.
    SpeedButton1 = CloseButton(Panel1, QRect(2, 359, 446, 19), 19, "C L O S E");
    connect(SpeedButton1, &QPushButton::clicked, this, &TAboutBox::SpeedButton1Click);
    CentreOnScreen(this);
}

void TAboutBox::SpeedButton1Click() { accept(); }

void TAboutBox::Image1Click() { OpenMailLink(); }

// The base class's answer is returned, so the picture still gets each event after the link opens.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Content.Image1 && IsClick(event)) Image1Click();
    return QDialog::eventFilter(watched, event);
}

}  // namespace tarvo

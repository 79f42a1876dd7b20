#include "desktop/app/AboutWindow.h"

#include <QFrame>
#include <QPushButton>

#include "desktop/app/AboutContent.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 450;
constexpr int ClientHeight = 380;
}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Despre..."));
    // A title bar without buttons: the window closes through its own button only.
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, ClientWidth, ClientHeight);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BuildAboutContent(panel, AboutWindowPlaces);

    QPushButton* close = CloseButton(panel, QRect(2, 359, 446, 19), 19, "C L O S E");
    connect(close, &QPushButton::clicked, this, &AboutWindow::accept);
    // The first showing opens in the middle of the screen; later ones keep the window's place.
    CentreOnScreen(this);
}

}  // namespace tarvo

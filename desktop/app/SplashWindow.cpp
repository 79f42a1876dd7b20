#include "desktop/app/SplashWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 376;
constexpr int ClientHeight = 161;
constexpr int LogoHeight = 105;
constexpr int BarHeight = 13;
const char* const Notice = "(C) 2025  The Tarvo project";
const char* const DesignedStatus = "Starting Tarvo {version}             Please Wait...";
}  // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InitForm"));
    setWindowTitle(WithVersion("Tarvo {version} Loading..."));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);
    SetColours(this, {QPalette::Window, QPalette::Base}, ButtonFace());
    setAutoFillBackground(true);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(0, 0, ClientWidth, LogoHeight);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QPixmap::fromImage(WindowPicture("Logo", true)));

    auto* notice = new QLabel(FromBytes(Notice), this);
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setGeometry(0, LogoHeight, ClientWidth, 18);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(CourierFont(16));

    status_ = new QLineEdit(WithVersion(DesignedStatus), this);
    status_->setObjectName(QStringLiteral("Edit1"));
    status_->setGeometry(0, 124, 377, 23);
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setFont(CourierFont(12));

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(0, ClientHeight - BarHeight, ClientWidth, BarHeight);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    CentreOnScreen(this);
}

// Start-up keeps the event loop waiting, so each change is painted on the spot.
void SplashWindow::ShowStatus(const QString& text) {
    status_->setText(text);
    status_->repaint();
}

void SplashWindow::Advance(int amount) {
    progress_->setValue(progress_->value() + amount);
    progress_->repaint();
}

}  // namespace tarvo

/*
 * Builds the splash window that start-up shows while it creates the other windows. The window is a
 * frameless splash widget that draws its own raised frame and gradient title bar, above a client
 * area holding the logo, a notice, a read-only status line and a progress bar. Start-up does not
 * run the event loop while it works. So ShowStatus and Advance repaint their control at once, and
 * ShowAndPaint and KeepPainted handle the window system's events themselves, in short sleeps that
 * leave user input waiting.
 */
#include "desktop/app/SplashWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 376;
constexpr int ClientHeight = 161;
constexpr int LogoHeight = 105;
constexpr int BarHeight = 13;
// The frame and title bar that the window draws around its client area.
constexpr int Border = 3;
constexpr int CaptionHeight = 18;
const QColor CaptionStart(0, 128, 128);  // teal
const QColor CaptionEnd(0, 0, 128);      // the title bar's own navy
const char* const Notice = "(C) 2025  The Tarvo project";
const char* const DesignedStatus = "Starting Tarvo {version}             Please Wait...";
// Start-up handles the window system's events in steps this long while it waits.
constexpr int EventStepMs = 5;
}  // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InitForm"));
    setWindowTitle(WithVersion("Tarvo {version} Loading..."));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Worked size: 376 + 2 × 3 = 382 wide and 161 + 18 + 2 × 3 = 185 high, with the frame and
    // caption around the client area.
    setFixedSize(ClientWidth + 2 * Border, ClientHeight + CaptionHeight + 2 * Border);
    SetColours(this, {QPalette::Window, QPalette::Base}, ButtonFace());
    setAutoFillBackground(true);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // Placed below the border and the caption band that paintEvent fills, so the painted title bar
    // is never covered.
    client->setGeometry(Border, Border + CaptionHeight, ClientWidth, ClientHeight);

    auto* logo = new QLabel(client);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(0, 0, ClientWidth, LogoHeight);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QPixmap::fromImage(WindowPicture("Logo", true)));

    auto* notice = new QLabel(FromBytes(Notice), client);
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setGeometry(0, LogoHeight, ClientWidth, 18);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(CourierFont(16));

    status_ = new QLineEdit(WithVersion(DesignedStatus), client);
    status_->setObjectName(QStringLiteral("Edit1"));
    // Sits between the notice, whose bottom is at 105 + 18 = 123, and the bar, whose top is at 161
    // − 13 = 148.
    status_->setGeometry(0, 124, 377, 23);
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setFont(CourierFont(12));

    progress_ = new QProgressBar(client);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(0, ClientHeight - BarHeight, ClientWidth, BarHeight);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    CentreOnScreen(this);
}

// A raised frame, and the title bar in a gradient from teal with the title in bold white.
void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // White top and left edges with black bottom and right edges give the frame its raised look.
    painter.setPen(QColor(Qt::white));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QColor(Qt::black));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    // One pixel short of CaptionHeight, so one row of the window's background shows between the
    // title bar and the client area.
    const QRect caption(Border, Border, ClientWidth, CaptionHeight - 1);
    QLinearGradient gradient(caption.topLeft(), caption.topRight());
    gradient.setColorAt(0, CaptionStart);
    gradient.setColorAt(1, CaptionEnd);
    painter.fillRect(caption, gradient);
    QFont font = DesignFont();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(Qt::white));
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
}

void SplashWindow::ShowAndPaint() {
    show();
    // The one-second limit ends the wait even when the window is never reported as exposed, so
    // start-up cannot hang here.
    const QDeadlineTimer limit(1000);
    while (!(windowHandle() && windowHandle()->isExposed()) && !limit.hasExpired()) KeepPainted(EventStepMs);
    // Paints at once instead of queueing a paint, since no event loop is running yet to deliver
    // one.
    repaint();
}

// Start-up keeps the event loop waiting, so each change is painted on the spot.
void SplashWindow::ShowStatus(const QString& text) {
    status_->setText(text);
    // Repaints now because a queued update would wait for the event loop that start-up is holding
    // back.
    status_->repaint();
}

void SplashWindow::Advance(int amount) {
    progress_->setValue(progress_->value() + amount);
    progress_->repaint();
}

void SplashWindow::KeepPainted(int ms) {
    const QDeadlineTimer end(ms);
    do {
        // Keys and clicks stay queued until the event loop runs; only the window system's own
        // events, such as paint requests, are handled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const qint64 left = end.remainingTime();
        // Sleeps no longer than the time left nor 5 ms. For example, KeepPainted(12) sleeps about
        // 5, 5 and then 2 ms. The do-while still handles events once when ms is 0.
        if (left > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, EventStepMs)));
    } while (!end.hasExpired());
}

}  // namespace tarvo

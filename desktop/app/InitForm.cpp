/*
 * Builds the fixed-size start-up splash window: the logo picture on top, a notice line, a
 * read-only status line and a progress bar along the bottom edge. Start-up code drives it through
 * ShowStatus and Advance, each of which repaints its control at once.
 */
#include "desktop/app/InitForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>

#include "desktop/app/AboutContent.h"
#include "desktop/app/AboutForm.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 376;
constexpr int ClientHeight = 161;
// Rows from the top: logo 0–105, notice 105–123, status line from 124, and the bar in the last 13
// pixels, from 161 − 13 = 148.
constexpr int LogoHeight = 105;
constexpr int BarHeight = 13;
const char* const Notice = "(C) 2025  The Tarvo project";
const char* const DesignedStatus = "Starting Tarvo {version}             Please Wait...";
}  // namespace

TInitForm::TInitForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InitForm"));
    setWindowTitle(WithVersion("Tarvo {version} Loading..."));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);
    SetColours(this, {QPalette::Window, QPalette::Base}, ButtonFace());
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, ClientWidth, LogoHeight);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(WindowPicture("Logo", true)));

    Label1 = new QLabel(FromBytes(Notice), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, LogoHeight, ClientWidth, 18);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(CourierFont(16));

    Edit1 = new QLineEdit(WithVersion(DesignedStatus), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 124, 377, 23);
    Edit1->setReadOnly(true);
    // The status line only shows text: it is read-only and never takes the keyboard focus.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setFont(CourierFont(12));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, ClientHeight - BarHeight, ClientWidth, BarHeight);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    CentreOnScreen(this);
}

// Start-up keeps the event loop waiting, so each change is painted on the spot.
void TInitForm::ShowStatus(const QString& text) {
    Edit1->setText(text);
    Edit1->repaint();
}

void TInitForm::Advance(int amount) {
    // Adds to the bar's current value; QProgressBar ignores a value outside 0–100, so a total past
    // 100 leaves the bar where it was.
    ProgressBar1->setValue(ProgressBar1->value() + amount);
    ProgressBar1->repaint();
}

}  // namespace tarvo

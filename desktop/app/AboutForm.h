#pragma once
#include <QDialog>

#include "desktop/app/AboutContent.h"

class QFrame;
class QPushButton;

namespace tarvo {

// The about window: the logo, the version, the contact texts with their light shadow, the
// author's picture (a click writes to the project) and the credits. Closed only by its button.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    AboutContent Content;
    QPushButton* SpeedButton1;

    void SpeedButton1Click();
    void Image1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A flat push button with a big caption across the bottom of a window.
QPushButton* CloseButton(QWidget* parent, const QRect& place, int pixels, const char* caption);

// True for the release of a left click inside the watched widget.
bool IsClick(const QEvent* event);

}  // namespace tarvo

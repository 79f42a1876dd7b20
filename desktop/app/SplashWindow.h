#pragma once
#include <QWidget>

class QLineEdit;
class QProgressBar;

namespace tarvo {

// The splash window shown while the program starts: a title bar painted in a gradient from
// teal, the logo, a notice line, a status line and a progress bar. It does nothing by itself;
// start-up moves the bar and sets the status. It draws its own frame and title bar, so that
// it looks the same under any window manager, and none of them gives it buttons.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window and waits (up to a second) until the window system has put it on the
    // screen and it is painted: a window painted before that shows nothing.
    void ShowAndPaint();
    // Shows a new status text at once, without waiting for the event loop.
    void ShowStatus(const QString& text);
    // Moves the bar on by amount and shows it at once.
    void Advance(int amount);
    // Spends ms milliseconds keeping the window painted: the window system's requests to paint
    // it again are handled, nothing that a user types or clicks is.
    void KeepPainted(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* status_;
    QProgressBar* progress_;
};

}  // namespace tarvo

#pragma once
#include <QWidget>

class QLineEdit;
class QProgressBar;

namespace tarvo {

// The splash window shown while the program starts: the logo, a notice line, a status line
// and a progress bar. It does nothing by itself; start-up moves the bar and sets the status.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows a new status text at once, without waiting for the event loop.
    void ShowStatus(const QString& text);
    // Moves the bar on by amount and shows it at once.
    void Advance(int amount);

private:
    QLineEdit* status_;
    QProgressBar* progress_;
};

}  // namespace tarvo

#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace tarvo {

// The splash window shown while the program starts: the logo, a notice line, a status line
// and a progress bar. It does nothing by itself; start-up moves the bar and sets the status.
class TInitForm : public QWidget {
    Q_OBJECT

public:
    explicit TInitForm(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QProgressBar* ProgressBar1;

    // Shows a new status text at once, without waiting for the event loop.
    void ShowStatus(const QString& text);
    // Moves the bar on by amount and shows it at once.
    void Advance(int amount);
};

}  // namespace tarvo

#pragma once
#include <array>

#include <QDialog>
#include <QPixmap>

#include "core/field/RunState.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace tarvo {

// The speed dialog: a track bar from 0 to 20 and a three-digit display of how many
// milliseconds shorter than 300 the pause after each command is at that speed.
class TConfigForm : public QDialog {
    Q_OBJECT

public:
    explicit TConfigForm(RunState& run, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Image1;  // decorations: the two ends above the track bar and the ramp under it
    QLabel* Image2;
    QLabel* Image3;
    QSlider* TrackBar1;
    QFrame* Panel1;  // the olive panel behind the digits
    QLabel* Num1;
    QLabel* Num2;
    QLabel* Num3;
    QPushButton* Button1;  // Cancel
    QPushButton* Button2;  // Apply
    std::array<QPixmap, 10> Numbers;  // seven-segment digits 0..9, 14 x 25

    void FormActivate();
    void TrackBar1Change();
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowDigits(int value);

    RunState& run_;
};

}  // namespace tarvo

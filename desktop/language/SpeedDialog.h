#pragma once
#include <array>

#include <QDialog>
#include <QPixmap>

#include "core/field/RunState.h"

class QLabel;
class QSlider;

namespace tarvo {

// The speed dialog: a track bar from 0 to 20 and a three-digit display of how many
// milliseconds shorter than 300 the pause after each command is at that speed. Apply stores
// the speed in the run state; Cancel leaves it. Every showing starts from the stored speed.
class SpeedDialog : public QDialog {
    Q_OBJECT

public:
    explicit SpeedDialog(RunState& run, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildDigits();
    void ShowStoredSpeed();
    void ShowChosenSpeed();
    void ShowDigits(int value);
    void Apply();

    RunState& run_;
    QSlider* slider_ = nullptr;
    std::array<QLabel*, 3> digits_{};
    std::array<QPixmap, 10> digitPictures_;  // seven-segment digits 0..9, 14 x 25
};

}  // namespace tarvo

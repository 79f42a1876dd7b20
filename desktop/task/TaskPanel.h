#pragma once
#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace tarvo {

// The strip beside the field that shows an open task: its title and text, its place in the
// lesson with Previous and Next, whether it was solved before, and the verdict of the last
// run. It lies right of the designed client area and is shown only while a task is open.
class TaskPanel : public QFrame {
public:
    static constexpr int Width = 200;

    // Made on the client area at its designed right edge, hidden.
    TaskPanel(QWidget& clientArea, int left, int height);

    void ShowTask(const QString& title, const QString& text);
    // "Task 3 of 8" with the buttons; an empty place hides them (a task alone in its folder).
    void ShowPlace(const QString& place, bool hasPrevious, bool hasNext);
    // The tick and the word, or nothing.
    void ShowSolved(const QString& solvedWord, bool solved);
    // The last run's verdict and its counts; empty texts hide them.
    void ShowVerdict(const QString& verdict, const QString& counts);
    void UseButtonTexts(const QString& previous, const QString& next, const QString& clearPrediction);
    // The button that clears a prediction, shown for predict tasks only.
    void ShowClearPrediction(bool shown);

    QPushButton& Previous() const { return *previous_; }
    QPushButton& Next() const { return *next_; }
    QPushButton& ClearPrediction() const { return *clearPrediction_; }

private:
    QLabel* title_;
    QLabel* text_;
    QLabel* place_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* solved_;
    QPushButton* clearPrediction_;
    QLabel* verdict_;
    QLabel* counts_;
};

}  // namespace tarvo

#pragma once
#include <QColor>
#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace tarvo {

// Two marks in the editor that show a pupil where the program is: the line whose command a
// run is carrying out, and the line at which a check or a run failed. Both are bands of
// colour laid behind whole lines, never selections, so the text stays as it is, and neither
// moves the caret: the next inserted command goes where the pupil left it. Colour alone would
// leave a pupil who cannot tell the two colours apart guessing, so each band also has a frame
// round it: unbroken for the running line, dashed for the failing one. Lines are the editor's
// logical lines.
class LineMarks : public QObject {
    Q_OBJECT

public:
    static const QColor RunningColour;
    static const QColor FailingColour;

    // Lives as long as the editor, as its child.
    explicit LineMarks(QPlainTextEdit& editor);

    int RunningLine() const { return running_; }
    int FailingLine() const { return failing_; }

    // Follows a run: paced runs show each command's line; an unpaced run would spend more
    // time marking than running, so it shows none.
    void FollowRun(int line, bool paced);
    // Marks the line a run is at and scrolls it into view, the caret staying where it is;
    // -1, or a line outside the program, takes the mark away.
    void ShowRunning(int line);
    void ClearRunning();

    // Marks the line where the program failed and scrolls it into view; lines outside the
    // program are not marked. The mark stays until the text changes or a run starts.
    void ShowFailing(int line);
    void ClearFailing();

private:
    void TextChanged(int removed, int added);
    void Refresh();

    QPlainTextEdit& editor_;
    QWidget* frames_;  // the editor's, over its text
    int running_ = -1;
    int failing_ = -1;
};

}  // namespace tarvo

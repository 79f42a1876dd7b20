#pragma once
#include <cstdint>
#include <vector>

#include <QString>
#include <QWidget>

#include "desktop/common/Option.h"

class QPlainTextEdit;

namespace tarvo {

// Whether the strip is shown: off at first, remembered from one start to the next.
inline constexpr Option<bool> LineCountsOption{"Options", "LineCounts", false};

// A narrow strip at the editor's left that shows, after a run, how many commands each line
// carried out (blank for lines that carried out none), level with the line's first displayed
// piece. The numbers stay until the text is edited or they are cleared for the next run.
// While the strip is shown, the editor gives up its width.
class LineCountGutter : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 30;

    // Beside the editor, on the editor's parent; hidden until Show(true).
    explicit LineCountGutter(QPlainTextEdit& editor);

    void Show(bool shown);
    void ShowCounts(std::vector<std::uint64_t> counts);
    void Clear();
    // How a screen reader reads one line's count, with a "%s" for the line's number and one
    // for its count: the strip's accessible description lists the lines that ran.
    void UseWords(const QString& countOfLine);

    // What the strip shows beside a logical line: "" for none, else the count, shortened to
    // thousands ("12k") or millions ("3M") where it would not fit.
    QString TextFor(int line) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DescribeCounts();

    QPlainTextEdit& editor_;
    const QRect place_;  // the editor's designed place, which the two share while shown
    std::vector<std::uint64_t> counts_;
    QString countOfLine_;
};

}  // namespace tarvo

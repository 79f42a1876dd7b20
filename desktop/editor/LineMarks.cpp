#include "desktop/editor/LineMarks.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace tarvo {

namespace {
// A band across the whole line, every wrapped piece of it, behind the text. A selection of
// the line's text reaches the right edge only on the pieces it runs past; the last piece
// gets there through a mark without a selection, which the editor widens to the full line.
void AddBand(QList<QTextEdit::ExtraSelection>& bands, QTextDocument& document, int line, const QColor& colour) {
    QTextEdit::ExtraSelection band;
    band.format.setBackground(colour);
    band.format.setProperty(QTextFormat::FullWidthSelection, true);
    band.cursor = QTextCursor(document.findBlockByNumber(line));
    band.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    bands << band;
    band.cursor.clearSelection();
    bands << band;
}

bool InText(const QTextDocument& document, int line) { return line >= 0 && line < document.blockCount(); }

// Brings the line into view, a few lines below the top, when any of it is out of view; the
// caret stays where it is. The editor's scroll position counts displayed lines.
void ScrollTo(QPlainTextEdit& editor, const QTextBlock& block) {
    const QRect view = editor.viewport()->rect();
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    if (view.contains(editor.cursorRect(QTextCursor(block))) && view.contains(editor.cursorRect(end))) return;
    constexpr int LinesAbove = 3;
    editor.verticalScrollBar()->setValue(std::max(0, block.firstLineNumber() - LinesAbove));
}
// The frames of the marked lines, drawn over the editor's text area; they take no clicks.
// They are as thick as a line is high at the window's zoom, a seventh of it, so that they
// read at every zoom; a dash is twice as long as its gap.
class MarkFrames : public QWidget {
public:
    MarkFrames(QPlainTextEdit& editor, const LineMarks& marks) : QWidget(&editor), editor_(editor), marks_(marks) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        editor.viewport()->installEventFilter(this);
        // Scrolling, wrapping and repainting the text move the lines: the frames follow.
        connect(&editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
        setGeometry(editor.viewport()->geometry());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) setGeometry(editor_.viewport()->geometry());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Frame(painter, marks_.FailingLine(), Qt::DashLine);
        Frame(painter, marks_.RunningLine(), Qt::SolidLine);
    }

private:
    // Round every displayed piece of the line, across the whole width.
    void Frame(QPainter& painter, int line, Qt::PenStyle style) {
        if (!InText(*editor_.document(), line)) return;
        const QTextBlock block = editor_.document()->findBlockByNumber(line);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect first = editor_.cursorRect(QTextCursor(block));
        const QRect last = editor_.cursorRect(end);
        const int thickness = std::max(1, first.height() / 7);
        QPen pen(Qt::black, thickness, style, Qt::FlatCap, Qt::MiterJoin);
        if (style != Qt::SolidLine) pen.setDashPattern({4.0, 2.0});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal inset = thickness / 2.0;
        painter.drawRect(QRectF(QPointF(inset, first.top() + inset), QPointF(width() - inset, last.bottom() + 1 - inset)));
    }

    QPlainTextEdit& editor_;
    const LineMarks& marks_;
};
}  // namespace

const QColor LineMarks::RunningColour = QColor(255, 236, 150);  // pale yellow
const QColor LineMarks::FailingColour = QColor(255, 190, 190);  // pale red

LineMarks::LineMarks(QPlainTextEdit& editor)
    : QObject(&editor), editor_(editor), frames_(new MarkFrames(editor, *this)) {
    // Only a change of characters is an edit: colouring the words or moving the caret is not.
    connect(editor.document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) { TextChanged(removed, added); });
}

void LineMarks::FollowRun(int line, bool paced) { ShowRunning(paced ? line : -1); }

void LineMarks::ShowRunning(int line) {
    QTextDocument& document = *editor_.document();
    if (!InText(document, line)) line = -1;
    if (line == running_) return;
    running_ = line;
    Refresh();
    if (line >= 0) ScrollTo(editor_, document.findBlockByNumber(line));
}

void LineMarks::ClearRunning() { ShowRunning(-1); }

void LineMarks::ShowFailing(int line) {
    QTextDocument& document = *editor_.document();
    if (!InText(document, line)) return ClearFailing();
    failing_ = line;
    Refresh();
    ScrollTo(editor_, document.findBlockByNumber(line));
}

void LineMarks::ClearFailing() {
    if (failing_ < 0) return;
    failing_ = -1;
    Refresh();
}

void LineMarks::TextChanged(int removed, int added) {
    if (removed == 0 && added == 0) return;
    ClearFailing();
}

// The running band is laid last, over a failing band on the same line.
void LineMarks::Refresh() {
    QTextDocument& document = *editor_.document();
    QList<QTextEdit::ExtraSelection> bands;
    if (InText(document, failing_)) AddBand(bands, document, failing_, FailingColour);
    if (InText(document, running_)) AddBand(bands, document, running_, RunningColour);
    editor_.setExtraSelections(bands);
    frames_->update();
}

}  // namespace tarvo

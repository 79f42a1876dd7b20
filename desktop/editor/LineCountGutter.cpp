#include "desktop/editor/LineCountGutter.h"

#include <QPainter>
#include <QStringList>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "desktop/common/Accessibility.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
const QColor StripColour(224, 224, 224);
const QColor NumberColour(0, 0, 128);  // the editor's navy
}  // namespace

LineCountGutter::LineCountGutter(QPlainTextEdit& editor)
    : QWidget(editor.parentWidget()), editor_(editor), place_(editor.geometry()) {
    setObjectName(QStringLiteral("LineCounts"));
    setFont(CourierFont(10));
    setGeometry(place_.x(), place_.y(), Width, place_.height());
    hide();
    // Scrolling, wrapping and repainting the text move the lines: the numbers follow.
    connect(&editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    // Only a change of characters is an edit: colouring the words or moving the caret is not.
    connect(editor.document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed != 0 || added != 0) Clear();
    });
}

void LineCountGutter::Show(bool shown) {
    editor_.setGeometry(shown ? place_.adjusted(Width, 0, 0, 0) : place_);
    setVisible(shown);
}

void LineCountGutter::ShowCounts(std::vector<std::uint64_t> counts) {
    counts_ = std::move(counts);
    update();
    DescribeCounts();
}

void LineCountGutter::Clear() {
    if (counts_.empty()) return;
    counts_.clear();
    update();
    DescribeCounts();
}

void LineCountGutter::UseWords(const QString& countOfLine) {
    countOfLine_ = countOfLine;
    DescribeCounts();
}

// Each line that ran, counted from 1 as the pupil counts lines, with its whole count.
void LineCountGutter::DescribeCounts() {
    QStringList lines;
    for (std::size_t i = 0; i < counts_.size(); ++i)
        if (counts_[i] != 0) lines << FilledIn(countOfLine_, {QString::number(i + 1), QString::number(counts_[i])});
    Describe(*this, lines.join(QStringLiteral("; ")));
}

QString LineCountGutter::TextFor(int line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= counts_.size()) return {};
    const std::uint64_t n = counts_[static_cast<std::size_t>(line)];
    if (n == 0) return {};
    if (n < 10000) return QString::number(n);
    if (n < 10000000) return QString::number(n / 1000) + QLatin1Char('k');
    return QString::number(n / 1000000) + QLatin1Char('M');
}

// Each logical line's number goes level with its first displayed piece, as the editor lays
// it out now; lines above and below the visible part are passed over.
void LineCountGutter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), StripColour);
    if (counts_.empty()) return;
    painter.setPen(NumberColour);
    const QWidget* viewport = editor_.viewport();
    const int bottom = viewport->height();
    for (QTextBlock block = editor_.cursorForPosition(QPoint(0, 0)).block(); block.isValid(); block = block.next()) {
        const QRect line = editor_.cursorRect(QTextCursor(block));
        if (line.top() > bottom) break;
        const QString text = TextFor(block.blockNumber());
        if (text.isEmpty()) continue;
        const int top = viewport->mapTo(parentWidget(), line.topLeft()).y() - y();
        painter.drawText(QRect(0, top, Width - 3, line.height()), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

}  // namespace tarvo

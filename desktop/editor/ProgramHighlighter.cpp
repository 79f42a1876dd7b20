#include "desktop/editor/ProgramHighlighter.h"

#include "desktop/common/Text.h"

namespace tarvo {

namespace {

struct Look {
    WordKind kind;
    QRgb colour;
    bool bold;
    bool italic;
};

// Calm colours that stay readable beside the navy text: the commands stand out by weight,
// their arguments by colour, and what the program will not carry out is greyed.
const Look kLooks[] = {
    {WordKind::Keyword, qRgb(0, 0, 176), true, false},        // dark blue
    {WordKind::Bracket, qRgb(0, 0, 176), true, false},
    {WordKind::EndWord, qRgb(0, 112, 0), true, false},        // dark green
    {WordKind::Condition, qRgb(0, 112, 0), false, false},
    {WordKind::Count, qRgb(139, 0, 139), false, false},       // dark magenta
    {WordKind::Name, qRgb(0, 104, 112), false, false},        // dark teal
    {WordKind::Comment, qRgb(128, 128, 128), false, true},    // grey
    {WordKind::CommentBlock, qRgb(128, 128, 128), false, true},
    {WordKind::SkipToggle, qRgb(168, 84, 0), true, false},    // orange-brown
};

}  // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document, const Vocabulary& vocabulary)
    : QSyntaxHighlighter(document), vocabulary_(vocabulary) {}

QTextCharFormat ProgramHighlighter::FormatOf(WordKind kind) {
    QTextCharFormat format;
    for (const Look& look : kLooks) {
        if (look.kind != kind) continue;
        format.setForeground(QColor(look.colour));
        if (look.bold) format.setFontWeight(QFont::Bold);
        format.setFontItalic(look.italic);
    }
    return format;
}

// The code page keeps one byte per character, so the spans fall on the block's own positions.
void ProgramHighlighter::highlightBlock(const QString& text) {
    bool inComment = previousBlockState() == 1;
    for (const WordSpan& span : HighlightLine(ToBytes(text, *page_), vocabulary_, inComment))
        setFormat(span.start, span.length, FormatOf(span.kind));
    setCurrentBlockState(inComment ? 1 : 0);
}

}  // namespace tarvo

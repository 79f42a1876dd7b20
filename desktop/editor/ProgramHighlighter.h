#pragma once
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "core/language/Highlight.h"
#include "core/language/Vocabulary.h"
#include "core/localisation/CodePage.h"

namespace tarvo {

// Colours the words of the program that the applied language makes meaningful. The words are
// read exactly as the checker reads them, so a pupil sees at once which lines the program
// will understand. The "*" comment state runs from line to line as each block's state (0/1).
class ProgramHighlighter : public QSyntaxHighlighter {
public:
    ProgramHighlighter(QTextDocument* document, const Vocabulary& vocabulary);

    // The look of one kind of word over the editor's navy text.
    static QTextCharFormat FormatOf(WordKind kind);
    // The code page the program's words are read in.
    void UseCodePage(const CodePage& page) { page_ = &page; }

protected:
    void highlightBlock(const QString& text) override;

private:
    const Vocabulary& vocabulary_;
    const CodePage* page_ = &Latin1();
};

}  // namespace tarvo

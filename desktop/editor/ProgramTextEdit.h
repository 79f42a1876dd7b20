#pragma once
#include <QPlainTextEdit>
#include <QTimer>
#include <QValidator>

class QLabel;

#include "core/localisation/CodePage.h"

namespace tarvo {

// The text control of the program editor. It keeps out what would break a program without
// the pupil seeing why: Shift+Return is a plain Return (a soft break would be one line that
// looks like two), the Tab key and pasted tabs give two blanks (the language reads a tab as
// part of a word). Tabs that come with an opened file stay, drawn as a faint arrow.
// Nor does it take a character that the applied code page cannot store, which the file would
// otherwise hold as "?": typing one does nothing and a note at the caret says why (it stays
// until the next key or a few seconds, long enough to be read), pasting one asks whether to
// paste the text without such characters.
class ProgramTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramTextEdit(QWidget* parent);

    // The hint for a typed character and the question for a paste, each with "%s" where the
    // character goes.
    void UseMessages(const QString& typed, const QString& pasted);
    // The code page the program is written in: what it cannot store is kept out.
    void UseCodePage(const CodePage& page) { page_ = &page; }
    const CodePage& Page() const { return *page_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowRefused(const QString& character);
    void HideRefused();
    void PaintTabArrows();

    QString typedMessage_;
    QString pastedMessage_;
    const CodePage* page_ = &Latin1();
    QLabel* refusedNote_ = nullptr;  // on the window, made at the first refusal
    QTimer refusedShown_;
};

// Keeps an answer that goes into the program (a procedure's name) to what the program's code
// page can store: the other form of a letter is taken, a character it cannot hold is refused.
class StorableTextValidator : public QValidator {
public:
    StorableTextValidator(const CodePage& page, QObject* parent) : QValidator(parent), page_(page) {}
    State validate(QString& input, int& position) const override;

private:
    const CodePage& page_;
};

// The message with the character, quoted, in place of its "%s".
QString NamingCharacter(QString message, const QString& character);

}  // namespace tarvo

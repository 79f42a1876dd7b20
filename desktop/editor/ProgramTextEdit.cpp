#include "desktop/editor/ProgramTextEdit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "desktop/common/Text.h"

namespace tarvo {

namespace {
const QString TabBlanks = QStringLiteral("  ");
const QColor TabArrowColour(176, 176, 208);  // faint beside the navy text

bool IsReturn(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Plain lines: every kind of line break is one break between lines, a tab is two blanks.
QString PlainProgramText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QLatin1Char('\t'), TabBlanks);
    return text;
}
}  // namespace

QString NamingCharacter(QString message, const QString& character) {
    return message.replace(QStringLiteral("%s"), QLatin1Char('"') + character + QLatin1Char('"'));
}

QValidator::State StorableTextValidator::validate(QString& input, int&) const {
    input = StorableText(input, page_);
    return FirstUnstorable(input, page_).isEmpty() ? Acceptable : Invalid;
}

ProgramTextEdit::ProgramTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void ProgramTextEdit::UseMessages(const QString& typed, const QString& pasted) {
    typedMessage_ = typed;
    pastedMessage_ = pasted;
}

void ProgramTextEdit::ShowRefused(const QString& character) {
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), NamingCharacter(typedMessage_, character), this);
}

void ProgramTextEdit::keyPressEvent(QKeyEvent* event) {
    if (IsReturn(*event) && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    if (event->key() == Qt::Key_Tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (isReadOnly()) return event->ignore();
        textCursor().insertText(TabBlanks);
        ensureCursorVisible();
        return event->accept();
    }
    const QString storable = StorableText(event->text(), *page_);
    const QString refused = FirstUnstorable(storable, *page_);
    if (isReadOnly() || (refused.isEmpty() && storable == event->text())) return QPlainTextEdit::keyPressEvent(event);
    if (!refused.isEmpty()) {
        ShowRefused(refused);
        return event->accept();
    }
    // The other form of the same letter, as if its key had been pressed.
    QKeyEvent stored(event->type(), event->key(), event->modifiers(), storable, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&stored);
    event->setAccepted(stored.isAccepted());
}

void ProgramTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString storable = StorableText(event->commitString(), *page_);
    const QString refused = FirstUnstorable(storable, *page_);
    if (refused.isEmpty() && storable == event->commitString()) return QPlainTextEdit::inputMethodEvent(event);
    if (!refused.isEmpty()) ShowRefused(refused);
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(WithoutUnstorable(storable, *page_), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}

void ProgramTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString text = StorableText(PlainProgramText(source->text()), *page_);
    const QString refused = FirstUnstorable(text, *page_);
    if (!refused.isEmpty()) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, QCoreApplication::applicationName(), NamingCharacter(pastedMessage_, refused),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
        text = WithoutUnstorable(text, *page_);
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

void ProgramTextEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    PaintTabArrows();
}

// A tab is drawn as an arrow across the room it takes, so that a line the check rejects
// shows what is in it.
void ProgramTextEdit::PaintTabArrows() {
    QPainter painter(viewport());
    painter.setPen(TabArrowColour);
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
        if (shape.top() > bottom) break;
        const QString text = block.text();
        for (int i = text.indexOf(QLatin1Char('\t')); i >= 0; i = text.indexOf(QLatin1Char('\t'), i + 1)) {
            QTextCursor at(block);
            at.setPosition(block.position() + i);
            const QRect from = cursorRect(at);
            at.setPosition(block.position() + i + 1);
            const QRect to = cursorRect(at);
            // A tab at the end of a wrapped piece ends on the next piece: draw to the margin.
            const int right = (to.top() == from.top() ? to.left() : viewport()->width()) - 2;
            const int left = from.left() + 2;
            if (right - left < 3) continue;
            const int middle = from.top() + from.height() / 2;
            painter.drawLine(left, middle, right, middle);
            painter.drawLine(right - 3, middle - 3, right, middle);
            painter.drawLine(right - 3, middle + 3, right, middle);
        }
    }
}

}  // namespace tarvo

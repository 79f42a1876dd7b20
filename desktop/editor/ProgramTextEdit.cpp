#include "desktop/editor/ProgramTextEdit.h"

#include <algorithm>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
const QString TabBlanks = QStringLiteral("  ");
const QColor TabArrowColour(176, 176, 208);  // faint beside the navy text

constexpr int RefusedNoteMs = 4000;

bool IsModifier(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock: return true;
        default: return false;
    }
}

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

// A note of the window's own rather than a tool tip, which a key, a click or the mouse leaving
// the editor takes away at once, maybe before the pupil has read it. It lies below the caret,
// or above it where the window ends.
void ProgramTextEdit::ShowRefused(const QString& character) {
    QWidget* window = this->window();
    if (!refusedNote_) {
        refusedNote_ = new QLabel(window);
        refusedNote_->setObjectName(QStringLiteral("RefusedCharacter"));
        // The colours of a hint, which the pupil knows.
        QPalette colours = refusedNote_->palette();
        colours.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
        colours.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
        refusedNote_->setPalette(colours);
        refusedNote_->setAutoFillBackground(true);
        refusedNote_->setFrameStyle(QFrame::Box | QFrame::Plain);
        refusedNote_->setMargin(2);
        refusedNote_->setWordWrap(true);
        refusedNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
        refusedShown_.setSingleShot(true);
        refusedShown_.setInterval(RefusedNoteMs);
        connect(&refusedShown_, &QTimer::timeout, this, &ProgramTextEdit::HideRefused);
    }
    // As large as the editor's text is at the window's zoom.
    QFont font = DesignFont();
    font.setPixelSize(std::max(1, DesignFont().pixelSize() * this->font().pixelSize() / 12));
    refusedNote_->setFont(font);
    refusedNote_->setText(NamingCharacter(typedMessage_, character));
    refusedNote_->setFixedWidth(std::min(window->width() - 4, 22 * font.pixelSize()));
    refusedNote_->setFixedHeight(refusedNote_->heightForWidth(refusedNote_->width()));
    const QRect caret = cursorRect();
    QPoint at = viewport()->mapTo(window, caret.bottomLeft() + QPoint(0, 2));
    if (at.y() + refusedNote_->height() > window->height())
        at = viewport()->mapTo(window, caret.topLeft()) - QPoint(0, refusedNote_->height() + 2);
    at.setX(std::clamp(at.x(), 2, std::max(2, window->width() - refusedNote_->width() - 2)));
    at.setY(std::max(0, at.y()));
    refusedNote_->move(at);
    refusedNote_->raise();
    refusedNote_->show();
    refusedShown_.start();
}

void ProgramTextEdit::HideRefused() {
    refusedShown_.stop();
    if (refusedNote_) refusedNote_->hide();
}

void ProgramTextEdit::keyPressEvent(QKeyEvent* event) {
    // The next key takes the note away; a modifier alone is not yet a key.
    if (!IsModifier(*event)) HideRefused();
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

#include "desktop/editor/ProgramEditor.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "core/localisation/CodePage.h"
#include "core/localisation/Language.h"
#include "desktop/common/Accessibility.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "desktop/editor/LineCountGutter.h"
#include "desktop/editor/LineMarks.h"
#include "desktop/editor/ProgramHighlighter.h"
#include "desktop/editor/ProgramTextEdit.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

namespace {
const QRect TextPlace(2, 22, 205, 408);

// A whole insertion is one step for Ctrl+Z, however many lines it writes.
class OneUndoStep {
public:
    explicit OneUndoStep(QPlainTextEdit& text) : group_(text.document()) { group_.beginEditBlock(); }
    ~OneUndoStep() { group_.endEditBlock(); }
    OneUndoStep(const OneUndoStep&) = delete;
    OneUndoStep& operator=(const OneUndoStep&) = delete;

private:
    QTextCursor group_;
};
}  // namespace

ProgramEditor::ProgramEditor(QWidget& panel, const Vocabulary& vocabulary) : text_(new ProgramTextEdit(&panel)) {
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setGeometry(TextPlace);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar shows that the text goes on; a program that fits keeps the designed look.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setFont(CourierFont(12));
    // A tab in an opened file takes the room of the two blanks the Tab key gives.
    text_->setTabStopDistance(2 * QFontMetricsF(text_->font()).horizontalAdvance(QLatin1Char(' ')));
    SetColours(text_, {QPalette::Text}, QColor(0, 0, 128));  // navy
    marks_ = new LineMarks(*text_);
    highlighter_ = new ProgramHighlighter(text_->document(), vocabulary);
    gutter_ = new LineCountGutter(*text_);
    UseLanguage(LanguageTexts());
}

const QPlainTextEdit& ProgramEditor::Text() const { return *text_; }

bool ProgramEditor::IsEmpty() const { return text_->document()->isEmpty(); }
bool ProgramEditor::IsModified() const { return text_->document()->isModified(); }
void ProgramEditor::SetModified(bool modified) { text_->document()->setModified(modified); }

int ProgramEditor::CaretLine() const {
    return text_->document()->findBlock(text_->textCursor().selectionStart()).blockNumber();
}

void ProgramEditor::StartNewProgram() {
    text_->setPlainText(QStringLiteral("[\n]"));
    InsertLineAt(1, QString());
    InsertLineAt(1, QString());
    text_->document()->clearUndoRedoStacks();
    SetModified(false);
}

void ProgramEditor::ShowProgram(const std::vector<std::string>& lines) { ShowProgram(lines, Page()); }

void ProgramEditor::ShowProgram(const std::vector<std::string>& lines, const CodePage& page) {
    QString program;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) program += QLatin1Char('\n');
        program += FromBytes(lines[i], page);
    }
    ShowText(program);
}

void ProgramEditor::ShowText(const QString& program) {
    text_->setUpdatesEnabled(false);
    text_->setPlainText(program);
    text_->setUpdatesEnabled(true);
    SetModified(false);
}

// The caret ends at the start of the line that had that number before.
void ProgramEditor::InsertLineAt(int line, const QString& text) {
    QTextCursor cursor(text_->document()->findBlockByNumber(line));
    cursor.beginEditBlock();  // one line is one step to undo
    cursor.insertText(text);
    cursor.insertBlock();
    cursor.endEditBlock();
    text_->setTextCursor(cursor);
}

void ProgramEditor::InsertAtCaret(const std::vector<std::string>& lines) {
    if (text_->isReadOnly()) return;
    OneUndoStep step(*text_);
    for (const std::string& line : lines) InsertLineAt(CaretLine(), FromBytes(line, Page()));
}

// Bottom line first, each in front of the one before.
void ProgramEditor::InsertAtTop(const std::vector<std::string>& lines, int caretLine) {
    if (text_->isReadOnly()) return;
    OneUndoStep step(*text_);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) InsertLineAt(0, FromBytes(*line, Page()));
    text_->setTextCursor(QTextCursor(text_->document()->findBlockByNumber(caretLine)));
}

const CodePage& ProgramEditor::Page() const { return text_->Page(); }

std::vector<std::string> ProgramEditor::Lines() const { return EditorLines(*text_, Page()); }

// Block by block: the whole text as plain text would turn a no-break space into a space.
QString ProgramEditor::ShownText() const {
    QString text;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        if (block != text_->document()->begin()) text += QLatin1Char('\n');
        text += block.text();
    }
    return text;
}

void ProgramEditor::SetEditable(bool editable) { text_->setEnabled(editable); }
void ProgramEditor::TakeFocus() { text_->setFocus(Qt::OtherFocusReason); }
void ProgramEditor::Copy() { text_->copy(); }
void ProgramEditor::SetReadOnly(bool readOnly) { text_->setReadOnly(readOnly); }
// The text control's own commands would change a program given to be read.
void ProgramEditor::Paste() {
    if (!text_->isReadOnly()) text_->paste();
}
void ProgramEditor::Cut() {
    if (!text_->isReadOnly()) text_->cut();
}
void ProgramEditor::Undo() {
    if (!text_->isReadOnly()) text_->undo();
}
void ProgramEditor::Redo() {
    if (!text_->isReadOnly()) text_->redo();
}
void ProgramEditor::Recolour() { highlighter_->rehighlight(); }

void ProgramEditor::UseLanguage(const LanguageTexts& texts) {
    const CodePage& page = *texts.codePage;
    text_->UseCodePage(page);
    highlighter_->UseCodePage(page);
    text_->UseMessages(FromBytes(texts.Text("CharNotStored"), page), FromBytes(texts.Text("PasteNotStored"), page));
    notStoredMessage_ = FromBytes(texts.Text("SaveNotStored"), page);
    markedLineWords_ = FromBytes(texts.Text("MarkedLine"), page);
    gutter_->UseWords(FromBytes(texts.Text("LineCountOf"), page));
}

bool ProgramEditor::CanBeStored() {
    const QString refused = FirstUnstorable(text_->toPlainText(), Page());
    if (refused.isEmpty()) return true;
    ShowMessage(text_->window(), NamingCharacter(notStoredMessage_, refused));
    return false;
}

// Only the rewritten words are touched, each from the right so that the places of those
// before it hold: the rest of every line keeps its very characters, also those that the new
// language's code page cannot hold (one byte is one character, so places agree).
Translation ProgramEditor::RewriteInLanguage(const std::vector<std::string>& lines, const Vocabulary& from,
                                             const Vocabulary& to) {
    Translation translation = TranslateProgram(lines, from, to);
    if (translation.result != Translation::Result::Rewritten || translation.lines == lines) return translation;
    OneUndoStep step(*text_);
    QTextDocument& document = *text_->document();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int start = document.findBlockByNumber(static_cast<int>(i)).position();
        const std::vector<WordEdit>& edits = translation.edits[i];
        for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
            QTextCursor word(&document);
            word.setPosition(start + static_cast<int>(edit->start));
            word.setPosition(start + static_cast<int>(edit->start + edit->length), QTextCursor::KeepAnchor);
            word.insertText(FromBytes(edit->text, Page()));
        }
    }
    return translation;
}

void ProgramEditor::FollowRun(DesktopHost& host, const RunState& run) {
    marks_->ClearFailing();
    gutter_->Clear();
    host.OnLineStarted([this, &run](int line) { marks_->FollowRun(line, run.PauseMs() > 0); });
    // A halted run shows the line it will carry out next, however fast it was going.
    host.OnHalted([this](int line) {
        marks_->FollowRun(line, true);
        SayMarkedLine(line);
    });
}

void ProgramEditor::SayMarkedLine(int line) {
    const QTextBlock block = text_->document()->findBlockByNumber(line);
    const QString said = block.isValid() ? FilledIn(markedLineWords_, {QString::number(line + 1), block.text()}) : QString();
    Describe(*text_, said);
}

void ProgramEditor::MarkRunningLine(int line) { marks_->ShowRunning(line); }

void ProgramEditor::ShowWhereRunEnded(const RunResult& result, const DesktopHost& host) {
    marks_->ClearRunning();
    SayMarkedLine(-1);
    if (result.outcome != Outcome::Rejected) gutter_->ShowCounts(result.lineCounts);
    switch (result.outcome) {
        case Outcome::Rejected: return ShowWhereCheckStopped(result.check);
        case Outcome::Error: return marks_->ShowFailing(result.errorLine >= 0 ? result.errorLine : host.LastLine());
        case Outcome::Crashed: return marks_->ShowFailing(host.LastLine());
        default: return;
    }
}

void ProgramEditor::ShowLineCountGutter(bool shown) { gutter_->Show(shown); }

int ProgramEditor::RunningLine() const { return marks_->RunningLine(); }

void ProgramEditor::ShowMoment(int line, std::vector<std::uint64_t> counts) {
    marks_->FollowRun(line, true);
    SayMarkedLine(line);
    if (counts.empty()) gutter_->Clear();
    else gutter_->ShowCounts(std::move(counts));
}

void ProgramEditor::ShowWhereCheckStopped(const CheckReport& report) {
    if (report.accepted) return marks_->ClearFailing();
    if (report.stopLine >= 0) return marks_->ShowFailing(report.stopLine);
    // A block without its closing line is marked at its first line, where the pupil opened it.
    if (!report.unclosed.empty()) return marks_->ShowFailing(report.unclosed.front().line);
    marks_->ShowFailing(report.countLine);
}

}  // namespace tarvo

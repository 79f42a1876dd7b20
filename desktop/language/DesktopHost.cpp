#include "desktop/language/DesktopHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include "desktop/common/Text.h"

namespace tarvo {

namespace {
// A loop whose passes carry out nothing still lets the window react (Stop above all), but
// not on every pass: that would make such loops needlessly slow.
constexpr int IdleEventsEveryMs = 10;

}  // namespace

std::vector<std::string> EditorLines(const QPlainTextEdit& editor, const CodePage& page) {
    std::vector<std::string> lines;
    const QTextDocument* document = editor.document();
    lines.reserve(static_cast<std::size_t>(document->blockCount()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) lines.push_back(ToBytes(block.text(), page));
    return lines;
}

DesktopHost::DesktopHost(const QPlainTextEdit& editor, const CodePage& page) : editor_(editor), page_(page) {
    watch_ = QObject::connect(editor.document(), &QTextDocument::contentsChanged, [this] { ++revision_; });
    sinceEvents_.start();
}

DesktopHost::~DesktopHost() { QObject::disconnect(watch_); }

int DesktopHost::EditorLineCount() const { return editor_.document()->blockCount(); }

std::string DesktopHost::EditorLine(int index) const {
    return ToBytes(editor_.document()->findBlockByNumber(index).text(), page_);
}

void DesktopHost::Yield(int pauseMs) {
    if (session_) limit_.Count(*session_);
    QCoreApplication::processEvents();
    if (wait_) {
        wait_(pauseMs);
    } else if (pauseMs > 0) {
        // Waiting in an event loop keeps the window alive; Stop still waits for the next line.
        QEventLoop wait;
        QTimer::singleShot(pauseMs, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
    sinceEvents_.restart();
}

void DesktopHost::LineStarted(int editorLine) {
    lastLine_ = editorLine;
    if (lineStarted_) lineStarted_(editorLine);
}

void DesktopHost::WaitWhilePaused(const RunState& run) {
    if (halted_) halted_(lastLine_);
    while (run.HeldByPause()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    sinceEvents_.restart();
}

void DesktopHost::Idle() {
    if (sinceEvents_.elapsed() < IdleEventsEveryMs) return;
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

}  // namespace tarvo

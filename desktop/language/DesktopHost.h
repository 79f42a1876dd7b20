#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QMetaObject>

#include "core/language/Interpreter.h"
#include "core/language/RunControl.h"

class QPlainTextEdit;

namespace tarvo {
class CodePage;
}

namespace tarvo {

// The editor's logical lines (a wrapped line is one line) as single-byte text.
std::vector<std::string> EditorLines(const QPlainTextEdit& editor, const CodePage& page);

// How a run lives inside the window: procedure bodies come from the editor as it is now,
// and between commands the window keeps handling its events, also while it waits.
class DesktopHost : public InterpreterHost {
public:
    // The editor's lines are read in the code page given.
    DesktopHost(const QPlainTextEdit& editor, const CodePage& page);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    int EditorLineCount() const override;
    std::string EditorLine(int index) const override;
    std::uint64_t EditorRevision() const override { return revision_; }
    void Yield(int pauseMs) override;
    void Idle() override;
    void LineStarted(int editorLine) override;
    // Handles the window's events, waiting for them without using the processor, until the
    // pupil continues, steps or stops.
    void WaitWhilePaused(const RunState& run) override;

    // The editor line of the command carried out last (-1: none yet): a crash comes from it.
    int LastLine() const { return lastLine_; }
    // Told the editor line of each command as it starts.
    void OnLineStarted(std::function<void(int)> listener) { lineStarted_ = std::move(listener); }
    // Told the editor line of the command the run halts before, whenever it halts.
    void OnHalted(std::function<void(int)> listener) { halted_ = std::move(listener); }
    // Presses Stop at this many pauses (a task's command limit); 0: none.
    void LimitPauses(Session& session, unsigned long limit) {
        session_ = &session;
        limit_ = PauseLimit(limit);
    }
    // Whether the limit stopped the run, and the pauses counted since it was set: the commands
    // carried out, counted as the runner counts them for a task.
    bool LimitReached() const { return limit_.Reached(); }
    unsigned long Pauses() const { return limit_.Pauses(); }
    // Spends each pause with this instead of waiting in an event loop (a test's clock).
    void SpendPausesWith(std::function<void(int)> wait) { wait_ = std::move(wait); }

private:
    const QPlainTextEdit& editor_;
    const CodePage& page_;
    std::uint64_t revision_ = 0;
    QMetaObject::Connection watch_;
    QElapsedTimer sinceEvents_;
    int lastLine_ = -1;
    std::function<void(int)> lineStarted_;
    std::function<void(int)> halted_;
    std::function<void(int)> wait_;
    Session* session_ = nullptr;
    PauseLimit limit_;
};

}  // namespace tarvo

#pragma once
#include <string>
#include <vector>

#include "core/language/Checker.h"
#include "core/language/Interpreter.h"
#include "core/language/Session.h"

namespace tarvo {

enum class Outcome { Finished, NestingLimitReached, Stopped, Crashed, Error, Rejected };

const char* OutcomeName(Outcome outcome);  // "finished", "nesting-limit", ...

struct RunResult {
    Outcome outcome = Outcome::Finished;
    std::string errorText;   // for Outcome::Error
    int errorLine = -1;      // editor line of the error, -1 when unknown
    unsigned long crashes = 0;
    CheckReport check;       // for Outcome::Rejected
    // The flags as the run left them: they decide which end-of-run message the desktop shows.
    bool stopRequested = false;
    bool aborted = false;
    std::uint64_t commands = 0;
    std::uint64_t lines = 0;
    // How many commands each editor line carried out, one entry per line of the program
    // (more when a procedure came from lines the editor gained during the run).
    std::vector<std::uint64_t> lineCounts;
};

// The message of an outcome as the runner reports it: Msg1, Msg2, Msg3, the crash text,
// the error text, or nothing after a stop.
std::string OutcomeMessage(const RunResult& result, const MessageTexts& messages);

// Why the check rejected the program, in a pupil's words, naming lines from 1: the word it
// did not understand, or the first block without its closing line. Empty when the check
// gives no such reason (the words after a keyword, the count of "[" and "]" lines).
std::string RejectionReason(const CheckReport& report, const MessageTexts& messages);

enum class RunStart { Running, Paused };

// Execute: copy the lines, check them, clear the flags, run, and say how it ended. Shows
// nothing: the caller turns the result into its messages. A run started Paused halts before
// its first command. When it ends, the run is no longer paused.
RunResult Execute(Session& session, InterpreterHost& host, const std::vector<std::string>& editorLines,
                  RunStart start = RunStart::Running);

// Check: true when the program may be run; leaves the comment state for the next run.
bool Check(Session& session, const std::vector<std::string>& editorLines, CheckReport* report = nullptr);

// Stop: asks the running program to end at its next line.
inline void Stop(Session& session) { session.run.StopRequested = true; }

// A host's count of a run's pauses (one after each command) that presses Stop when the count
// reaches its limit: the runner's command limit, and a task's in the window. 0: no limit.
class PauseLimit {
public:
    explicit PauseLimit(unsigned long limit = 0) : limit_(limit) {}
    // One more pause; true when this one reached the limit and Stop was pressed.
    bool Count(Session& session) {
        if (++pauses_ != limit_) return false;
        Stop(session);
        return true;
    }
    unsigned long Pauses() const { return pauses_; }
    bool Reached() const { return limit_ != 0 && pauses_ >= limit_; }

private:
    unsigned long limit_;
    unsigned long pauses_ = 0;
};

// Pause: the running program halts before its next command. Continue: it goes on at the
// current speed. StepOnce: it carries out one command and halts again.
inline void Pause(Session& session) { session.run.Paused = true; }
inline void Continue(Session& session) {
    session.run.Paused = false;
    session.run.StepGranted = false;
}
inline void StepOnce(Session& session) { session.run.StepGranted = session.run.Paused; }

}  // namespace tarvo

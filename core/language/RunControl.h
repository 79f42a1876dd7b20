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
};

// The message of an outcome as the runner reports it: Msg1, Msg2, Msg3, the crash text,
// the error text, or nothing after a stop.
std::string OutcomeMessage(const RunResult& result, const MessageTexts& messages);

// Execute: copy the lines, check them, clear the flags, run, and say how it ended. Shows
// nothing: the caller turns the result into its messages.
RunResult Execute(Session& session, InterpreterHost& host, const std::vector<std::string>& editorLines);

// Check: true when the program may be run; leaves the comment state for the next run.
bool Check(Session& session, const std::vector<std::string>& editorLines, CheckReport* report = nullptr);

// Stop: asks the running program to end at its next line.
inline void Stop(Session& session) { session.run.StopRequested = true; }

}  // namespace tarvo

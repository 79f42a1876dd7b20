/*
 * Turns a program into a run and its result. Execute copies and checks the lines, resets the run
 * flags, and drives an Interpreter while catching RunError. It then gathers the counters and picks
 * one outcome. OutcomeName, OutcomeMessage and RejectionReason turn that result into a trace word
 * or pupil text.
 */
#include "core/language/RunControl.h"

#include <algorithm>

#include "core/localisation/FillIn.h"

namespace tarvo {

// A value outside the enumerators gets an empty name.
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Finished: return "finished";
        case Outcome::NestingLimitReached: return "nesting-limit";
        case Outcome::Stopped: return "stopped";
        case Outcome::Crashed: return "crashed";
        case Outcome::Error: return "error";
        case Outcome::Rejected: return "rejected";
    }
    return "";
}

std::string RejectionReason(const CheckReport& report, const MessageTexts& messages) {
    if (!report.unknownWord.empty())
        return FillIn(messages.wordNotUnderstood, {report.unknownWord, std::to_string(report.stopLine + 1)});
    if (!report.unclosed.empty()) {
        const UnclosedBlock& first = report.unclosed.front();
        return FillIn(messages.blockNotClosed, {std::to_string(first.line + 1), first.closingLine});
    }
    return "";
}

std::string OutcomeMessage(const RunResult& result, const MessageTexts& messages) {
    switch (result.outcome) {
        case Outcome::Finished: return messages.Msg(1);
        case Outcome::NestingLimitReached: return messages.Msg(2);
        case Outcome::Rejected: return messages.Msg(3);
        case Outcome::Crashed: return CrashMessage;
        case Outcome::Error: return result.errorText;
        case Outcome::Stopped: return "";
    }
    return "";
}

bool Check(Session& session, const std::vector<std::string>& editorLines, CheckReport* report) {
    return CheckProgram(editorLines, session.vocabulary, report);
}

RunResult Execute(Session& session, InterpreterHost& host, const std::vector<std::string>& editorLines,
                  RunStart start) {
    RunResult result;
    // One zero per editor line is set up first, so even a rejected result has a count for each
    // line.
    result.lineCounts.assign(editorLines.size(), 0);
    const std::vector<std::string> runCopy = editorLines;
    if (!CheckProgram(editorLines, session.vocabulary, &result.check)) {
        result.outcome = Outcome::Rejected;
        return result;
    }
    RunState& run = session.run;
    // The flags are cleared before every run, so a stop or abort left by an earlier run cannot end
    // this one.
    run.Aborted = false;
    run.StopRequested = false;
    run.SkipMoves = false;
    run.Paused = start == RunStart::Paused;
    run.StepGranted = false;

    // The field's crash counter keeps counting across runs, so only the difference from here on
    // belongs to this run.
    const unsigned long crashesBefore = session.field.CrashCount();
    Interpreter interpreter(session.field, run, session.vocabulary, host);
    bool failed = false;
    try {
        interpreter.RunBlock(runCopy);
    } catch (const RunError& error) {
        failed = true;
        result.errorText = error.what();
        result.errorLine = error.EditorLine();
    }
    result.crashes = session.field.CrashCount() - crashesBefore;
    result.stopRequested = run.StopRequested;
    result.aborted = run.Aborted;
    result.commands = interpreter.CommandsExecuted();
    result.lines = interpreter.LinesHandled();
    const std::vector<std::uint64_t>& counts = interpreter.LineCounts();
    // The result grows when the interpreter counted lines beyond the editor's size; shorter counts
    // fill only the front and leave the rest at zero.
    if (counts.size() > result.lineCounts.size()) result.lineCounts.resize(counts.size());
    std::copy(counts.begin(), counts.end(), result.lineCounts.begin());
    run.Paused = false;
    run.StepGranted = false;
    // Precedence: an error beats a crash, which beats a stop, which beats the nesting limit. A run
    // that crashed and was then stopped reports Crashed.
    if (failed) result.outcome = Outcome::Error;
    else if (result.crashes > 0) result.outcome = Outcome::Crashed;
    else if (run.StopRequested) result.outcome = Outcome::Stopped;
    else if (run.Aborted) result.outcome = Outcome::NestingLimitReached;
    else result.outcome = Outcome::Finished;
    return result;
}

}  // namespace tarvo

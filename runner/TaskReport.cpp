/*
 * Ties a task file to the runner. LoadTask reads the task and derives the run's options from it:
 * the start position, the language and the pause limit. CheckTaskRun then gives each run its
 * verdict and the verdict in the language's words, and WriteJsonTask and WriteTaskSummary print
 * that verdict within the run's JSON object or its summary.
 */
#include "runner/TaskReport.h"

#include <ostream>

#include "runner/Modes.h"

namespace tarvo {

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

template <class T>
void JsonOptional(std::ostream& out, const std::optional<T>& value) {
    // An absent value is written as null, a bool as true or false, anything else as the stream
    // writes it.
    if (!value) out << "null";
    else if constexpr (std::is_same_v<T, bool>) out << Bool(*value);
    else out << *value;
}

}  // namespace

Refusal LoadTask(const RunnerOptions& given, const std::string& appFolder, Task& task, RunnerOptions& o) {
    TaskReading reading = ReadTaskFile(*given.task);
    if (!reading.task) {
        std::string why = *given.task + ": ";
        // The problems are joined with "; " after the file's name.
        for (std::size_t i = 0; i < reading.problems.size(); ++i) why += (i ? "; " : "") + reading.problems[i];
        return why;
    }
    task = std::move(*reading.task);
    // The options are copied from the given ones; the start always comes from the task.
    o = given;
    o.startX = task.start.X;
    o.startY = task.start.Y;
    o.startHeading = task.start.Heading;
    // A language given on the command line wins over the task's.
    if (!o.language && !task.language.empty()) {
        const std::string path = ResolveLanguageFile(appFolder, task.language);
        // A resolved path equal to the language folder itself is taken to mean that no file has
        // that name.
        if (path == LanguageFolder(appFolder)) return *given.task + ": no language file is called " + task.language;
        o.language = path;
    }
    // Stopped on the command after the last one allowed: the verdict then says the limit was passed.
    if (const auto stopAfter = TaskStopAfter(task); stopAfter && (o.maxPauses == 0 || o.maxPauses > *stopAfter))
        o.maxPauses = static_cast<unsigned long>(*stopAfter);
    return std::nullopt;
}

void CheckTaskRun(const Task& task, const Program& program, const LanguageTexts& texts, RunReport& run) {
    // The verdict rests on the segments the run drew, where it ended, the program's counted lines
    // and the run's pauses.
    run.task = CheckTask(task, {run.segments, run.walker, CountProgramLines(program.lines), run.pauses});
    run.taskWords = texts.codePage->ToUtf8(VerdictWords(*run.task, texts));
}

void WriteJsonTask(std::ostream& out, const RunReport& r) {
    const TaskVerdict& v = *r.task;
    // Begins with a comma because it continues the run's object that WriteJsonExtras is writing.
    out << ", \"task\": {\"solved\": " << Bool(v.Solved()) << ", \"missing\": " << v.missing.Count()
        << ", \"extra\": " << v.extra.Count() << ", \"end_point_right\": ";
    JsonOptional(out, v.endPointRight);
    out << ", \"heading_right\": ";
    JsonOptional(out, v.headingRight);
    out << ", \"lines\": " << v.programLines << ", \"max_lines\": ";
    JsonOptional(out, v.maxLines);
    out << ", \"lines_within\": " << Bool(v.LinesWithin()) << ", \"commands\": " << v.commands << ", \"max_commands\": ";
    JsonOptional(out, v.maxCommands);
    out << ", \"commands_within\": " << Bool(v.CommandsWithin()) << "}";
}

void WriteTaskSummary(std::ostream& out, const RunReport& r) {
    const TaskVerdict& v = *r.task;
    const auto rightOrWrong = [](bool right) { return right ? "right" : "wrong"; };
    out << "task:     " << (v.Solved() ? "solved" : "not solved") << ": " << v.missing.Count() << " missing, "
        << v.extra.Count() << " too many";
    // The end point and heading are shown only when the verdict has them, where JSON writes null.
    if (v.endPointRight) out << ", end point " << rightOrWrong(*v.endPointRight);
    if (v.headingRight) out << ", heading " << rightOrWrong(*v.headingRight);
    out << ", " << v.programLines << " lines";
    if (v.maxLines) out << " (at most " << *v.maxLines << ")";
    out << ", " << v.commands << " commands";
    if (v.maxCommands) out << " (at most " << *v.maxCommands << ")";
    out << "\nverdict:  " << TerminalText(r.taskWords) << "\n";
}

}  // namespace tarvo

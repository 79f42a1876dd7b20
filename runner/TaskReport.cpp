#include "runner/TaskReport.h"

#include <ostream>

namespace tarvo {

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

template <class T>
void JsonOptional(std::ostream& out, const std::optional<T>& value) {
    if (!value) out << "null";
    else if constexpr (std::is_same_v<T, bool>) out << Bool(*value);
    else out << *value;
}

}  // namespace

void CheckTaskRun(const Task& task, const Program& program, const LanguageTexts& texts, RunReport& run) {
    run.task = CheckTask(task, {run.segments, run.walker, CountProgramLines(program.lines), run.pauses});
    run.taskWords = texts.codePage->ToUtf8(VerdictWords(*run.task, texts));
}

void WriteJsonTask(std::ostream& out, const RunReport& r) {
    const TaskVerdict& v = *r.task;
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
    if (v.endPointRight) out << ", end point " << rightOrWrong(*v.endPointRight);
    if (v.headingRight) out << ", heading " << rightOrWrong(*v.headingRight);
    out << ", " << v.programLines << " lines";
    if (v.maxLines) out << " (at most " << *v.maxLines << ")";
    out << ", " << v.commands << " commands";
    if (v.maxCommands) out << " (at most " << *v.maxCommands << ")";
    out << "\nverdict:  " << TerminalText(r.taskWords) << "\n";
}

}  // namespace tarvo

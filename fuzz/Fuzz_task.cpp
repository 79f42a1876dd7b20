// Any bytes as a task file: read without fault; a task that reads is written and reads back the
// same, and checks against a run drawn from the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/localisation/Language.h"
#include "core/program/Task.h"
#include "core/program/TaskCheck.h"

namespace {

bool Same(const tarvo::Task& a, const tarvo::Task& b) {
    const bool sameEnd = a.end.has_value() == b.end.has_value() &&
                         (!a.end || (a.end->x == b.end->x && a.end->y == b.end->y && a.end->heading == b.end->heading));
    return a.language == b.language && a.kind == b.kind && a.title == b.title && a.text == b.text &&
           a.start.X == b.start.X && a.start.Y == b.start.Y && a.start.Heading == b.start.Heading &&
           a.target == b.target && sameEnd && a.maxLines == b.maxLines && a.maxCommands == b.maxCommands &&
           a.program == b.program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tarvo::TaskReading reading = tarvo::ReadTaskText(bytes);
    if (!reading.task) {
        if (reading.problems.empty()) std::abort();
        return 0;
    }
    const tarvo::TaskReading again = tarvo::ReadTaskText(tarvo::WriteTaskText(*reading.task));
    if (!again.task || !Same(*reading.task, *again.task)) std::abort();

    // A run that drew a line for every byte, as a pair of neighbours somewhere on the field.
    tarvo::TaskAttempt attempt;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const int x = data[i] % 18, y = data[i + 1] % 22;
        attempt.drawn.Add(x, y, x + (data[i] & 1), y + !(data[i] & 1));
    }
    attempt.commands = size;
    attempt.programLines = tarvo::CountProgramLines(reading.task->program);
    const tarvo::TaskVerdict verdict = tarvo::CheckTask(*reading.task, attempt);
    if (verdict.missing.Count() + attempt.drawn.Count() - verdict.extra.Count() != reading.task->target.Count()) std::abort();
    tarvo::VerdictWords(verdict, tarvo::LanguageTexts());
    return 0;
}

// Checking programs against a task: the runs of the first mode, from the task's start, each
// with its verdict.
#include <functional>
#include <ostream>

#include "runner/Modes.h"

namespace tarvo {

namespace {

// Reads the task and takes what it settles into the options: the start, the language the task
// is written in (unless --language names another), and the command limit, which also ends an
// endless loop.
Refusal LoadTask(const RunnerOptions& given, const std::string& appFolder, Task& task, RunnerOptions& o) {
    TaskReading reading = ReadTaskFile(*given.task);
    if (!reading.task) {
        std::string why = *given.task + ": ";
        for (std::size_t i = 0; i < reading.problems.size(); ++i) why += (i ? "; " : "") + reading.problems[i];
        return why;
    }
    task = std::move(*reading.task);
    o = given;
    o.startX = task.start.X;
    o.startY = task.start.Y;
    o.startHeading = task.start.Heading;
    if (!o.language && !task.language.empty()) {
        const std::string path = ResolveLanguageFile(appFolder, task.language);
        if (path == LanguageFolder(appFolder)) return *given.task + ": no language file is called " + task.language;
        o.language = path;
    }
    // Stopped on the command after the last one allowed: the verdict then says the limit was passed.
    if (task.maxCommands && (o.maxPauses == 0 || o.maxPauses > *task.maxCommands))
        o.maxPauses = static_cast<unsigned long>(*task.maxCommands + 1);
    return std::nullopt;
}

}  // namespace

int TaskMode(const RunnerOptions& given, const RunnerContext& context) {
    Task task;
    RunnerOptions o;
    if (Refusal refusal = LoadTask(given, context.appFolder, task, o)) return Refuse(context, *refusal);
    Batch batch(o, context, nullptr);
    batch.CheckAgainst(task);
    const std::function<Refusal()> phases[] = {[&] { return batch.CheckDrawing(); }, [&] { return batch.LoadLanguage(); },
                                               [&] { return batch.LoadPrograms(); }, [&] { return batch.CheckTargets(); },
                                               [&] { return batch.RunAll(); }};
    for (const auto& phase : phases)
        if (Refusal refusal = phase()) return Refuse(context, *refusal);
    return batch.AllGood() ? 0 : 1;
}

}  // namespace tarvo

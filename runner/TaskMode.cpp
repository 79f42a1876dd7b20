// Checking programs against a task: the runs of the first mode, from the task's start, each
// with its verdict.
#include <functional>
#include <ostream>

#include "runner/Modes.h"
#include "runner/TaskReport.h"

namespace tarvo {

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

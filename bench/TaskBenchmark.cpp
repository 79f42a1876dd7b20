// What checking against a task costs a program in the runner: the check alone, the task file's
// reading, and one program run through tarvo-run in-process with and without --task.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/localisation/Language.h"
#include "core/program/Task.h"
#include "core/program/TaskCheck.h"
#include "runner/Runner.h"

namespace tarvo {
namespace {

const std::string kTask = TARVO_SOURCE_DIR "/lessons/English/14-spiral.tvt";
const std::string kReference = TARVO_SOURCE_DIR "/tests/runner/lessons/English/14-spiral.trv";
const std::string kLanguage = TARVO_BIN_DIR "/Language/English.lng";

// The spiral with one line missing and one too many: every part of the verdict has words.
void CheckAndWords(benchmark::State& state) {
    const Task task = *ReadTaskFile(kTask).task;
    const LanguageTexts english = ReadLanguageFile(kLanguage);
    TaskAttempt attempt;
    attempt.drawn = task.target;
    attempt.drawn = attempt.drawn.Without([&] {
        SegmentSet first;
        first.Add(task.target.List().front());
        return first;
    }());
    attempt.drawn.Add(0, 0, 1, 0);
    attempt.programLines = 32;
    attempt.commands = 52;
    for (auto _ : state) {
        const TaskVerdict verdict = CheckTask(task, attempt);
        benchmark::DoNotOptimize(VerdictWords(verdict, english));
    }
}
BENCHMARK(CheckAndWords)->Unit(benchmark::kMicrosecond);

void ReadTask(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadTaskFile(kTask));
}
BENCHMARK(ReadTask)->Unit(benchmark::kMicrosecond);

// The same program from the same start, as tarvo-run runs it with and without the task.
void Runner(benchmark::State& state, bool withTask) {
    std::vector<std::string> args = {"--json", "--language", kLanguage};
    if (withTask) args.insert(args.end(), {"--task", kTask});
    else args.insert(args.end(), {"--start", "8,10,0"});
    args.push_back(kReference);
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunnerMain(args, TARVO_BIN_DIR "/", out, err) != 0) state.SkipWithError("the run did not solve the task");
    }
}
BENCHMARK_CAPTURE(Runner, WithoutTask, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Runner, WithTask, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvo

BENCHMARK_MAIN();

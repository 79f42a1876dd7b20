// Speed of the core: the interpreter on a long run, the deepest possible run, and the check.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/language/RunControl.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the pair below allocates with malloc

namespace {

// Heap bytes in use and their peak, so a run's memory can be told apart from the process's.
std::atomic<std::size_t> gLive{0}, gPeak{0};

}  // namespace

// Each block carries a header of one max_align_t in front, holding the requested size, so the
// pointer handed out keeps max_align_t alignment and operator delete can subtract exactly what was
// added to gLive.
void* operator new(std::size_t size) {
    void* p = std::malloc(size + sizeof(std::max_align_t));  // NOLINT: paired with operator delete below
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const std::size_t live = gLive += size;
    std::size_t peak = gPeak.load();
    // compare_exchange_weak reloads peak when it fails, so the loop ends once this thread stores
    // its live figure or another thread has already raised the peak to at least it; with live 100
    // and peak 80 it stores 100.
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {}
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (!p) return;
    // Steps back over the header written by operator new to find the size and the block malloc
    // returned.
    char* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    gLive -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
// The sized form ignores its size and reads the header, as the unsized one does.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace tarvo {
namespace {

// The same words open a procedure, repeat or while and follow END when closing it, as the programs
// below write them.
KeywordValues English() {
    KeywordValues v;
    v.FStep = "STEP", v.FJump = "JUMP", v.FRotate = "ROTATE", v.FRepeat = "REPEAT", v.FEnd = "END";
    v.FProcedure = "PROCEDURE", v.FExecute = "EXECUTE", v.FWhile = "WHILE", v.FIf = "IF", v.FElse = "ELSE";
    v.FTimes = "TIMES", v.FThen = "THEN", v.SFProcedure = "PROCEDURE", v.SFRepeat = "REPEAT";
    v.SFCycle = "WHILE", v.Cond1 = "EDGE", v.Cond2 = "LINE", v.NO_Cond = "NOT";
    return v;
}

// Neither pauses nor draws: what is measured is the interpreter and the model alone.
class QuietHost : public FixedLinesHost {
public:
    using FixedLinesHost::FixedLinesHost;
    // Only counts the calls and returns at once.
    void Yield(int) override { ++pauses; }
    std::uint64_t pauses = 0;
};

void BM_HundredThousandCommands(benchmark::State& state) {
    // 25,000 passes of four commands; lines and commands from every iteration are summed and
    // reported per second of measured time.
    const std::vector<std::string> program = {"[",      "REPEAT 25000", "STEP", "ROTATE", "STEP",
                                              "ROTATE", "END REPEAT",   "]"};
    std::uint64_t lines = 0, commands = 0;
    for (auto _ : state) {
        Session session;
        session.vocabulary.SetKeywordTexts(English());
        session.run.Speed = 20;
        QuietHost host(program);
        const RunResult r = Execute(session, host, program);
        if (r.outcome != Outcome::Finished) state.SkipWithError("the run did not finish");
        lines += r.lines;
        commands += r.commands;
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["commands/s"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredThousandCommands)->Unit(benchmark::kMillisecond);

void BM_NestingLimit(benchmark::State& state) {
    // The procedure rotates and then calls itself with no way out, so every run is expected to end
    // at the interpreter's nesting limit.
    const std::vector<std::string> program = {"PROCEDURE R", "ROTATE", "EXECUTE R", "END PROCEDURE",
                                              "[",           "EXECUTE R", "]"};
    std::size_t peak = 0;
    for (auto _ : state) {
        Session session;
        session.vocabulary.SetKeywordTexts(English());
        QuietHost host(program);
        const std::size_t before = gLive;
        // The peak is reset to the heap already in use, so gPeak - before is only what this run
        // added; with 2 MB before and a 50 MB peak, 48 MB is kept if it is the largest so far.
        gPeak = before;
        const RunResult r = Execute(session, host, program);
        if (r.outcome != Outcome::NestingLimitReached) state.SkipWithError("the limit was not reached");
        peak = std::max(peak, gPeak - before);
    }
    state.counters["peak heap MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NestingLimit)->Unit(benchmark::kMillisecond);

void BM_CheckTenThousandLines(benchmark::State& state) {
    std::vector<std::string> program = {"PROCEDURE SQUARE", "  repeat 4 times", "    step", "    rotate",
                                        "  end repeat", "END PROCEDURE", "["};
    const char* body[] = {"STEP", "jump", "  Rotate  ", "// a note", "", "REPEAT 3 TIMES", "END REPEAT",
                          "EXECUTE SQUARE", "WHILE NOT EDGE", "END WHILE", "IF LINE THEN", "ELSE"};
    // Header lines plus body lines taken in turn until there are 9,999 lines, then the closing
    // bracket makes 10,000; the body mixes case, spacing, a note and an empty line.
    for (std::size_t i = 0; program.size() < 9999; ++i) program.emplace_back(body[i % 12]);
    program.emplace_back("]");
    // Built once, outside the loop, so that only CheckProgram is timed.
    Vocabulary vocabulary;
    vocabulary.SetKeywordTexts(English());
    for (auto _ : state) {
        if (!CheckProgram(program, vocabulary)) state.SkipWithError("the program was rejected");
    }
    state.counters["lines"] = static_cast<double>(program.size());
}
BENCHMARK(BM_CheckTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo

BENCHMARK_MAIN();

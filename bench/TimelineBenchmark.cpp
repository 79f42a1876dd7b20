// Rebuilding a moment of a run: the last moment of runs of about 10^3, 10^5 and 10^7
// commands, its time and the heap it needs at its peak. A flat peak shows that nothing is kept
// per command; the 10^5 run must come back within one frame (16.7 ms at 60 Hz).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/program/Timeline.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the pair below allocates with malloc

namespace {

// Heap bytes in use and their peak, so that the rebuilding's own memory can be told apart.
std::atomic<std::size_t> gLive{0}, gPeak{0};

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size + sizeof(std::max_align_t));  // NOLINT: paired with operator delete below
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const std::size_t live = gLive += size;
    std::size_t peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {}
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    gLive -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace tarvo {
namespace {

KeywordValues English() {
    KeywordValues v;
    v.FStep = "STEP", v.FJump = "JUMP", v.FRotate = "ROTATE", v.FRepeat = "REPEAT", v.FEnd = "END";
    v.FProcedure = "PROCEDURE", v.FExecute = "EXECUTE", v.FWhile = "WHILE", v.FIf = "IF", v.FElse = "ELSE";
    v.FTimes = "TIMES", v.FThen = "THEN", v.SFProcedure = "PROCEDURE", v.SFRepeat = "REPEAT";
    v.SFCycle = "WHILE", v.Cond1 = "EDGE", v.Cond2 = "LINE", v.NO_Cond = "NOT";
    return v;
}

// A run of 1 + outer * (1 + 4 * inner) commands that stays on the field: a square of side 1,
// over and over.
std::vector<std::string> Squares(int outer, int inner) {
    return {"[", "REPEAT " + std::to_string(outer), "REPEAT " + std::to_string(inner), "STEP", "ROTATE", "STEP",
            "ROTATE", "END REPEAT", "END REPEAT", "]"};
}

void BM_RebuildLastMoment(benchmark::State& state) {
    const int outer = static_cast<int>(state.range(0)), inner = static_cast<int>(state.range(1));
    const std::vector<std::string> program = Squares(outer, inner);
    const std::uint64_t commands = 1 + static_cast<std::uint64_t>(outer) * (1 + 4 * static_cast<std::uint64_t>(inner));
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = gLive;
        gPeak = before;
        Session session;
        session.vocabulary.SetKeywordTexts(English());
        session.run.Speed = 20;
        FixedLinesHost host(program);
        const Moment m = RebuildMoment(session, host, program, commands);
        if (m.command != commands) state.SkipWithError("the moment was not reached");
        benchmark::DoNotOptimize(m.walker);
        peak = std::max(peak, gPeak - before);
    }
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["peak heap KiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_RebuildLastMoment)
    ->Args({1, 250})        // 1,002 commands
    ->Args({10, 2500})      // 100,011 commands
    ->Args({1000, 2500})    // 10,001,001 commands
    ->ArgNames({"outer", "inner"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo

BENCHMARK_MAIN();

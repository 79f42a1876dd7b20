// Rebuilding a moment as the window shows it: the run carried out again with the field painter
// attached (each line drawn once), on a copy of the picture the run began on. The 10^5 run must come back within one
// frame (16.7 ms at 60 Hz); bench_timeline gives the same without drawing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/program/Timeline.h"
#include "drawing/FieldPainter.h"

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

void BM_RebuildAndDrawLastMoment(benchmark::State& state) {
    const int outer = static_cast<int>(state.range(0)), inner = static_cast<int>(state.range(1));
    const std::vector<std::string> program = {"[", "REPEAT " + std::to_string(outer), "REPEAT " + std::to_string(inner),
                                              "STEP", "ROTATE", "STEP", "ROTATE", "END REPEAT", "END REPEAT", "]"};
    const std::uint64_t commands = 1 + static_cast<std::uint64_t>(outer) * (1 + 4 * static_cast<std::uint64_t>(inner));
    FieldPainter start;
    {
        RunState run;
        Field field(run);
        field.AttachView(&start);
        field.ResetField();
    }
    for (auto _ : state) {
        FieldPainter painter = start;
        Session session;
        session.vocabulary.SetKeywordTexts(English());
        FirstDrawings drawings(painter);
        session.field.AttachView(&drawings);
        FixedLinesHost host(program);
        const Moment m = RebuildMoment(session, host, program, commands);
        if (m.command != commands) state.SkipWithError("the moment was not reached");
        benchmark::DoNotOptimize(painter.Image().constBits());
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_RebuildAndDrawLastMoment)
    ->Args({1, 250})
    ->Args({10, 2500})
    ->Args({1000, 2500})
    ->ArgNames({"outer", "inner"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

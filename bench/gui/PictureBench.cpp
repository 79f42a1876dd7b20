// Where a runner's picture spends its time: painting a small program's field, encoding the
// composite picture as PNG bytes, and the same with the file written as the runner writes it. bench/png_cost.sh gives the whole cost per picture in a class run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/field/Field.h"
#include "core/field/RunState.h"
#include "core/io/AtomicWrite.h"
#include "drawing/FieldPainter.h"

namespace tarvo {
namespace {

// A first lesson's drawing: a square of side 5 and a jump, on a new field.
void PaintSmallProgram(Field& field) {
    field.ResetField();
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 5; ++i) field.StepForward();
        field.TurnClockwise();
    }
    field.JumpForward();
}

struct Painted {
    RunState run;
    Field field{run};
    FieldPainter painter;
    Painted() {
        field.AttachView(&painter);
        PaintSmallProgram(field);
    }
};

void BM_PaintField(benchmark::State& state) {
    Painted p;
    for (auto _ : state) {
        PaintSmallProgram(p.field);
        benchmark::DoNotOptimize(p.painter.Composite());
    }
}
BENCHMARK(BM_PaintField)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    Painted p;
    for (auto _ : state) benchmark::DoNotOptimize(p.painter.PngBytes());
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

void BM_EncodeAndWritePngFile(benchmark::State& state) {
    Painted p;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const std::string path = dir.filePath(QString::number(++n) + ".png").toStdString();
        benchmark::DoNotOptimize(WriteFileAtomically(path, p.painter.PngBytes()));
    }
}
BENCHMARK(BM_EncodeAndWritePngFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

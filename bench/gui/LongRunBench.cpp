// A long run through the real main window, offscreen, at Speed 20: the process's memory after
// 10,000 and after 1,000,000 commands (flat memory: nothing is kept per command), and the time
// from a Stop click to the end of the run at several speeds and in a loop whose passes carry
// out nothing.
//
//   bench_long_run [commands]      (default 1000000)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "tests/desktop/GuiSupport.h"
#include "desktop/common/Text.h"
#include "desktop/app/MainWindow.h"

#include "bench/gui/BenchSupport.h"

namespace {

using tarvo::bench::BorderWalk;
using tarvo::bench::CommandsPerPass;
using tarvo::bench::StatusKb;
// Four rotations bring the heading back, so the 65535 passes never move the walker and give a long
// run for the Stop timings.
const char* const kTurning = "[\nREPEAT 65535 TIMES\nROTATE\nROTATE\nROTATE\nROTATE\nEND REPEAT\n]";
// The loop body holds only a note, so nothing moves, the edge is never reached and the loop runs
// until it is stopped.
const char* const kEmptyLoop = "[\nWHILE NOT EDGE\n// nothing\nEND WHILE\n]";

// Commands counted so far, seconds since the Run click, and the RSS and its peak in kB read from
// the process status.
struct Sample {
    long commands;
    double seconds;
    long rssKb;
    long peakKb;
};

// Members are built in declaration order: session_ before form_, which takes it, and the controls
// after form_, in which they are looked up; reordering the fields would break this.
class Bench {
public:
    explicit Bench(const QString& appFolder)
        : form_(session_, tarvo::testing::TestWindowContext(appFolder)),
          editor_(tarvo::testing::Control<QPlainTextEdit>(form_, "Memo1")),
          run_(tarvo::testing::Control<QToolButton>(form_, "ToolButton1")),
          stop_(tarvo::testing::Control<QToolButton>(form_, "ToolButton3")),
          newField_(tarvo::testing::MenuItem(form_, "FereastraNoua1")) {
        form_.ApplyLanguage(0);
        form_.show();
        // Handles the events that show left pending, so they do not fall into the first
        // measurement.
        QCoreApplication::processEvents();
    }

    // Runs commands (rounded up to whole passes) at Speed 20 and samples the memory when the
    // given numbers of commands have been carried out, and once more after the end message.
    std::vector<Sample> MemoryRun(long commands, const std::vector<long>& at) {
        std::vector<Sample> samples;
        long done = 0;
        QElapsedTimer clock;
        // Each call of the pause clock counts as one command carried out; memory is read mid-run
        // when the count equals an entry of at, so samples come in the order the counts are
        // reached, not the order of at.
        form_.UsePauseClock([&](int) {
            ++done;
            if (std::find(at.begin(), at.end(), done) != at.end())
                samples.push_back({done, Seconds(clock), StatusKb("VmRSS"), StatusKb("VmHWM")});
        });
        session_.run.Speed = 20;
        newField_->trigger();
        // Rounds up to whole passes: 20,001 commands give 251 passes of 80.
        editor_->setPlainText(BorderWalk((commands + CommandsPerPass - 1) / CommandsPerPass));
        boxes_.Clear();
        clock.start();
        run_->click();
        // The click returns only when the run has ended, so this is the sample taken after the end
        // message.
        samples.push_back({done, Seconds(clock), StatusKb("VmRSS"), StatusKb("VmHWM")});
        // Removed here because the callback refers to locals of this method.
        form_.UsePauseClock(nullptr);
        finished_ = boxes_.Texts() == QStringList{"Program finished."};
        return samples;
    }

    // Milliseconds from the Stop click, given after stopAfterMs, to the Execute handler's return.
    double StopToEnd(const char* program, int speed, int stopAfterMs) {
        session_.run.Speed = static_cast<std::uint8_t>(speed);
        newField_->trigger();
        editor_->setPlainText(tarvo::FromBytes(program));
        QElapsedTimer sinceStop;
        // Fires from the events handled during the run; if the run ends first, sinceStop stays
        // invalid and -1 is returned.
        QTimer::singleShot(stopAfterMs, &form_, [&] {
            sinceStop.start();
            stop_->click();
        });
        run_->click();
        return sinceStop.isValid() ? static_cast<double>(sinceStop.nsecsElapsed()) / 1e6 : -1.0;
    }

    bool Finished() const { return finished_; }

private:
    static double Seconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e9; }

    tarvo::Session session_;
    tarvo::MainWindow form_;
    QPlainTextEdit* editor_;
    QToolButton* run_;
    QToolButton* stop_;
    QAction* newField_;
    tarvo::testing::BoxRecorder boxes_;
    bool finished_ = false;
};

void PrintStopTimes(Bench& bench, const char* what, const char* program, int speed) {
    std::vector<double> ms;
    // Seven timings each; after sorting, index 3 is the median and the last entry the largest.
    for (int i = 0; i < 7; ++i) ms.push_back(bench.StopToEnd(program, speed, 150));
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s Speed %2d  median %8.3f ms  max %8.3f ms\n", what, speed, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A given count below 20,000 is raised to 20,000; text that is no number reads as 0 and is
    // raised too.
    const long commands = argc > 1 ? std::max(20000L, std::atol(argv[1])) : 1000000L;
    QTemporaryDir dir;
    Bench bench(tarvo::testing::WriteLanguageFolder(dir));

    std::printf("Memory of a run of %ld commands at Speed 20 through the main window\n", commands);
    std::printf("%12s %10s %12s %12s\n", "commands", "seconds", "RSS kB", "peak kB");
    const std::vector<Sample> samples = bench.MemoryRun(commands, {10000, commands / 10, commands / 4, commands / 2, 3 * commands / 4, commands});
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        std::printf("%12ld %10.2f %12ld %12ld%s\n", s.commands, s.seconds, s.rssKb, s.peakKb,
                    i + 1 == samples.size() ? "   after the end message" : "");
    }
    if (samples.size() >= 3) {
        const Sample& first = samples.front();
        // The last sample but one is the last taken mid-run, leaving out the one after the end
        // message; 512 kB more over 990,000 commands gives about 0.53 bytes per command.
        const Sample& last = samples[samples.size() - 2];
        std::printf("growth from 10,000 commands to the last: %.4f bytes per command%s\n",
                    1024.0 * static_cast<double>(last.rssKb - first.rssKb) / static_cast<double>(last.commands - first.commands),
                    bench.Finished() ? "" : "  (the run did not finish normally)");
    }

    std::printf("\nFrom the Stop click to the end of the run (7 runs each): the rest of the pause in progress,\n"
                "then one pause for each compound command still open (here the repeat or the while)\n");
    for (int speed : {20, 8, 0}) PrintStopTimes(bench, "rotations", kTurning, speed);
    PrintStopTimes(bench, "a while loop that carries out nothing", kEmptyLoop, 8);
    return 0;
}

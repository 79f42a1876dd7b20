// Start-up to the main window shown, without the splash window's fixed pauses, in one
// process on the offscreen platform: the first (cold) start, then the median of further
// starts, and the process's peak memory. Run from the build tree's bin folder, so that the
// shipped languages are read as an installed program reads them.
//
//   bench_startup [starts]      (default 20)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include "desktop/app/Startup.h"

#include "bench/gui/BenchSupport.h"

namespace {

using tarvo::bench::StatusKb;


// One start up to the main window on the screen, its windows destroyed afterwards.
double StartOnce() {
    tarvo::Session session;
    tarvo::StartupOptions options;
    options.pause = [](int) {};
    QElapsedTimer clock;
    clock.start();
    tarvo::TarvoWindows windows = tarvo::StartTarvo(session, options);
    QCoreApplication::processEvents();  // the main window's first paint
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    windows = {};
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QApplication app(argc, argv);
    const double appMs = static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6;
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const double first = StartOnce();
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) times.push_back(StartOnce());
    std::sort(times.begin(), times.end());

    std::printf("application object        %8.1f ms\n", appMs);
    std::printf("first start (cold)        %8.1f ms   (+ %d ms of splash pauses in the program)\n", first,
                tarvo::SplashPausesMs);
    std::printf("further starts, median    %8.1f ms   (min %.1f, max %.1f, %d starts)\n", times[times.size() / 2],
                times.front(), times.back(), starts);
    std::printf("peak memory (VmHWM)       %8.1f MB\n", static_cast<double>(StatusKb("VmHWM")) / 1024.0);
    return 0;
}

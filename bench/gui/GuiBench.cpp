// Painted commands per second through the real main window at Speed 20, offscreen (or on the
// platform QT_QPA_PLATFORM names: bench/gui_xvfb.sh runs it in a real X window as well). At
// full speed the field is painted once a frame, each pass only where lines and the sprite
// changed. Prints the rate and the memory at 1,000, 10,000 and 100,000 commands; a rate that
// holds and memory that stays flat show that the cost does not grow with the trail.
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QAction>
#include <QToolButton>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/MainWindow.h"

#include "bench/gui/BenchSupport.h"

namespace {

using tarvo::bench::BorderWalk;
using tarvo::bench::CommandsPerPass;
using tarvo::bench::StatusKb;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString appFolder = tarvo::testing::WriteLanguageFolder(dir);
    tarvo::Session session;
    tarvo::MainWindow form(session, tarvo::testing::TestWindowContext(appFolder));
    form.ApplyLanguage(0);
    form.show();
    QCoreApplication::processEvents();
    tarvo::testing::BoxRecorder boxes;
    session.run.Speed = 20;
    auto* editor = tarvo::testing::Control<QPlainTextEdit>(form, "Memo1");
    auto* run = tarvo::testing::Control<QToolButton>(form, "ToolButton1");

    std::printf("%10s %10s %12s %14s %12s %12s\n", "target", "commands", "seconds", "commands/s", "RSS kB", "peak kB");
    // The last rows show the window larger, as in front of a class: every field pixel painted
    // as a 3 x 3 and a 4 x 4 block.
    const struct {
        int target;
        int zoom;
    } rows[] = {{1000, 1}, {10000, 1}, {100000, 1}, {10000, 3}, {10000, 4}};
    for (const auto& [target, zoom] : rows) {
        while (form.Zoom() < zoom) tarvo::testing::MenuItem(form, "Marire1")->trigger();
        const int passes = (target + CommandsPerPass - 1) / CommandsPerPass;
        tarvo::testing::MenuItem(form, "FereastraNoua1")->trigger();
        editor->setPlainText(BorderWalk(passes));
        boxes.Clear();
        QElapsedTimer timer;
        timer.start();
        run->click();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        const long commands = static_cast<long>(passes) * CommandsPerPass + 1;  // and the repeat
        const bool finished = boxes.Texts() == QStringList{"Program finished."};
        std::printf("%10d %10ld %12.3f %14.0f %12ld %12ld  at %dx%s\n", target, commands, seconds, commands / seconds,
                    StatusKb("VmRSS"), StatusKb("VmHWM"), zoom, finished ? "" : "  (the run did not finish normally)");
    }
    return 0;
}

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "core/language/Session.h"
#include "core/localisation/Places.h"
#include "core/localisation/Settings.h"
#include "desktop/app/AboutWindow.h"
#include "desktop/app/HelpWindow.h"
#include "desktop/app/MainWindow.h"
#include "desktop/editor/ConditionDialog.h"
#include "desktop/language/SpeedDialog.h"

namespace tarvo {

// A hint, once shown, stays this long.
constexpr int HintHidePause = 30000;
// The fixed pauses of the splash window add up to this.
constexpr int SplashPausesMs = 1450;

struct StartupOptions {
    // How the splash window's pauses are spent; tests make them instant. Null: on the splash
    // window's clock, the time spent making the windows taken out of the pauses.
    std::function<void(int ms)> pause;
    // The program's folder, ending in "/", taken as a portable copy's; empty: found from the
    // executable's folder (beside it, or the installed data under its prefix).
    QString appFolder;
    // A program file to open once the main window is shown; empty: a new program.
    QString programFile;
    // Where the user's folders and locale are read from; tests hand in their own.
    Environment environment = ProcessEnvironment();
};

// The program's five windows, created once and kept until the program ends. The main
// window is destroyed last.
struct TarvoWindows {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SpeedDialog> speed;
    std::unique_ptr<ConditionDialog> condition;
    std::unique_ptr<AboutWindow> about;
    std::unique_ptr<HelpWindow> help;
};

// Everything before the event loop: the speed, the program's name and hint pause, the splash
// window while the five windows are created in their fixed order, the dialogs handed to the
// main window, the saved language applied to all of them, the splash destroyed and the main
// window shown; then a program that an unclean end left behind is offered back.
// An error on the way destroys the splash window and reaches the caller.
TarvoWindows StartTarvo(Session& session, const StartupOptions& options = {});

// The saved language as start-up applies it (see Settings for where it is kept). A value that
// is no whole number, a number that the catalogue does not list, or one whose file cannot be
// read, is language 0: the pupil then sees a complete interface instead of empty texts. Before
// the first choice (nothing saved for the user, nor in the catalogue) it is the language whose
// file declares the user's locale, else language 0.
std::uint16_t SavedLanguage(const std::string& appFolder, const Settings& settings,
                            const Environment& environment = ProcessEnvironment());

}  // namespace tarvo

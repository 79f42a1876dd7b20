#include "desktop/app/Startup.h"

#include <algorithm>

#include "core/localisation/Places.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QElapsedTimer>

#include "desktop/app/SplashWindow.h"
#include "desktop/common/Text.h"
#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/Locale.h"

namespace tarvo {

namespace {
constexpr std::uint8_t StartSpeed = 8;
// The name the system shows for the program; no language changes it.
const char* const ApplicationTitle = "Tarvo version {version} by Zendor";

// Every hint stays up for the same time once shown: each widget takes that time when it is
// first polished, which is before it is first shown.
class HintPause : public QObject {
public:
    explicit HintPause(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("HintPause")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->toolTipDuration() < 0)
                widget->setToolTipDuration(HintHidePause);
        return false;
    }
};

void SetHintPause() {
    if (qApp->findChild<QObject*>(QStringLiteral("HintPause"), Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new HintPause(qApp));
}

struct Creation {
    Session& session;
    const WindowContext& context;
    const Environment& environment;
    TarvoWindows& windows;
};

// The first window made becomes the program's main window; it builds the language menu from
// the catalogue under the program's folder.
void CreateMainWindow(const Creation& c) { c.windows.main = std::make_unique<MainWindow>(c.session, c.context); }

void CreateSpeedDialog(const Creation& c) { c.windows.speed = std::make_unique<SpeedDialog>(c.session.run); }

// The condition dialog offers the conditions of whichever language is applied when it shows.
void CreateConditionDialog(const Creation& c) {
    c.windows.condition = std::make_unique<ConditionDialog>(c.session.vocabulary);
}

void CreateAboutWindow(const Creation& c) { c.windows.about = std::make_unique<AboutWindow>(); }

void CreateHelpWindow(const Creation& c) { c.windows.help = std::make_unique<HelpWindow>(); }

// The dialogs go to the main window, and the saved language onto all of them. The saved
// language is where a confirmed close writes it, whatever the working directory is.
void ApplySavedLanguage(const Creation& c) {
    MainWindow& main = *c.windows.main;
    main.UseDialogs({c.windows.speed.get(), c.windows.condition.get(), c.windows.about.get(), c.windows.help.get()});
    c.session.CurrentLanguage = SavedLanguage(PathBytes(c.context.folder.path), c.context.settings, c.environment);
    main.ApplyLanguage(c.session.CurrentLanguage);
}

// The splash window's steps: the status line and the bar first, then a window (or, last, the
// language), then a pause. The texts are the splash window's own and do not describe the window
// that follows ("Creating Main Form..." comes before the help window); the steps of the bar
// make 100.
struct StartupStep {
    const char* status;  // null: the status line stays
    int progress;
    void (*create)(const Creation&);
    int pauseMs;
};

const StartupStep kStartupSteps[] = {
    {"Preparing Data...", 40, CreateMainWindow, 50},
    {nullptr, 0, CreateSpeedDialog, 100},
    {"Configuring Tarvo...", 10, CreateConditionDialog, 200},
    {"Extracting Help File...", 20, CreateAboutWindow, 200},
    {"Creating Main Form...", 20, CreateHelpWindow, 500},
    {"Starting Tarvo {version} Complete", 10, ApplySavedLanguage, 400},
};

// The designed pauses on one clock that starts when the splash window is on the screen: the
// time spent making a window is taken out of the pause that follows it, so that the program is
// ready as the last pause ends. The splash window stays painted all the while.
class SplashTimeline {
public:
    explicit SplashTimeline(SplashWindow& splash) : splash_(splash) { clock_.start(); }
    void Pause(int ms) {
        end_ += ms;
        splash_.KeepPainted(static_cast<int>(std::max<qint64>(0, end_ - clock_.elapsed())));
    }

private:
    SplashWindow& splash_;
    QElapsedTimer clock_;
    qint64 end_ = 0;
};

// The program's folder as given, or else found from the folder of the executable.
ProgramFolder FindProgramFolder(const QString& given) {
    if (!given.isEmpty()) return ProgramFolder(given);
    const ProgramPlaces places = FindProgramPlaces(PathBytes(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
    return ProgramFolder(PathText(places.dataFolder), places.besideProgram);
}

}  // namespace

std::uint16_t SavedLanguage(const std::string& appFolder, const Settings& settings, const Environment& environment) {
    const std::optional<std::string> text = settings.SavedLanguageText();
    if (!text) return static_cast<std::uint16_t>(LanguageForLocale(appFolder, environment).value_or(0));
    const std::optional<std::int32_t> saved = ParseInteger(*text);
    if (!saved) return 0;
    // Kept as the catalogue's 16-bit language numbers are: "-1" is 65535.
    const auto n = static_cast<std::uint16_t>(*saved);
    // A file that cannot be read, or that is broken, is no language to start in.
    const LanguageFile file = FindLanguageFile(appFolder, n);
    return file.readable && ReadCheckedLanguage(file.path).Sound() ? n : 0;
}

TarvoWindows StartTarvo(Session& session, const StartupOptions& options) {
    session.run.Speed = StartSpeed;
    QApplication::setApplicationName(WithVersion(ApplicationTitle));
    SetHintPause();

    TarvoWindows windows;
    {
        // Destroyed when the steps end, also when one of them fails.
        const auto splash = std::make_unique<SplashWindow>();
        // From here until the event loop runs, the window system is heard (the splash window is
        // painted whenever it asks) but nothing that the user types or clicks.
        splash->ShowAndPaint();
        SplashTimeline timeline(*splash);
        const std::function<void(int)> pause =
            options.pause ? options.pause : [&timeline](int ms) { timeline.Pause(ms); };

        // The one set of remembered choices, and the user's folders, from the environment given.
        const ProgramFolder folder = FindProgramFolder(options.appFolder);
        const std::string appFolder = PathBytes(folder.path);
        const UserFolders user = FindUserFolders(options.environment);
        const WindowContext context{folder, Settings(appFolder, folder.besideProgram, user.config), user.data};
        const Creation creation{session, context, options.environment, windows};
        for (const StartupStep& step : kStartupSteps) {
            if (step.status) splash->ShowStatus(WithVersion(step.status));
            splash->Advance(step.progress);
            step.create(creation);
            pause(step.pauseMs);
        }
    }
    windows.main->show();
    // Work lost by an unclean exit is offered first; a lesson given on the command line then
    // asks, as Open does, before it replaces restored work.
    windows.main->OfferRecovery();
    if (!options.programFile.isEmpty()) windows.main->OpenProgramFile(options.programFile);
    return windows;
}

}  // namespace tarvo

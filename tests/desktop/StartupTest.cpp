// Start-up as the pupil meets it: the splash window counts up while the windows are made in
// their fixed order, and every window carries the saved language before the first click.
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/SplashWindow.h"
#include "desktop/app/Startup.h"

namespace tarvo::testing {
namespace {

template <typename T>
T* TopLevel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window)) return found;
    return nullptr;
}

// What the screen shows while start-up waits.
struct Moment {
    int pauseMs;
    int progress;
    QString status;
    QStringList windows;  // the windows made so far, in the order they are checked
    bool splashShown;
    bool mainShown;

    bool operator==(const Moment& o) const {
        return pauseMs == o.pauseMs && progress == o.progress && status == o.status && windows == o.windows &&
               splashShown == o.splashShown && mainShown == o.mainShown;
    }
};

std::ostream& operator<<(std::ostream& out, const Moment& m) {
    return out << m.pauseMs << " ms, " << m.progress << "%, \"" << m.status.toStdString() << "\", ["
               << m.windows.join(QLatin1Char(' ')).toStdString() << "], splash " << m.splashShown << ", main "
               << m.mainShown;
}

Moment Observe(int ms) {
    Moment moment{ms, -1, {}, {}, false, false};
    if (const SplashWindow* splash = TopLevel<SplashWindow>()) {
        moment.progress = Control<QProgressBar>(*splash, "ProgressBar1")->value();
        moment.status = Control<QLineEdit>(*splash, "Edit1")->text();
        moment.splashShown = splash->isVisible();
    }
    if (const MainWindow* main = TopLevel<MainWindow>()) {
        moment.windows << QStringLiteral("main");
        moment.mainShown = main->isVisible();
    }
    if (TopLevel<SpeedDialog>()) moment.windows << QStringLiteral("speed");
    if (TopLevel<ConditionDialog>()) moment.windows << QStringLiteral("condition");
    if (TopLevel<AboutWindow>()) moment.windows << QStringLiteral("about");
    if (TopLevel<HelpWindow>()) moment.windows << QStringLiteral("help");
    return moment;
}

// The main window's title as it is made anew when the window becomes active: the title the
// language gave, then the file name.
QString ActiveTitle(QWidget& main) {
    Activate(main);
    return main.windowTitle();
}

// Writes the saved language into the catalogue of the test folder.
void WriteCatalogueText(const QString& appFolder, const QByteArray& text) {
    QFile file(appFolder + QStringLiteral("Language/Language.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

const Environment NoVariables = [](const char*) -> const char* { return nullptr; };

const QByteArray kFiles = "[Files]\r\nFiles=2\r\nFile0=English.lng\r\nFile1=Romana.lng\r\n";

void SaveLanguage(const QString& appFolder, const QByteArray& value) {
    WriteCatalogueText(appFolder, kFiles + "[Current]\r\nLang=" + value + "\r\n");
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
    }

    TarvoWindows Start(const QString& programFile = QString()) {
        StartupOptions options;
        options.programFile = programFile;
        options.appFolder = appFolder;
        options.pause = [this](int ms) { moments.push_back(Observe(ms)); };
        options.environment = environment;
        return StartTarvo(session, options);
    }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
    std::vector<Moment> moments;
    // The user's folders and locale: none, unless a test gives them.
    Environment environment = NoVariables;
};

TEST_F(StartupTest, TheSplashCountsUpWhileTheWindowsAreMadeInOrder) {
    session.run.Speed = 3;
    const TarvoWindows windows = Start();
    const QStringList m{"main"}, s{"main", "speed"}, c{"main", "speed", "condition"},
        a{"main", "speed", "condition", "about"}, h{"main", "speed", "condition", "about", "help"};
    const std::vector<Moment> expected = {
        {50, 40, "Preparing Data...", m, true, false},
        {100, 40, "Preparing Data...", s, true, false},
        {200, 50, "Configuring Tarvo...", c, true, false},
        {200, 70, "Extracting Help File...", a, true, false},
        {500, 90, "Creating Main Form...", h, true, false},
        {400, 100, "Starting Tarvo 2.20.00 Complete", h, true, false},
    };
    EXPECT_EQ(moments, expected);
    int total = 0;
    for (const Moment& moment : moments) total += moment.pauseMs;
    EXPECT_EQ(total, SplashPausesMs);

    EXPECT_EQ(TopLevel<SplashWindow>(), nullptr);  // destroyed before the event loop
    EXPECT_TRUE(windows.main->isVisible());
    for (QWidget* hidden : {static_cast<QWidget*>(windows.speed.get()), static_cast<QWidget*>(windows.condition.get()),
                            static_cast<QWidget*>(windows.about.get()), static_cast<QWidget*>(windows.help.get())})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(session.run.Speed, 8);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tarvo version 2.20.00 by Zendor"));
    // Hints stay up for half a minute.
    EXPECT_EQ(Control(*windows.main, "ToolButton1")->toolTipDuration(), HintHidePause);
}

TEST_F(StartupTest, TheSplashShowsItsDesignBeforeTheFirstStep) {
    SplashWindow splash;
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Tarvo 2.20.00 Loading..."));
    EXPECT_EQ(Control(splash, "ClientArea")->size(), QSize(376, 161));
    // Its own title bar, over the client area, starts in teal.
    EXPECT_EQ(splash.grab().toImage().pixel(3, 10), qRgb(0, 128, 128));
    EXPECT_EQ(Control(splash, "ClientArea")->y(), 21);
    EXPECT_EQ(Control<QLineEdit>(splash, "Edit1")->text(), QStringLiteral("Starting Tarvo 2.20.00             Please Wait..."));
    EXPECT_EQ(Control<QProgressBar>(splash, "ProgressBar1")->value(), 0);
    EXPECT_EQ(Control<QLabel>(splash, "Image1")->pixmap().size(), QSize(375, 105));
    EXPECT_FALSE(splash.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(StartupTest, EveryWindowCarriesTheSavedLanguageBeforeTheFirstClick) {
    SaveLanguage(appFolder, "1");
    const TarvoWindows windows = Start();
    EXPECT_EQ(session.CurrentLanguage, 1);
    EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo RO ver. 2.20.00  [Tarv0001.trv]"));
    EXPECT_EQ(Control(*windows.main, "ToolButton1")->toolTip(), QStringLiteral("Executare"));
    EXPECT_EQ(Control<QPushButton>(*windows.about, "SpeedButton1")->text(), QStringLiteral("Bine"));
    EXPECT_EQ(Control<QPushButton>(*windows.help, "SpeedButton1")->text(), QStringLiteral("Bine"));
    EXPECT_EQ(Control<QLabel>(*windows.help, "Label5")->text(), QStringLiteral("PAS"));
    // Keys the language leaves out are empty, not the designed texts.
    EXPECT_EQ(windows.about->windowTitle(), QString());
    EXPECT_EQ(Control<QLabel>(*windows.speed, "Label1")->text(), QString());
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "PAS");
    EXPECT_EQ(session.messages.Msg(1), "Gata.");
}

// A saved value that names no language of the catalogue falls back to language 0 instead of
// leaving the whole interface empty.
TEST_F(StartupTest, TheSavedLanguageIsLanguageZeroUnlessTheCatalogueListsIt) {
    const struct {
        QByteArray saved;
        std::uint16_t applied;
    } cases[] = {
        {"1", 1}, {"0", 0}, {"abc", 0}, {"1.5", 0}, {"", 0}, {"7", 0},
        // Language numbers are 16 bits wide: -1 is 65535, which no catalogue lists; 65537 is 1.
        {"-1", 0}, {"65537", 1},
    };
    const std::string folder = appFolder.toStdString();
    for (const auto& c : cases) {
        SaveLanguage(appFolder, c.saved);
        EXPECT_EQ(SavedLanguage(folder, Settings(folder, true, "")), c.applied) << c.saved.toStdString();
    }
    WriteCatalogueText(appFolder, kFiles);
    EXPECT_EQ(SavedLanguage(folder, Settings(folder, true, ""), NoVariables), 0);
    // Listed, but its file is gone: a start with it would be blank.
    SaveLanguage(appFolder, "1");
    ASSERT_TRUE(QFile::remove(appFolder + QStringLiteral("Language/Romana.lng")));
    EXPECT_EQ(SavedLanguage(folder, Settings(folder, true, ""), NoVariables), 0);
}

// Before anything is saved the user's locale picks the language whose file declares it; once
// a language is saved, that one, whatever the locale.
TEST_F(StartupTest, TheFirstStartFollowsTheUsersLocale) {
    const struct {
        const char* name;
        QByteArray catalogue;
        const char* lang;
        std::uint16_t applied;
    } cases[] = {
        {"nothing saved, a Romanian user", kFiles, "ro_RO.UTF-8", 1},
        {"nothing saved, an English user", kFiles, "en_GB.UTF-8", 0},
        {"nothing saved, a locale no file declares", kFiles, "fr_FR.UTF-8", 0},
        {"a saved choice wins over the locale", kFiles + "[Current]\r\nLang=0\r\n", "ro_RO.UTF-8", 0},
    };
    for (const auto& c : cases) {
        WriteCatalogueText(appFolder, c.catalogue);
        const Environment user = [&c](const char* name) -> const char* {
            return QByteArray(name) == "LANG" ? c.lang : nullptr;
        };
        const std::string folder = appFolder.toStdString();
        EXPECT_EQ(SavedLanguage(folder, Settings(folder, true, ""), user), c.applied) << c.name;
    }

    // The whole start: the window opens in the user's language, ticked in the menu.
    WriteCatalogueText(appFolder, kFiles);
    environment = [](const char* name) -> const char* { return QByteArray(name) == "LC_MESSAGES" ? "ro_MD" : nullptr; };
    const TarvoWindows windows = Start();
    EXPECT_EQ(session.CurrentLanguage, 1);
    EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo RO ver. 2.20.00  [Tarv0001.trv]"));
    EXPECT_TRUE(LanguageItems(*windows.main)[1]->isChecked());
    EXPECT_FALSE(LanguageItems(*windows.main)[0]->isChecked());
}

TEST_F(StartupTest, AnOddSavedValueStartsInLanguageZero) {
    SaveLanguage(appFolder, "abc");
    const TarvoWindows windows = Start();
    EXPECT_EQ(session.CurrentLanguage, 0);
    EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
    EXPECT_EQ(windows.about->windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(session.messages.Msg(4), "Quit?");
}

// The pupil's language is kept under the program's folder, whichever folder the program was
// started from.
TEST_F(StartupTest, TheSavedLanguageIsReadUnderTheProgramsFolderNotTheWorkingDirectory) {
    SaveLanguage(appFolder, "1");
    QTemporaryDir elsewhere;
    const QString other = WriteLanguageFolder(elsewhere);  // saved language 0 there
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(other));
    const TarvoWindows windows = Start();
    QDir::setCurrent(before);
    EXPECT_EQ(session.CurrentLanguage, 1);
    EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo RO ver. 2.20.00  [Tarv0001.trv]"));
}

// A lesson opened by a double click: the file named on the command line is in the editor once
// the main window shows; one that cannot be read is reported as Open reports it, and the pupil
// starts on a new program.
TEST_F(StartupTest, TheProgramFileGivenAtStartIsOpenedByTheRulesOfOpen) {
    const QString lesson = dir.filePath(QStringLiteral("lesson.trv"));
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[\r\nSTEP\r\n]\r\n");
    file.close();
    {
        const TarvoWindows windows = Start(lesson);
        EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\nSTEP\n]"));
        EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo ver. 2.20.00  [lesson.trv]"));
    }
    const QString missing = dir.filePath(QStringLiteral("missing.trv"));
    BoxRecorder boxes;
    const TarvoWindows windows = Start(missing);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Cannot open file ") + missing});
    EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\n\n\n]"));
    EXPECT_EQ(ActiveTitle(*windows.main), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
}

}  // namespace
}  // namespace tarvo::testing

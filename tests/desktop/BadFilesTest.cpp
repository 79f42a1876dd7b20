// Damaged, odd and unreadable files through the real window: each is either taken as the
// rules say or refused with a message that names the problem, and nothing the pupil had is
// lost on the way. Program files go through the open command and its file dialog; language
// files and catalogues through the language menu, applying a language and closing.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

#include "tests/desktop/EditingFixture.h"
#include "desktop/app/Startup.h"
#include "desktop/common/Text.h"
#include "core/localisation/Places.h"
#include "core/localisation/Settings.h"
#include "desktop/language/DesktopHost.h"
#include "core/language/Vocabulary.h"

namespace tarvo::testing {
namespace {

using ByteLines = std::vector<std::string>;

QByteArray ByteRange(int first, int last) {
    QByteArray bytes;
    for (int c = first; c <= last; ++c) bytes += static_cast<char>(c);
    return bytes;
}

// The start of a PNG picture and every byte value: no line of it opens a section.
const QByteArray kBinary = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + ByteRange(0, 255);

// Root may read and write every file, so file permissions are tried as an ordinary user: the
// file-system identity of this thread is "nobody" while this lives.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : active_(::geteuid() == 0) {
        if (!active_) return;
        ::setfsgid(65534);
        ::setfsuid(65534);
    }
    ~AsOrdinaryUser() {
        if (!active_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool active_;
};

// Should opening a pipe wait for a writer after all, a writer comes after a while and goes at
// once, so that the test fails instead of hanging.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string path)
        : thread_([this, path] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (released_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
              const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
          }) {}
    ~PipeWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        released_.notify_all();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    std::thread thread_;
};

class BadProgramFiles : public ProgramFilesTest {
protected:
    QString Title(const QString& name) const { return QStringLiteral("Tarvo ver. 2.20.00  [") + name + QLatin1Char(']'); }

    // A program of the pupil's own, the manual mode and the actor moved.
    void MakeWork() {
        Write(dir.filePath(QStringLiteral("work.trv")), "[\r\nSTEP\r\n]\r\n");
        Open(dir.filePath(QStringLiteral("work.trv")));
        Click("ToolButton5");
        Click("SpeedButton1");
    }
    void ExpectWorkKept(const QString& what) {
        EXPECT_EQ(Lines(), (QStringList{"[", "STEP", "]"})) << what.toStdString();
        EXPECT_EQ(form->windowTitle(), Title(QStringLiteral("work.trv"))) << what.toStdString();
        EXPECT_TRUE(session.run.ManualMode) << what.toStdString();
        EXPECT_EQ(session.field.GetWalker().X, 1) << what.toStdString();
        EXPECT_TRUE(session.field.Marked(0, 0)) << what.toStdString();
    }
};

// Any file can be opened as a program text: line breaks of every kind become lines, a zero
// byte ends the text, other bytes stay as they are. The check then says whether it is a program.
TEST_F(BadProgramFiles, OddFilesOpenAsTextAndTheCheckJudgesThem) {
    const struct {
        const char* name;
        QByteArray bytes;
        ByteLines lines;
        const char* check;
    } cases[] = {
        {"cr.trv", "[\rSTEP\rJUMP\r]\r", {"[", "STEP", "JUMP", "]"}, "The program is correct."},
        {"zero.trv", QByteArray("[\r\nSTEP\r\n\0JUMP\r\n]\r\n", 19), {"[", "STEP"}, "The program has errors."},
        {"elf.trv", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), {"\x7f" "ELF\x02\x01\x01"}, "The program has errors."},
        {"bytes.trv", ByteRange(1, 255),
         {ByteRange(1, 9).toStdString(), ByteRange(11, 12).toStdString(), ByteRange(14, 255).toStdString()},
         "The program has errors."},
    };
    int copy = 0;
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        Write(Path(name), c.bytes);
        Open(Path(name));
        EXPECT_EQ(EditorLines(*Editor(), Latin1()), c.lines) << c.name;
        EXPECT_EQ(form->windowTitle(), Title(name)) << c.name;
        Click("ToolButton2");
        ASSERT_EQ(pupil.boxes.size(), 1) << c.name;
        // The language's verdict; a sentence on the word not understood may follow it.
        EXPECT_EQ(pupil.boxes[0].section(QStringLiteral("\n\n"), 0, 0), QString::fromLatin1(c.check)) << c.name;
        pupil.boxes.clear();
        // Saved again, the same bytes come back, each line ended by CR LF.
        const QString saved = Path(QStringLiteral("copy%1").arg(++copy));
        pupil.Chooses(saved);
        Trigger("SalvareCa1");
        QByteArray expected;
        for (const std::string& line : c.lines) expected += QByteArray::fromStdString(line) + "\r\n";
        EXPECT_EQ(Bytes(saved + QStringLiteral(".trv")), expected) << c.name;
    }
    EXPECT_TRUE(pupil.Done());
    EXPECT_TRUE(pupil.boxes.isEmpty()) << pupil.boxes.join(" | ").toStdString();

    // The file with carriage returns alone is a program like any other.
    Open(Path("cr.trv"));
    session.run.Speed = 20;
    Click("ToolButton1");
    EXPECT_EQ(pupil.boxes, QStringList{"Program finished."});
    EXPECT_EQ(session.field.GetWalker().X, 2);
}

TEST_F(BadProgramFiles, UnreadableFilesAreNamedAndCostNothing) {
    // Others may pass through the folder, so that an ordinary user meets the file's own bits.
    ASSERT_TRUE(QFile::setPermissions(files.path(), QFile::permissions(files.path()) | QFile::ExeOther | QFile::ReadOther));
    const QString secret = Path("secret.trv");
    Write(secret, "[\r\nJUMP\r\n]\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0), 0);
    const QString pipe = Path("pipe.trv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);

    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"in a folder that does not exist", Path("nowhere/p.trv")},
        {"a pipe that nobody writes to", pipe},
        {"a file nobody may read", secret},
    };
    for (const auto& c : cases) {
        MakeWork();
        {
            PipeWatchdog watchdog(QFile::encodeName(pipe).toStdString());
            AsOrdinaryUser user;
            Open(c.path);
        }
        EXPECT_EQ(pupil.boxes, QStringList{QStringLiteral("Cannot open file ") + c.path}) << c.what;
        pupil.boxes.clear();
        ExpectWorkKept(QString::fromLatin1(c.what));
    }
}

// The open dialog does not take a folder for a file: it goes into the folder and stays open.
TEST_F(BadProgramFiles, AFolderChosenForOpeningIsEnteredNotRead) {
    ASSERT_TRUE(QDir().mkpath(Path("lessons.trv")));
    MakeWork();
    pupil.Then([this](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        TypeFileName(dialog, Path("lessons.trv"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->directory().absolutePath(), Path("lessons.trv"));
        dialog->reject();
    });
    Trigger("CitireFisier1");
    EXPECT_TRUE(pupil.Done());
    EXPECT_TRUE(pupil.boxes.isEmpty()) << pupil.boxes.join(" | ").toStdString();
    ExpectWorkKept(QStringLiteral("folder"));
}

// Answers every message box while it lives: a question with Yes, any other with OK.
class Answers {
public:
    Answers() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        });
        poll_.start();
    }
    QStringList texts;

private:
    QTimer poll_;
};

// The main window started over a language folder that a test has spoilt.
class BadLanguageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
    }
    void Start() {
        form = std::make_unique<MainWindow>(session, TestWindowContext(appFolder));
        form->show();
    }
    QString Catalogue() const { return appFolder + QStringLiteral("Language/Language.INI"); }
    QList<QAction*> Items() const { return LanguageItems(*form); }
    QStringList Captions() const {
        QStringList captions;
        for (const QAction* item : Items()) captions << item->text();
        return captions;
    }
    QString Caption(const char* item) const { return MenuItem(*form, item)->text(); }

    QTemporaryDir dir;
    QString appFolder;
    Answers boxes;
    Session session;
    std::unique_ptr<MainWindow> form;
};

// A language whose file cannot be read (missing, a folder, or no file named at all, as for a
// count beyond the File keys) or is broken (no texts, or texts that are no language) is
// refused and the current one stays, with the file's first problem. A file that holds no
// texts and is applied all the same (the first language at start, whatever it holds) gives
// empty texts, but the menu bar keeps its designed titles, so that the pupil can always
// reach another language. The good one still works.
TEST_F(BadLanguageFiles, UnusableLanguageFilesNeverLeaveTheWindowWithoutAWayBack) {
    WriteCatalogue(dir, "[Files]\r\nFiles=6\r\nFile0=English.lng\r\nFile1=Missing.lng\r\nFile2=Empty.lng\r\n"
                        "File3=Binary.lng\r\nFile4=Folder.lng\r\n");
    WriteLanguageFile(appFolder, QStringLiteral("Empty.lng"), QByteArray());
    WriteLanguageFile(appFolder, QStringLiteral("Binary.lng"), kBinary);
    ASSERT_TRUE(QDir().mkpath(appFolder + QStringLiteral("Language/Folder.lng")));
    Start();
    ASSERT_EQ(Captions(), (QStringList{"English", "", "", "", "", ""}));
    const QString refused = QStringLiteral("Cannot open file ") + appFolder + QStringLiteral("Language/");
    const struct {
        int n;
        QString box;
    } cases[] = {{1, refused + "Missing.lng"},
                 {2, refused + "Empty.lng: missing key General/Name"},
                 {3, refused + "Binary.lng: missing key General/Name"},
                 {4, refused + "Folder.lng"},
                 {5, refused}};
    for (const auto& c : cases) {
        Items()[0]->trigger();
        ASSERT_EQ(Caption("File1"), QStringLiteral("&File"));
        boxes.texts.clear();
        Items()[c.n]->trigger();
        EXPECT_EQ(boxes.texts, QStringList{c.box}) << c.n;
        EXPECT_EQ(session.CurrentLanguage, 0) << c.n;
        EXPECT_TRUE(Items()[0]->isChecked()) << c.n;
        EXPECT_FALSE(Items()[c.n]->isChecked()) << c.n;
        EXPECT_EQ(Caption("File1"), QStringLiteral("&File")) << c.n;
        EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEP") << c.n;
    }
    for (const int n : {2, 3}) {
        boxes.texts.clear();
        form->ApplyLanguage(n);
        EXPECT_TRUE(boxes.texts.isEmpty()) << n;
        EXPECT_EQ(Control<QToolButton>(*form, "ToolButton1")->toolTip(), QString()) << n;
        EXPECT_EQ(form->windowTitle(), QStringLiteral(" ver. 2.20.00")) << n;
        EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "") << n;
        EXPECT_EQ(session.messages.Msg(4), "") << n;
        // The menu bar and the way to another language keep their designed titles.
        QStringList titles;
        for (const char* menu : {"File1", "Editare1", "Comenzi1", "Optiuni1", "Ajutor1", "SelectLanguage1"})
            titles << Caption(menu);
        EXPECT_EQ(titles, (QStringList{"&Fisier", "&Editare", "&Comenzi", "&Optiuni", "&Ajutor", "Language..."})) << n;
        EXPECT_EQ(Caption("Iesire1"), QString()) << n;  // items inside the menus are the language's
    }
    Items()[0]->trigger();
    EXPECT_EQ(Caption("File1"), QStringLiteral("&File"));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEP");
}

// A language whose words clash would rewrite the program into another one (two commands
// coming back as one word): the pupil is told why, and the program and the language stay.
TEST_F(BadLanguageFiles, ABrokenLanguageNeverRewritesTheProgram) {
    const QString english = appFolder + QStringLiteral("Language/English.lng");
    QByteArray clashing = Bytes(english);
    clashing.replace("Name=English", "Name=Clash").replace("FStep=STEP", "FStep=JUMP");
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), clashing);
    Start();
    form->ApplyLanguage(0);
    auto* text = Control<QPlainTextEdit>(*form, "Memo1");
    text->setPlainText(QStringLiteral("[\nSTEP\nJUMP\n]"));
    Items()[1]->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("Cannot open file ") + appFolder +
                                               QStringLiteral("Language/Romana.lng: ")))
        << boxes.texts.front().toStdString();
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("JUMP"))) << boxes.texts.front().toStdString();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("[\nSTEP\nJUMP\n]"));
    EXPECT_EQ(session.CurrentLanguage, 0);
    EXPECT_TRUE(Items()[0]->isChecked());
    EXPECT_FALSE(Items()[1]->isChecked());
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEP");
}

// The user's settings file grown to 10 GiB (a sparse file: no disk is used) is not read,
// so the window opens in language 0; the close then says the file could not be written,
// and the file is left as it was.
TEST_F(BadLanguageFiles, AHugeSettingsFileNeitherStopsTheStartNorIsWrittenOver) {
    const UserFolders user = FindUserFolders(ProcessEnvironment());
    ASSERT_TRUE(QDir().mkpath(PathText(user.config)));
    const QString settingsFile = PathText(user.config) + QStringLiteral("settings.ini");
    constexpr qint64 Huge = qint64(10) << 30;
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("[Current]\r\nLang=1\r\n") > 0);
        ASSERT_TRUE(file.resize(Huge));
    }
    const WindowContext context{ProgramFolder(appFolder), Settings(PathBytes(appFolder), false, user.config), user.data};
    ASSERT_EQ(PathText(context.settings.File()), settingsFile);
    session.CurrentLanguage = SavedLanguage(PathBytes(appFolder), context.settings, ProcessEnvironment());
    EXPECT_EQ(session.CurrentLanguage, 0);
    form = std::make_unique<MainWindow>(session, context);
    form->ApplyLanguage(session.CurrentLanguage);
    form->show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Caption("File1"), QStringLiteral("&File"));

    EXPECT_TRUE(form->close());
    EXPECT_EQ(boxes.texts, (QStringList{QStringLiteral("Quit?"), QStringLiteral("Unable to write to ") + settingsFile}));
    EXPECT_EQ(QFileInfo(settingsFile).size(), Huge);
    QFile::remove(settingsFile);
}

TEST_F(BadLanguageFiles, ValuesOf3000CharactersAreCutWhereTheirTargetsEnd) {
    const auto value = [](char c) { return QByteArray(3000, c); };
    WriteLanguageFile(appFolder, QStringLiteral("English.lng"),
                      "[General]\r\nName=" + value('N') + "\r\n[Data]\r\nFile=" + value('F') + "\r\nMainTitle=" +
                          value('T') + "\r\nFStep=" + value('S') + "\r\nMsg1=" + value('M') + "\r\n");
    Start();
    form->ApplyLanguage(0);
    EXPECT_EQ(Captions().value(0), QString(2047, QLatin1Char('N')));
    EXPECT_EQ(Caption("File1"), QString(2047, QLatin1Char('F')));
    EXPECT_EQ(form->windowTitle(), QString(2047, QLatin1Char('T')) + QStringLiteral(" ver. 2.20.00"));
    Activate(*form);  // the title kept for the next title is cut to 255 characters
    EXPECT_EQ(form->windowTitle(), QString(255, QLatin1Char('T')));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), std::string(20, 'S'));
    // The cut keyword is the step command, and the message is cut to its 255 characters.
    Control<QPlainTextEdit>(*form, "Memo1")->setPlainText(QStringLiteral("[\n") + QString(20, QLatin1Char('S')) + QStringLiteral("\n]"));
    session.run.Speed = 20;
    Control<QToolButton>(*form, "ToolButton1")->click();
    EXPECT_EQ(session.field.GetWalker().X, 1);
    EXPECT_EQ(boxes.texts, QStringList{QString(255, QLatin1Char('M'))});
}

// A damaged catalogue is reported once, when the menu is built; the window is set up for a
// new program all the same. The count is never trusted beyond the 65536 numbers a language
// can have, so a damaged count cannot make the menu endless.
TEST_F(BadLanguageFiles, DamagedCataloguesAreReportedOrListedAsFarAsTheyGo) {
    const QByteArray notANumber = "'' is not a valid integer value";
    const struct {
        const char* what;
        std::optional<QByteArray> catalogue;
        QByteArray box;  // empty: none
        int items;
    } cases[] = {
        {"missing", std::nullopt, notANumber, 0},
        {"empty", QByteArray(), notANumber, 0},
        {"binary", kBinary, notANumber, 0},
        {"count with words", "[Files]\r\nFiles=3 languages\r\nFile0=English.lng\r\n",
         "'3 languages' is not a valid integer value", 0},
        {"count of 3000 digits", "[Files]\r\nFiles=" + QByteArray(3000, '9') + "\r\nFile0=English.lng\r\n",
         "'" + QByteArray(2047, '9') + "' is not a valid integer value", 0},
        {"count beyond the files", "[Files]\r\nFiles=4\r\nFile0=English.lng\r\n", {}, 4},
        {"name of 3000 characters", "[Files]\r\nFiles=2\r\nFile0=English.lng\r\nFile1=" + QByteArray(3000, 'x') + "\r\n",
         {}, 2},
        {"count of the largest number", "[Files]\r\nFiles=2147483647\r\nFile0=English.lng\r\n", {}, 65536},
    };
    for (const auto& c : cases) {
        if (c.catalogue) WriteCatalogue(dir, *c.catalogue);
        else ASSERT_TRUE(QFile::remove(Catalogue()));
        boxes.texts.clear();
        Session fresh;
        const MainWindow window(fresh, TestWindowContext(appFolder));
        EXPECT_EQ(boxes.texts, c.box.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(c.box)}) << c.what;
        const QList<QAction*> items = LanguageItems(window);
        ASSERT_EQ(items.size(), c.items) << c.what;
        EXPECT_EQ(Control<QPlainTextEdit>(window, "Memo1")->toPlainText(), QStringLiteral("[\n\n\n]")) << c.what;
        if (c.items == 0) continue;
        EXPECT_EQ(items.first()->text(), QStringLiteral("English")) << c.what;
        EXPECT_EQ(items.last()->text(), QString()) << c.what;
        EXPECT_EQ(items.last()->data().toInt(), c.items - 1) << c.what;
    }
}

TEST_F(BadLanguageFiles, ACatalogueThatMayNotBeWrittenAtCloseIsReportedAndKeptWhole) {
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
    Start();
    Items()[0]->trigger();
    ASSERT_TRUE(QFile::setPermissions(Catalogue(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = Bytes(Catalogue());
    {
        AsOrdinaryUser user;
        form->close();
    }
    EXPECT_EQ(boxes.texts, (QStringList{QStringLiteral("Quit?"), QStringLiteral("Unable to write to ") + Catalogue()}));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Bytes(Catalogue()), before);
}

}  // namespace
}  // namespace tarvo::testing

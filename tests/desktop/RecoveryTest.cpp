// The recovery copy of a program with unsaved changes: written shortly after a change into
// the user's data folder, removed when nothing is left to lose, and offered back by the next
// start when a run of Tarvo ended without removing it. (The real program killed and started
// again is tested under a virtual X server.)
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <QPushButton>
#include <QTest>

#include "tests/desktop/EditingFixture.h"
#include "desktop/app/Startup.h"
#include "core/io/AtomicWrite.h"
#include "desktop/common/Text.h"
#include "desktop/editor/RecoveryCopy.h"

namespace tarvo::testing {
namespace {

QString DataFolder() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/tarvo/"); }

// The recovery copies in the user's data folder.
QStringList Copies() {
    return QDir(DataFolder()).entryList({QStringLiteral("recovery-*.trv")}, QDir::Files, QDir::Name);
}

bool CopyAppears() { return QTest::qWaitFor([] { return !Copies().isEmpty(); }, 5000); }
// The copy is written off the window's thread: it is there once the writer has been.
bool CopiesAre(const QStringList& expected) {
    return QTest::qWaitFor([&] { return Copies() == expected; }, 5000);
}

using RecoveryTest = EditingTest;

TEST_F(RecoveryTest, AChangedProgramIsCopiedShortlyAfterwardsUntilNothingIsLeftToLose) {
    EXPECT_TRUE(Copies().isEmpty());
    Trigger("Pas1");
    ASSERT_TRUE(CopyAppears());
    ASSERT_EQ(Copies().size(), 1);
    const QString copy = DataFolder() + Copies().front();
    EXPECT_EQ(Bytes(copy), QByteArray("tarvo/recovery UTF-8\r\nTarv0001.trv\r\n[\r\n\r\nSTEP\r\n\r\n]\r\n"));

    Editor()->undo();  // unchanged again
    EXPECT_TRUE(Copies().isEmpty());
    PutCaret(2);

    Trigger("Salt1");
    ASSERT_TRUE(CopyAppears());
    pupil.Chooses(dir.filePath(QStringLiteral("lesson")));
    Trigger("SalvareFisier1");
    EXPECT_TRUE(Copies().isEmpty());

    Trigger("Rotire1");
    ASSERT_TRUE(CopyAppears());
    EXPECT_EQ(Bytes(copy), QByteArray("tarvo/recovery UTF-8\r\nlesson.trv\r\n[\r\n\r\nJUMP\r\nROTATE\r\n\r\n]\r\n"));
    Trigger("ProgramNou1");  // discarded
    EXPECT_TRUE(Copies().isEmpty());

    // A window that ends normally takes its copy with it.
    Trigger("Pas1");
    ASSERT_TRUE(CopyAppears());
    form.reset();
    EXPECT_TRUE(Copies().isEmpty());
}

// A change of language can leave letters in the program that the applied code page cannot
// hold: the copy keeps them, and a start after a crash shows them again.
TEST_F(RecoveryTest, TheCopyKeepsLettersTheCodePageCannotHold) {
    Editor()->insertPlainText(QStringLiteral("pa\u0219i \u00a0\u20ac"));
    ASSERT_TRUE(CopyAppears());
    const QString copy = DataFolder() + Copies().front();
    const QByteArray written = Bytes(copy);
    EXPECT_TRUE(written.contains(QStringLiteral("pa\u0219i \u00a0\u20ac").toUtf8())) << written.toStdString();
    const QString shown = Editor()->document()->begin().text();

    form.reset();  // a crash would have left the copy
    Write(copy, written);
    MainWindow next(session, TestWindowContext(appFolder));
    pupil.questionAnswer = QMessageBox::Yes;
    next.OfferRecovery();
    EXPECT_EQ(Control<QPlainTextEdit>(next, "Memo1")->document()->begin().text(), shown);
}

// The window's thread hands the copy over and goes on; the writer writes the last text
// handed over, and a removal waits for a write under way instead of racing it.
TEST(RecoveryWriter, ASlowDiskNeverHoldsUpTheWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mutex lock;
    QString text = QStringLiteral("A");
    std::vector<std::string> written;
    std::promise<std::thread::id> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> first{true};
    RecoveryCopy copy(PathBytes(folder.path() + QLatin1Char('/')), [&] { return UnsavedProgram{"lesson.trv", text}; },
                      [&](const std::string& path, std::string_view bytes) {
                          if (first.exchange(false)) {
                              started.set_value(std::this_thread::get_id());
                              // The disk takes its time; bounded so that a blocked window cannot hang the test.
                              released.wait_for(std::chrono::seconds(10));
                          }
                          std::lock_guard<std::mutex> guard(lock);
                          written.emplace_back(bytes);
                          return WriteFileAtomically(path, bytes) == WriteStatus::Written;
                      });
    ASSERT_FALSE(copy.Path().empty());
    copy.Write();
    std::future<std::thread::id> writer = started.get_future();
    ASSERT_EQ(writer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(writer.get(), std::this_thread::get_id());
    // The first write still waits for the disk, and the pupil goes on typing.
    text = QStringLiteral("AB");
    copy.Write();
    text = QStringLiteral("ABC");
    copy.Write();
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_TRUE(written.empty());
    }
    release.set_value();
    const auto writtenNow = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return written;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return writtenNow().size() == 2; }, 5000));
    EXPECT_EQ(writtenNow()[0], "tarvo/recovery UTF-8\r\nlesson.trv\r\nA\r\n");
    EXPECT_EQ(writtenNow()[1], "tarvo/recovery UTF-8\r\nlesson.trv\r\nABC\r\n");  // AB was overtaken
    QThread::msleep(50);
    EXPECT_EQ(writtenNow().size(), 2u);

    copy.Write();
    copy.Remove();
    EXPECT_FALSE(QFile::exists(PathText(copy.Path())));
    QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(PathText(copy.Path())));
}

// A kill during a write leaves a temporary file; the next start clears away those of ours that
// no write can still be using.
TEST(RecoveryWriter, StaleTemporariesAreClearedAtStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    struct Case {
        const char* name;
        bool old;
        bool stays;
    };
    const Case cases[] = {
        {".tarvo-a1B2c3", true, false},
        {".tarvo-Fresh1", false, true},  // a write under way
        {".tarvo-longer-name", true, true},
        {"tarvo-a1B2c3", true, true},
        {"recovery-7.trv", true, true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        Write(path, "x");
        if (c.old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }
    RecoveryCopy copy(PathBytes(folder.path() + QLatin1Char('/')), [] { return UnsavedProgram{}; });
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(folder.filePath(QString::fromLatin1(c.name))), c.stays) << c.name;
}

// Two windows at once keep two copies.
TEST_F(RecoveryTest, EachWindowKeepsACopyOfItsOwn) {
    MainWindow second(session, TestWindowContext(appFolder));
    Trigger("Pas1");
    Control<QPlainTextEdit>(second, "Memo1")->insertPlainText(QStringLiteral("JUMP"));
    EXPECT_TRUE(QTest::qWaitFor([] { return Copies().size() == 2; }, 5000));
}

// A start that finds a copy left behind by a run that did not end cleanly asks whether to
// bring it back.
// Answers the message boxes as they come, with one button each in turn, noting their questions.
void AnswerInTurn(QStringList& asked, std::vector<QMessageBox::StandardButton> buttons) {
    if (buttons.empty()) return;
    AnswerNextModal<QMessageBox>([&asked, buttons](QMessageBox* box) {
        asked << box->text();
        AnswerInTurn(asked, {buttons.begin() + 1, buttons.end()});
        box->button(buttons.front())->click();
    });
}

class RecoveryAtStart : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        Write(DataFolder() + QStringLiteral("recovery-0.trv"), "lesson.trv\r\n[\r\nSTEP\r\nJUMP\r\n]\r\n");
    }
    void TearDown() override { QFile::remove(DataFolder() + QStringLiteral("recovery-0.trv")); }
    // A start with no program named, its pauses skipped.
    StartupOptions PlainStart() const {
        StartupOptions options;
        options.appFolder = appFolder;
        options.pause = [](int) {};
        return options;
    }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
};

class RecoveryAtStartWithALesson : public RecoveryAtStart {
protected:
    StartupOptions Options() const {
        Write(dir.filePath(QStringLiteral("today.trv")), "[\r\nROTATE\r\n]\r\n");
        StartupOptions options = PlainStart();
        options.programFile = dir.filePath(QStringLiteral("today.trv"));
        return options;
    }
};

TEST_P(RecoveryAtStart, OffersTheProgramLeftBehind) {
    const bool restore = GetParam();
    QString question;
    QString restoreText;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        restoreText = box->button(QMessageBox::Yes)->text();
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
        box->button(restore ? QMessageBox::Yes : QMessageBox::Discard)->click();
    });
    TarvoWindows windows = StartTarvo(session, PlainStart());
    EXPECT_EQ(question, QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program lesson.trv?"));
    EXPECT_EQ(restoreText, QStringLiteral("Restore"));
    const QString program = Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText();
    if (restore) {
        EXPECT_EQ(program, QStringLiteral("[\nSTEP\nJUMP\n]"));
        EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*lesson.trv]"));
        EXPECT_TRUE(CopiesAre({"recovery-0.trv"}));  // still unsaved
    } else {
        EXPECT_EQ(program, QStringLiteral("[\n\n\n]"));
        EXPECT_TRUE(Copies().isEmpty());
    }
}

// A lesson on the command line (as a double-click on a lesson file starts the program) asks
// before it replaces the restored program, and Cancel keeps that program and its copy.
TEST_F(RecoveryAtStartWithALesson, CancelKeepsTheRestoredProgramAndItsCopy) {
    QString asked;
    AnswerNextModal<QMessageBox>([&](QMessageBox* restoreBox) {
        AnswerNextModal<QMessageBox>([&](QMessageBox* saveBox) {
            asked = saveBox->text();
            saveBox->button(QMessageBox::Cancel)->click();
        });
        restoreBox->button(QMessageBox::Yes)->click();
    });
    TarvoWindows windows = StartTarvo(session, Options());
    EXPECT_EQ(asked, QStringLiteral("Save changes to lesson.trv?"));
    EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\nSTEP\nJUMP\n]"));
    EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*lesson.trv]"));
    EXPECT_TRUE(CopiesAre({"recovery-0.trv"}));
}

// Discard lets the lesson in, and nothing is left to recover.
TEST_F(RecoveryAtStartWithALesson, DiscardOpensTheLesson) {
    AnswerNextModal<QMessageBox>([&](QMessageBox* restoreBox) {
        AnswerNextModal<QMessageBox>([](QMessageBox* saveBox) { saveBox->button(QMessageBox::Discard)->click(); });
        restoreBox->button(QMessageBox::Yes)->click();
    });
    TarvoWindows windows = StartTarvo(session, Options());
    EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\nROTATE\n]"));
    EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [today.trv]"));
    EXPECT_TRUE(Copies().isEmpty());
}

// A copy in any slot that no running window holds is offered, one question each, this
// window's own first; a copy written before copies said how is read in the applied code page.
TEST_F(RecoveryAtStart, EveryCopyNoRunningWindowHoldsIsOffered) {
    Write(DataFolder() + QStringLiteral("recovery-0.trv"), "old.trv\r\n[\r\ncaf\xe9\r\n]\r\n");
    Write(DataFolder() + QStringLiteral("recovery-3.trv"),
          QStringLiteral("tarvo/recovery UTF-8\r\nother.trv\r\n[\r\n\u0219\u20ac\r\n]\r\n").toUtf8());
    // A window that still runs keeps its copy to itself.
    QLockFile running(DataFolder() + QStringLiteral("recovery-5.lock"));
    ASSERT_TRUE(running.tryLock(0));
    Write(DataFolder() + QStringLiteral("recovery-5.trv"), "busy.trv\r\n[\r\n]\r\n");

    QStringList asked;
    // The first restored program is unsaved too: it is asked about before it goes, and kept;
    // the second copy then waits for a later start.
    AnswerInTurn(asked, {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel});
    {
        TarvoWindows windows = StartTarvo(session, PlainStart());
        EXPECT_EQ(asked, (QStringList{
                             QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program old.trv?"),
                             QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program other.trv?"),
                             QStringLiteral("Save changes to old.trv?"),
                         }));
        EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\ncaf\u00e9\n]"));
        EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*old.trv]"));
        EXPECT_TRUE(CopiesAre({"recovery-0.trv", "recovery-3.trv", "recovery-5.trv"}));
    }
    EXPECT_EQ(Bytes(DataFolder() + QStringLiteral("recovery-5.trv")), QByteArray("busy.trv\r\n[\r\n]\r\n"));

    // The next start offers the copy left waiting, and gives it the window's own slot.
    asked.clear();
    AnswerInTurn(asked, {QMessageBox::Yes});
    TarvoWindows windows = StartTarvo(session, PlainStart());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program other.trv?")});
    EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\n\u0219\u20ac\n]"));
    EXPECT_TRUE(CopiesAre({"recovery-0.trv", "recovery-5.trv"}));
    QFile::remove(DataFolder() + QStringLiteral("recovery-5.trv"));
}

// Takes the locks of the slots in a process of its own that is then killed, as a window killed
// with unsaved work leaves them: the lock files stay, naming a process that is gone.
void LockedByAKilledProcess(const QStringList& locks) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (const QString& name : locks) (new QLockFile(DataFolder() + name))->tryLock(0);  // never unlocked
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (const QString& name : locks) ASSERT_TRUE(QFile::exists(DataFolder() + name)) << name.toStdString();
}

// The copies of a killed window are offered at the next start: the slot it held is taken over
// by the new window, and another one's copy is offered as well.
TEST_F(RecoveryAtStart, TheCopiesOfAKilledWindowAreOffered) {
    Write(DataFolder() + QStringLiteral("recovery-3.trv"), "other.trv\r\n[\r\n]\r\n");
    LockedByAKilledProcess({QStringLiteral("recovery-0.lock"), QStringLiteral("recovery-3.lock")});
    QStringList asked;
    AnswerInTurn(asked, {QMessageBox::Yes, QMessageBox::Discard});
    TarvoWindows windows = StartTarvo(session, PlainStart());
    EXPECT_EQ(asked, (QStringList{
                         QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program lesson.trv?"),
                         QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program other.trv?"),
                     }));
    EXPECT_EQ(Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText(), QStringLiteral("[\nSTEP\nJUMP\n]"));
    EXPECT_TRUE(CopiesAre({"recovery-0.trv"}));
}

INSTANTIATE_TEST_SUITE_P(RestoreOrDiscard, RecoveryAtStart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Restore" : "Discard");
                         });

}  // namespace
}  // namespace tarvo::testing

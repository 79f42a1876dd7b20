// The recovery copy of a program with unsaved changes: written shortly after a change into
// the user's data folder, removed when nothing is left to lose, and offered back by the next
// start when a run of Tarvo ended without removing it. (The real program killed and started
// again is tested under a virtual X server.)
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "tests/desktop/EditingFixture.h"
#include "desktop/app/Startup.h"

namespace tarvo::testing {
namespace {

QString DataFolder() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/tarvo/"); }

// The recovery copies in the user's data folder.
QStringList Copies() {
    return QDir(DataFolder()).entryList({QStringLiteral("recovery-*.trv")}, QDir::Files, QDir::Name);
}

bool CopyAppears() { return QTest::qWaitFor([] { return !Copies().isEmpty(); }, 5000); }

using RecoveryTest = EditingTest;

TEST_F(RecoveryTest, AChangedProgramIsCopiedShortlyAfterwardsUntilNothingIsLeftToLose) {
    EXPECT_TRUE(Copies().isEmpty());
    Trigger("Pas1");
    ASSERT_TRUE(CopyAppears());
    ASSERT_EQ(Copies().size(), 1);
    const QString copy = DataFolder() + Copies().front();
    EXPECT_EQ(Bytes(copy), QByteArray("Tarv0001.trv\r\n[\r\n\r\nSTEP\r\n\r\n]\r\n"));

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
    EXPECT_EQ(Bytes(copy), QByteArray("lesson.trv\r\n[\r\n\r\nJUMP\r\nROTATE\r\n\r\n]\r\n"));
    Trigger("ProgramNou1");  // discarded
    EXPECT_TRUE(Copies().isEmpty());

    // A window that ends normally takes its copy with it.
    Trigger("Pas1");
    ASSERT_TRUE(CopyAppears());
    form.reset();
    EXPECT_TRUE(Copies().isEmpty());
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
class RecoveryAtStart : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        Write(DataFolder() + QStringLiteral("recovery-0.trv"), "lesson.trv\r\n[\r\nSTEP\r\nJUMP\r\n]\r\n");
    }
    void TearDown() override { QFile::remove(DataFolder() + QStringLiteral("recovery-0.trv")); }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
};

class RecoveryAtStartWithALesson : public RecoveryAtStart {
protected:
    StartupOptions Options() const {
        Write(dir.filePath(QStringLiteral("today.trv")), "[\r\nROTATE\r\n]\r\n");
        StartupOptions options;
        options.appFolder = appFolder;
        options.pause = [](int) {};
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
    StartupOptions options;
    options.appFolder = appFolder;
    options.pause = [](int) {};
    TarvoWindows windows = StartTarvo(session, options);
    EXPECT_EQ(question, QStringLiteral("Tarvo did not end properly last time. Restore the unsaved program lesson.trv?"));
    EXPECT_EQ(restoreText, QStringLiteral("Restore"));
    const QString program = Control<QPlainTextEdit>(*windows.main, "Memo1")->toPlainText();
    if (restore) {
        EXPECT_EQ(program, QStringLiteral("[\nSTEP\nJUMP\n]"));
        EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*lesson.trv]"));
        EXPECT_EQ(Copies(), QStringList{"recovery-0.trv"});  // still unsaved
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
    EXPECT_EQ(Copies(), QStringList{"recovery-0.trv"});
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

INSTANTIATE_TEST_SUITE_P(RestoreOrDiscard, RecoveryAtStart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Restore" : "Discard");
                         });

}  // namespace
}  // namespace tarvo::testing

// Saving and opening program files through the real window and its file dialogs.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QToolButton>

#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

class FileCommandsTest : public ProgramFilesTest {
protected:
    QString Title(const QString& name) const { return QStringLiteral("Tarvo ver. 2.20.00  [") + name + QLatin1Char(']'); }

    // A program of the pupil's own, opened from a file elsewhere ("work.trv").
    void OpenWork() {
        Write(dir.filePath(QStringLiteral("work.trv")), "[\r\nSTEP\r\n]\r\n");
        Open(dir.filePath(QStringLiteral("work.trv")));
    }
    // The manual mode with the actor moved and a program of the pupil's own, to see that
    // nothing of it is lost.
    void MakeWork() {
        OpenWork();
        Click("ToolButton5");
        Click("SpeedButton1");
    }
    void ExpectWorkKept() {
        EXPECT_EQ(Lines(), (QStringList{"[", "STEP", "]"}));
        EXPECT_EQ(form->windowTitle(), Title(QStringLiteral("work.trv")));
        EXPECT_TRUE(session.run.ManualMode);
        EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton5")->isChecked());
        EXPECT_EQ(session.field.GetWalker().X, 1);
        EXPECT_TRUE(session.field.Marked(0, 0));
    }
};

TEST_F(FileCommandsTest, SavedProgramOpensAsItWasWritten) {
    Trigger("Pas1");
    Trigger("Rotire1");
    Save(Path("lesson"));
    EXPECT_EQ(Bytes(Path("lesson.trv")), QByteArray("[\r\n\r\nSTEP\r\nROTATE\r\n\r\n]\r\n"));
    EXPECT_EQ(form->windowTitle(), Title("lesson.trv"));
    Activate(*form);  // the name is kept for the next title as well
    EXPECT_EQ(form->windowTitle(), Title("lesson.trv"));

    Trigger("ProgramNou1");
    EXPECT_EQ(form->windowTitle(), Title("Tarv0001.trv"));
    Open(Path("lesson.trv"));
    EXPECT_EQ(Lines(), (QStringList{"[", "", "STEP", "ROTATE", "", "]"}));
    EXPECT_EQ(form->windowTitle(), Title("lesson.trv"));
    EXPECT_TRUE(pupil.boxes.isEmpty());
}

TEST_F(FileCommandsTest, UntouchedNewProgramIsTenBytes) {
    Save(Path("new.trv"));
    EXPECT_EQ(Bytes(Path("new.trv")), QByteArray("[\r\n\r\n\r\n]\r\n"));
}

TEST_F(FileCommandsTest, ExtensionRuleDecidesTheSavedName) {
    struct Case {
        const char* chosen;
        const char* saved;
    } cases[] = {{"lesson", "lesson.trv"}, {"lesson.trv", "lesson.trv"}, {"a.trvx", "a.trv"}, {"LESSON.TRV", "LESSON.TRV.trv"}};
    for (const Case& c : cases) {
        QDir(files.path()).removeRecursively();
        QDir().mkpath(files.path());
        Save(Path(c.chosen));
        EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{c.saved}) << c.chosen;
        EXPECT_EQ(form->windowTitle(), Title(c.saved)) << c.chosen;
    }
    // A folder whose name holds ".trv" stays the folder the file goes into.
    QDir().mkpath(Path("unit.trv.d"));
    Save(Path("unit.trv.d/lesson"));
    EXPECT_EQ(Bytes(Path("unit.trv.d/lesson.trv")).size(), 10);
}

TEST_F(FileCommandsTest, LineFeedsAloneAreReadAndSavedAsPairs) {
    Write(Path("unix.trv"), "[\nSTEP\n]\n");
    Open(Path("unix.trv"));
    EXPECT_EQ(Lines(), (QStringList{"[", "STEP", "]"}));
    // The same name: the save dialog asks, is told No and stays open, and is cancelled.
    pupil.Chooses(Path("unix.trv"));
    pupil.Chooses(QString());
    Trigger("SalvareFisier1");
    EXPECT_EQ(pupil.questions.size(), 1);
    EXPECT_EQ(Bytes(Path("unix.trv")), QByteArray("[\nSTEP\n]\n"));
    pupil.questionAnswer = QMessageBox::Yes;
    Save(Path("unix.trv"));
    EXPECT_EQ(Bytes(Path("unix.trv")), QByteArray("[\r\nSTEP\r\n]\r\n"));
}

TEST_F(FileCommandsTest, CancellingEitherDialogChangesNothing) {
    MakeWork();
    pupil.Chooses(QString());
    Trigger("SalvareFisier1");
    pupil.Chooses(QString());
    Trigger("CitireFisier1");
    EXPECT_TRUE(pupil.Done());
    ExpectWorkKept();
    EXPECT_TRUE(QDir(files.path()).isEmpty());
}

TEST_F(FileCommandsTest, OpeningInManualModeReturnsToAutomaticMode) {
    Write(Path("p.trv"), "[\r\nJUMP\r\n]\r\n");
    MakeWork();
    Open(Path("p.trv"));
    EXPECT_FALSE(session.run.ManualMode);
    EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton6")->isChecked());
    EXPECT_TRUE(Editor()->isEnabled());
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_FALSE(session.field.Marked(0, 0));
    EXPECT_EQ(Lines(), (QStringList{"[", "JUMP", "]"}));
}

// A file that cannot be taken is reported and costs the pupil nothing.
TEST_F(FileCommandsTest, OpenErrorsLeaveTheProgramModeAndFieldAsTheyWere) {
    Write(Path("big.trv"), QByteArray(1024 * 1024 + 1, 'A'));
    MakeWork();
    Open(Path("missing.trv"));
    Open(Path("big.trv"));
    EXPECT_EQ(pupil.boxes, (QStringList{QStringLiteral("Cannot open file ") + Path("missing.trv"),
                                        QStringLiteral("Text exceeds memo capacity")}));
    ExpectWorkKept();
}

TEST_F(FileCommandsTest, SaveErrorsNameTheFileAndKeepTheTitle) {
    MakeWork();
    Save(Path("nowhere/p"));
    EXPECT_EQ(pupil.boxes, QStringList{QStringLiteral("Cannot create file ") + Path("nowhere/p.trv")});
    EXPECT_EQ(form->windowTitle(), Title("work.trv"));
}

// A full disk, played by a file-size limit: the good program on disk survives the failure.
TEST_F(FileCommandsTest, FailedWriteKeepsTheOldFile) {
    Write(Path("p.trv"), "[\r\n]\r\n");
    OpenWork();
    Type(QStringList(200, QStringLiteral("STEP")));
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    pupil.questionAnswer = QMessageBox::Yes;
    Save(Path("p.trv"));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(pupil.boxes.last(), QStringLiteral("Stream write error"));
    EXPECT_EQ(Bytes(Path("p.trv")), QByteArray("[\r\n]\r\n"));
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), Title("work.trv"));
}

TEST_F(FileCommandsTest, ExtensionRuleAsksBeforeReplacingAnotherFile) {
    Write(Path("lesson.trv"), "kept\r\n");
    Save(Path("lesson"));  // asked, told No
    EXPECT_EQ(pupil.questions.size(), 1);
    EXPECT_EQ(Bytes(Path("lesson.trv")), QByteArray("kept\r\n"));
    EXPECT_EQ(form->windowTitle(), Title("Tarv0001.trv"));
    pupil.questionAnswer = QMessageBox::Yes;
    Save(Path("lesson"));
    EXPECT_EQ(Bytes(Path("lesson.trv")), QByteArray("[\r\n\r\n\r\n]\r\n"));
    EXPECT_EQ(form->windowTitle(), Title("lesson.trv"));
}

TEST_F(FileCommandsTest, EachDialogRemembersItsFilterAndLastName) {
    Write(Path("notes.txt"), "[\r\n]\r\n");
    pupil.Then([this](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Tarvo Files (*.trv)", "All Files (*)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Tarvo Files (*.trv)"));
        dialog->selectNameFilter(QStringLiteral("All Files (*)"));
        TypeFileName(dialog, Path("notes.txt"));
    });
    Trigger("CitireFisier1");
    EXPECT_EQ(Lines(), (QStringList{"[", "]"}));
    EXPECT_EQ(form->windowTitle(), Title("notes.txt"));

    const auto expectShown = [this](const char* filter, const QString& name) {
        pupil.Then([filter, name](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->selectedNameFilter(), QString::fromLatin1(filter));
            if (!name.isEmpty()) {
                EXPECT_EQ(dialog->selectedFiles().value(0), name);
            }
            dialog->reject();
        });
    };
    expectShown("All Files (*)", Path("notes.txt"));
    Trigger("CitireFisier1");
    expectShown("Tarvo Files (*.trv)", QString());
    Trigger("SalvareFisier1");
    Save(Path("saved"));
    expectShown("Tarvo Files (*.trv)", Path("saved"));
    Trigger("SalvareFisier1");
    EXPECT_TRUE(pupil.Done());
}

TEST_F(FileCommandsTest, LongFullNameIsCutBeforeTheFoldersGo) {
    // Folders long enough that the 255th character falls on the fifth of the file's name.
    const QString first = Path(QString(120, QLatin1Char('d')));
    const QString folder = first + QLatin1Char('/') + QString(250 - first.size() - 2, QLatin1Char('e'));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = folder + QStringLiteral("/lesson.trv");
    Save(name);
    EXPECT_EQ(Bytes(name).size(), 10);
    EXPECT_EQ(form->windowTitle(), Title("lesso"));
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), Title("lesso"));
}

}  // namespace
}  // namespace tarvo::testing

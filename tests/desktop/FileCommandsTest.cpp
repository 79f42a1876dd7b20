// Saving and opening program files through the real window and its file dialogs.
#include <signal.h>
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringListModel>
#include <QTest>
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
    Trigger("SalvareCa1");
    EXPECT_EQ(pupil.questions.size(), 1);
    EXPECT_EQ(Bytes(Path("unix.trv")), QByteArray("[\nSTEP\n]\n"));
    pupil.questionAnswer = QMessageBox::Yes;
    Save(Path("unix.trv"));
    EXPECT_EQ(Bytes(Path("unix.trv")), QByteArray("[\r\nSTEP\r\n]\r\n"));
}

TEST_F(FileCommandsTest, CancellingEitherDialogChangesNothing) {
    MakeWork();
    pupil.Chooses(QString());
    Trigger("SalvareCa1");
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
    Trigger("SalvareCa1");
    Save(Path("saved"));
    expectShown("Tarvo Files (*.trv)", Path("saved.trv"));  // the program's own file
    Trigger("SalvareCa1");
    EXPECT_TRUE(pupil.Done());
}

// Save writes an opened or saved program straight back into its file; a new program, and
// Save As always, ask for the name.
TEST_F(FileCommandsTest, SaveWritesStraightBackSaveAsAsks) {
    OpenWork();
    PutCaret(1);
    Trigger("Salt1");
    Trigger("SalvareFisier1");  // no dialog: the pupil answers none
    EXPECT_EQ(Bytes(dir.filePath(QStringLiteral("work.trv"))), QByteArray("[\r\nJUMP\r\nSTEP\r\n]\r\n"));
    EXPECT_EQ(form->windowTitle(), Title("work.trv"));

    Save(Path("copy"));  // Save As, also for a program that has its file
    EXPECT_EQ(form->windowTitle(), Title("copy.trv"));
    Trigger("Rotire1");
    Trigger("SalvareFisier1");  // now into the copy
    EXPECT_EQ(Bytes(Path("copy.trv")), QByteArray("[\r\nJUMP\r\nROTATE\r\nSTEP\r\n]\r\n"));
    EXPECT_EQ(Bytes(dir.filePath(QStringLiteral("work.trv"))), QByteArray("[\r\nJUMP\r\nSTEP\r\n]\r\n"));

    Trigger("ProgramNou1");
    pupil.changesAnswer = QMessageBox::Discard;
    pupil.Chooses(Path("fresh"));
    Trigger("SalvareFisier1");  // a new program has no file yet: asked
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(Bytes(Path("fresh.trv")).size(), 10);
    EXPECT_TRUE(pupil.boxes.isEmpty()) << pupil.boxes.join(" | ").toStdString();
}

// The dialogs open in the folder of the program in the editor, wherever the last one was
// chosen, with its name shown; a new program's dialogs keep the place chosen last.
TEST_F(FileCommandsTest, DialogsOpenInTheFolderOfTheOpenProgram) {
    Write(Path("first.trv"), "[\r\n]\r\n");
    Open(Path("first.trv"));
    const QString elsewhere = dir.filePath(QStringLiteral("work.trv"));
    Write(elsewhere, "[\r\nSTEP\r\n]\r\n");
    form->OpenProgramFile(elsewhere);  // as from the command line
    QStringList shown;
    const auto look = [&shown](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        shown << dialog->directory().absolutePath() << dialog->selectedFiles().value(0);
        dialog->reject();
    };
    pupil.Then(look);
    Trigger("CitireFisier1");
    pupil.Then(look);
    Trigger("SalvareCa1");
    EXPECT_TRUE(pupil.Done());
    const QString folder = QFileInfo(elsewhere).absolutePath();
    EXPECT_EQ(shown, (QStringList{folder, elsewhere, folder, elsewhere}));

    Trigger("ProgramNou1");
    shown.clear();
    pupil.Then(look);
    Trigger("CitireFisier1");
    EXPECT_EQ(shown.value(1), Path("first.trv")) << "the name chosen last in that dialog";
}

// A completion list that the name field opened is gone with the dialog: the keyboard is the
// window's again.
TEST_F(FileCommandsTest, NoCompletionListOutlivesTheDialog) {
    Write(Path("lesson1.trv"), "[\r\n]\r\n");
    Write(Path("lesson2.trv"), "[\r\n]\r\n");
    QWidget* list = nullptr;
    pupil.Then([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        auto* completer = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer();
        ASSERT_NE(completer, nullptr);
        // The dialog reads the folder in the background, and may open its list only once it
        // has the names; the list is opened here as the dialog would open it, as a popup.
        completer->setModel(new QStringListModel({Path("lesson1.trv"), Path("lesson2.trv")}, completer));
        completer->setCompletionPrefix(Path("lesson"));
        completer->complete();
        list = completer->popup();
        list->show();
        ASSERT_TRUE(list->isVisible()) << "the completion list did not open";
        TypeFileName(dialog, Path("lesson1.trv"));
    });
    Trigger("CitireFisier1");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Lines(), (QStringList{"[", "]"}));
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

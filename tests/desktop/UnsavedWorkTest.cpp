// A program with unsaved changes is never given up silently: the title marks it, and New
// Program, Open and Close ask first (Save, Discard, Cancel). An unchanged program is given
// up without a question, as before.
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

enum class Command { NewProgram, Open, Close };

const char* NameOf(Command command) {
    static const char* const names[] = {"NewProgram", "Open", "Close"};
    return names[static_cast<int>(command)];
}

class UnsavedWorkTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        other = dir.filePath(QStringLiteral("other.trv"));
        Write(other, "[\r\nJUMP\r\n]\r\n");
    }

    // The program after a step was inserted: changed, not saved.
    void Change() {
        PutCaret(2);
        Trigger("Pas1");
        ASSERT_EQ(Lines(), kChanged);
    }

    // Gives the command; Open is answered with the other program file.
    void Give(Command command, bool fileDialogExpected) {
        pupil.questionAnswer = QMessageBox::Yes;  // the close question
        if (command == Command::Open && fileDialogExpected) pupil.Chooses(other);
        switch (command) {
            case Command::NewProgram: Trigger("ProgramNou1"); break;
            case Command::Open: Trigger("CitireFisier1"); break;
            case Command::Close: form->close(); break;
        }
    }

    // The program each command leaves when it goes through.
    QStringList After(Command command) const {
        if (command == Command::Open) return {"[", "JUMP", "]"};
        return {"[", "", "", "]"};
    }
    bool WentThrough(Command command) const {
        if (command == Command::Close) return !form->isVisible();
        return Lines() == After(command);
    }

    const QStringList kChanged{"[", "", "STEP", "", "]"};
    QString other;
};

TEST_F(UnsavedWorkTest, TheTitleMarksUnsavedChangesUntilTheyAreSavedOrUndone) {
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
    Change();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*Tarv0001.trv]"));
    Editor()->undo();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));

    Change();
    pupil.Chooses(dir.filePath(QStringLiteral("lesson")));
    Trigger("SalvareFisier1");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [lesson.trv]"));
    Trigger("Salt1");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [*lesson.trv]"));
}

class EveryCommand : public UnsavedWorkTest, public ::testing::WithParamInterface<Command> {};

TEST_P(EveryCommand, AnUnchangedProgramIsGivenUpWithoutAQuestion) {
    Give(GetParam(), true);
    EXPECT_TRUE(WentThrough(GetParam()));
    const QStringList expected = GetParam() == Command::Close ? QStringList{"Quit?"} : QStringList{};
    EXPECT_EQ(pupil.questions, expected);
    EXPECT_TRUE(pupil.Done());
}

TEST_P(EveryCommand, CancelKeepsTheChangedProgramAndAbandonsTheCommand) {
    Change();
    pupil.changesAnswer = QMessageBox::Cancel;
    Give(GetParam(), false);
    EXPECT_EQ(Lines(), kChanged);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(pupil.questions.contains(QStringLiteral("Save changes to Tarv0001.trv?")));
    EXPECT_TRUE(pupil.Done());  // no file dialog was opened
}

TEST_P(EveryCommand, DiscardGivesTheChangesUp) {
    Change();
    Give(GetParam(), true);
    EXPECT_TRUE(WentThrough(GetParam()));
    EXPECT_TRUE(pupil.Done());
}

TEST_P(EveryCommand, SaveWritesTheProgramFirstAndOnlyThenGoesOn) {
    Change();
    pupil.changesAnswer = QMessageBox::Save;
    const QString saved = dir.filePath(QStringLiteral("kept.trv"));
    pupil.Chooses(saved);
    Give(GetParam(), true);
    EXPECT_EQ(Bytes(saved), QByteArray("[\r\n\r\nSTEP\r\n\r\n]\r\n"));
    EXPECT_TRUE(WentThrough(GetParam()));
    EXPECT_TRUE(pupil.Done());
}

// Save in the question, then Cancel in the save dialog: nothing was saved, so nothing is lost.
TEST_P(EveryCommand, ASaveThatDoesNotHappenAbandonsTheCommand) {
    Change();
    pupil.changesAnswer = QMessageBox::Save;
    pupil.Chooses(QString());
    Give(GetParam(), false);
    EXPECT_EQ(Lines(), kChanged);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(pupil.Done());
}

INSTANTIATE_TEST_SUITE_P(NewOpenClose, EveryCommand,
                         ::testing::Values(Command::NewProgram, Command::Open, Command::Close),
                         [](const ::testing::TestParamInfo<Command>& row) { return std::string(NameOf(row.param)); });

// The question and its buttons come from the language; where a file lacks them, the English
// texts stand in, so the box can always be answered.
TEST_F(UnsavedWorkTest, TheQuestionSpeaksTheLanguageOrEnglish) {
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"),
                      WithEveryKey("[General]\r\nName=Romana\r\n[Data]\r\nSaveChanges=Salvati %s?\r\nSaveButton=Salvati\r\n"
                                   "DiscardButton=Renuntati\r\nCancelButton=Anulati\r\nFStep=STEP\r\n"));
    struct Case {
        int language;
        QStringList texts;
    } cases[] = {
        {0, {"Save changes to Tarv0001.trv?", "Save", "Discard", "Cancel"}},
        {1, {"Salvati Tarv0001.trv?", "Salvati", "Renuntati", "Anulati"}},
    };
    for (const Case& c : cases) {
        form->ApplyLanguage(c.language);
        Change();
        Trigger("ProgramNou1");
        ASSERT_FALSE(pupil.questions.isEmpty());
        QStringList shown{pupil.questions.last()};
        shown << pupil.lastButtons;
        shown.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.language;
        EXPECT_EQ(pupil.lastDefault, c.texts[1]) << c.language;
        EXPECT_EQ(Lines(), (QStringList{"[", "", "", "]"}));
    }
}

}  // namespace
}  // namespace tarvo::testing

// Closing the main window: each way of asking asks once; Yes remembers the language and
// closes, No changes nothing.
#include <ostream>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/Startup.h"
#include "core/localisation/IniFile.h"

namespace tarvo::testing {
namespace {

// Answers every message box while it lives: a question with the given button, any other box
// with OK. Keeps what each box said.
class Answerer {
public:
    // Polls every 5 ms for as long as the object lives. A modal box runs its own event loop and
    // blocks the code that opened it, so a timer is what gets to answer it from inside that loop.
    // Each tick looks only at the active modal widget and ignores anything that is not a visible
    // message box.
    explicit Answerer(QMessageBox::StandardButton answer) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // The box is recorded before the click, which closes it, so the next tick finds the
            // next box or none. Boxes are kept in the order they appeared.
            boxes.push_back({box->text(), box->icon()});
            QAbstractButton* button = box->button(answer);
            (button ? button : box->button(QMessageBox::Ok))->click();
        });
        poll_.start();
    }

    // The tests count these to prove the question was asked exactly once, and that only the
    // expected error box followed it.
    std::vector<BoxRecorder::Box> boxes;

private:
    // The timer is a member, so answering stops when the Answerer goes out of the test's scope.
    QTimer poll_;
};

// Each value is one parameter of the suite below.
enum class Way { TitleBar, FileExit, ExitButton };

const char* NameOf(Way way) {
    // The names are indexed by the enumerator's value, so they must stay in the enum's order.
    static const char* const names[] = {"TitleBar", "FileExit", "ExitButton"};
    return names[static_cast<int>(way)];
}

// Lets gtest print the parameter by its name in failure messages.
void PrintTo(Way way, std::ostream* out) { *out << NameOf(way); }

class CloseTest : public ::testing::TestWithParam<Way> {
protected:
    // Builds a fresh language folder in a temporary directory and starts the program with a pause
    // that returns at once. The windows object owns the main window, and main only points into it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
        StartupOptions options;
        options.appFolder = appFolder;
        options.pause = [](int) {};
        windows = StartTarvo(session, options);
        main = windows.main.get();
    }

    void AskToClose(Way way) {
        switch (way) {
            case Way::TitleBar: main->close(); break;
            case Way::FileExit: MenuItem(*main, "Iesire1")->trigger(); break;
            case Way::ExitButton: Control<QToolButton>(*main, "ToolButton4")->click(); break;
        }
    }

    // The catalogue whose Current/Lang entry holds the chosen language's number, read back by
    // SavedText.
    QString Catalogue() const { return appFolder + QStringLiteral("Language/Language.INI"); }
    std::string SavedText() const { return IniReadString(Catalogue().toStdString(), "Current", "Lang"); }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
    TarvoWindows windows;
    MainWindow* main = nullptr;
};

TEST_P(CloseTest, NoLeavesTheWindowAndTheCatalogueAsTheyWere) {
    QFile file(Catalogue());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray before = file.readAll();
    // The modification time is pushed into the past so that any rewrite, even one with identical
    // bytes, would show as a newer time.
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(12, 0));
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    file.close();

    Answerer answerer(QMessageBox::No);
    AskToClose(GetParam());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, QStringLiteral("Quit?"));
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Question);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(QFileInfo(file).lastModified(), longAgo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_P(CloseTest, YesSavesTheCurrentLanguageAndCloses) {
    // This picks the second language, so "1" can only come from the close saving it.
    LanguageItems(*main)[1]->trigger();

    Answerer answerer(QMessageBox::Yes);
    AskToClose(GetParam());
    EXPECT_EQ(answerer.boxes.size(), 1u);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(SavedText(), "1");
}

// Tests are named after the way of closing, through NameOf.
INSTANTIATE_TEST_SUITE_P(EveryWayOfClosing, CloseTest,
                         ::testing::Values(Way::TitleBar, Way::FileExit, Way::ExitButton),
                         [](const ::testing::TestParamInfo<Way>& row) { return std::string(NameOf(row.param)); });

using CloseConfirmed = CloseTest;

// Return after a slip onto Alt+X answers No: the question opens with No as its default.
TEST_F(CloseConfirmed, ReturnOnTheQuestionKeepsTheWindow) {
    bool asked = false;
    AnswerNextModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = true;
        // Return presses the default button, so it must be No.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    main->close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(CloseConfirmed, WritesTheNumberEvenWhenItIsAlreadySaved) {
    QFile file(Catalogue());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(12, 0));
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    file.close();

    Answerer answerer(QMessageBox::Yes);
    main->close();
    // The language was never changed, yet the catalogue is still written, as its newer time shows.
    EXPECT_EQ(SavedText(), "0");
    EXPECT_GT(QFileInfo(file).lastModified(), longAgo);
}

TEST_F(CloseConfirmed, ACatalogueThatCannotBeWrittenIsReportedAndTheProgramStillCloses) {
    // Without the Language folder the catalogue cannot be written. The error box is the second
    // one, after the question.
    ASSERT_TRUE(QDir(appFolder + QStringLiteral("Language")).removeRecursively());
    Answerer answerer(QMessageBox::Yes);
    main->close();
    ASSERT_EQ(answerer.boxes.size(), 2u);
    EXPECT_EQ(answerer.boxes[1].text, QStringLiteral("Unable to write to ") + Catalogue());
    EXPECT_EQ(answerer.boxes[1].icon, QMessageBox::Critical);
    EXPECT_FALSE(main->isVisible());
}

// Closing while a program runs ends the run too, instead of leaving it running without a
// window until it finishes by itself (and then announces that it has).
TEST_F(CloseConfirmed, AlsoStopsARunningProgram) {
    // The loop is long enough that the run is still going when the close is asked.
    Control<QPlainTextEdit>(*main, "Memo1")->setPlainText(QStringLiteral("[\nREPEAT 60000 TIMES\nROTATE\nEND REPEAT\n]"));
    session.run.Speed = 20;
    Answerer answerer(QMessageBox::Yes);
    // The close is asked between the run's first commands.
    QTimer::singleShot(0, main, [this] { main->close(); });
    Control<QToolButton>(*main, "ToolButton1")->click();  // returns when the run has ended
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, QStringLiteral("Quit?"));  // no "Program finished."
    // The close asked the run to stop, so it ends early and shows no finishing box.
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(SavedText(), "0");
}

}  // namespace
}  // namespace tarvo::testing

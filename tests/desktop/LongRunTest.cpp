// Long runs through the real main window at full speed: the window keeps handling its events
// (timers fire, paints arrive, the close question can be asked and answered), and Stop ends
// the run within one command, also a loop whose passes carry out nothing.
#include <functional>
#include <ostream>

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/MainWindow.h"
#include "core/language/Session.h"
#include "core/language/Vocabulary.h"

namespace tarvo::testing {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The main window over the English test language at Speed 20. Every carried-out command is
// counted through the pause that follows it (at Speed 20 the pause is nothing, so counting it
// changes nothing). Message boxes are answered: a question with No, any other with OK.
class LongRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Build(WriteLanguageFolder(dir));
        session.run.Speed = 20;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] { AnswerBox(); });
        poll.start();
    }

    // The window over the languages of the program's folder, language 0 applied.
    void Build(const QString& appFolder) {
        form.reset();
        form = std::make_unique<MainWindow>(session, TestWindowContext(appFolder));
        form->ApplyLanguage(0);
        form->UsePauseClock([this](int) {
            ++commands;
            if (onCommand) onCommand();
        });
        form->show();
    }

    void AnswerBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes << box->text();
        commandsAtBoxes << commands;
        QAbstractButton* button = box->button(QMessageBox::No);
        (button ? button : box->button(QMessageBox::Ok))->click();
    }

    QPlainTextEdit* Editor() const { return Control<QPlainTextEdit>(*form, "Memo1"); }
    void Type(const QStringList& lines) { Editor()->setPlainText(lines.join(QLatin1Char('\n'))); }
    void Stop() { Control<QToolButton>(*form, "ToolButton3")->click(); }

    // Runs the program in the editor; returns when the run is over.
    void Execute() { Control<QToolButton>(*form, "ToolButton1")->click(); }

    QTemporaryDir dir;
    Session session;
    std::unique_ptr<MainWindow> form;
    QTimer poll;
    QStringList boxes;
    // The pause of a command comes after the events let in behind it: a Stop given in those
    // events is counted before the pause of the command in progress.
    long commands = 0;
    QList<long> commandsAtBoxes;
    std::function<void()> onCommand;
};

// Four rotations per pass keep the actor on its point, however long the run.
const long kTurns = 4L * 65535 + 1;  // and the repeat's own pause
const QStringList kTurning{"[", "REPEAT 65535 TIMES", "ROTATE", "ROTATE", "ROTATE", "ROTATE", "END REPEAT", "]"};

TEST_F(LongRunTest, TheWindowStaysLiveAndStopEndsTheRunWithinOneCommand) {
    Type(kTurning);
    PaintCounter editorPaints(Editor()->viewport());
    PaintCounter spritePaints(Control(*form, "Image2"));
    // A timer of the window's own, which also asks for an ordinary (not forced) paint.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        Editor()->viewport()->update();
    });
    ticker.start();

    long atStop = -1;
    int headingAtStop = -1;
    QTimer::singleShot(200, form.get(), [&] {
        atStop = commands;
        headingAtStop = session.field.GetWalker().Heading;
        Stop();
    });
    Execute();
    ticker.stop();

    ASSERT_GT(atStop, 0) << "Stop came before the run started";
    ASSERT_LT(atStop, kTurns) << "the run ended before Stop came";
    EXPECT_GE(ticks, 2);
    EXPECT_GE(editorPaints.paints, 1);
    // At full speed the sprite is painted with each frame, not with each of the thousands of
    // rotations between two frames.
    EXPECT_GE(spritePaints.paints, 2);
    EXPECT_LT(spritePaints.paints, atStop / 10);
    // No rotation after Stop. Two pauses are left: that of the command in progress and that
    // of the repeat, whose remaining passes return at once.
    EXPECT_EQ(session.field.GetWalker().Heading, headingAtStop);
    EXPECT_LE(commands - atStop, 2);
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_EQ(session.run.NestingDepth, 0);
}

TEST_F(LongRunTest, TheCloseQuestionHoldsTheRunAndNoLetsItGoOn) {
    Type({"[", "REPEAT 3000 TIMES", "ROTATE", "END REPEAT", "]"});
    // The pupil asks to close after the 100th command.
    onCommand = [this] {
        if (commands == 100) QTimer::singleShot(0, form.get(), [this] { form->close(); });
    };
    Execute();
    EXPECT_EQ(boxes, (QStringList{"Quit?", "Program finished."}));
    // Nothing ran while the question was open; afterwards the run went on to its end.
    EXPECT_EQ(commandsAtBoxes.value(0), 100);
    EXPECT_EQ(commands, 3001);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(session.run.StopRequested);
}

// A loop whose body is a comment carries out nothing, so it never pauses; the window must
// still see Stop. In the test language and in the shipped first language, Romanian.
struct EmptyLoop {
    const char* language;
    QStringList program;
};

void PrintTo(const EmptyLoop& loop, std::ostream* out) {
    *out << loop.language << " language: " << loop.program.join(QStringLiteral(" | ")).toStdString();
}

class EmptyLoopTest : public LongRunTest, public ::testing::WithParamInterface<EmptyLoop> {};

TEST_P(EmptyLoopTest, IsEndedByStop) {
    if (QString::fromLatin1(GetParam().language) == QLatin1String("shipped")) {
        Build(QStringLiteral(TARVO_BIN_DIR "/"));
        ASSERT_EQ(session.vocabulary.Keyword(SlotWhile), "CIT");
    }
    Type(GetParam().program);
    session.run.Speed = 8;  // the pace does not matter: nothing is carried out to pause after
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QTimer::singleShot(150, form.get(), [&] { Stop(); });
    Execute();
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(commands, 1);  // the while's own pause, once it has ended
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    TestAndShippedLanguage, EmptyLoopTest,
    ::testing::Values(EmptyLoop{"test", {"[", "WHILE NOT EDGE", "// nothing", "END WHILE", "]"}},
                      EmptyLoop{"shipped", {"[", "CIT NU E_MARGINE", "// nimic", "SFIRSIT CIT", "]"}}),
    [](const ::testing::TestParamInfo<EmptyLoop>& row) { return std::string(row.param.language); });

}  // namespace
}  // namespace tarvo::testing

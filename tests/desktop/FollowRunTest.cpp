// Following a run in the window: halting it (Pause / Continue), one command at a time (One
// step), Stop and closing while it is halted, and the keys of the run commands.
#include <deque>
#include <set>

#include <QHelpEvent>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

#include "desktop/editor/LineMarks.h"
#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

class FollowRunTest : public MainWindowTest {
protected:
    // Runs the steps one after the other, each a little after the one before, while a run
    // goes on (or is halted) in the Execute handler.
    void Script(std::deque<std::function<void()>> steps) {
        script_ = std::move(steps);
        Next();
        QTimer::singleShot(5000, form.get(), [this] { Stop(session); });  // a watchdog, should all else fail
    }

    // The line behind the running band; -1 when none.
    int RunningLine() const {
        std::set<int> lines;
        for (const QTextEdit::ExtraSelection& band : Editor()->extraSelections())
            if (band.format.background().color() == LineMarks::RunningColour)
                lines.insert(Editor()->document()->findBlock(band.cursor.selectionStart()).blockNumber());
        return lines.empty() ? -1 : *lines.begin();
    }

    bool PauseShown() const { return Control<QToolButton>(*form, "ToolButton7")->isChecked(); }
    std::tuple<int, int, int> At() const {
        const Walker& w = session.field.GetWalker();
        return {w.X, w.Y, w.Heading};
    }

private:
    void Next() {
        if (script_.empty()) return;
        QTimer::singleShot(40, form.get(), [this] {
            std::function<void()> step = std::move(script_.front());
            script_.pop_front();
            step();
            Next();
        });
    }

    std::deque<std::function<void()>> script_;
};

// 0,0 East: step, rotate, step, rotate, step, rotate, then the jump home.
const QStringList kLoop{"[", "REPEAT 3", "STEP", "ROTATE", "END REPEAT", "JUMP", "]"};

TEST_F(FollowRunTest, PauseAndContinueMidRunEndWhereAnUninterruptedRunEnds) {
    EXPECT_EQ(Run(kLoop), QStringList{"Program finished."});
    const auto trail = session.field.Trail;
    const auto end = At();
    Trigger("FereastraNoua1");

    // Paused during the third pause (after the second step), so halted before the second
    // rotation: the repeat's own pause comes after its passes.
    int pauses = 0;
    form->UsePauseClock([&](int) {
        if (++pauses == 3) Click("ToolButton7");
    });
    std::tuple<int, int, int> whileHalted;
    int haltedLine = -2;
    bool shownPressed = false;
    Script({[&] {
        whileHalted = At();
        haltedLine = RunningLine();
        shownPressed = PauseShown();
        Trigger("PauzaContinuare1");  // the menu item continues as the button does
    }});
    EXPECT_EQ(Run(kLoop), QStringList{"Program finished."});
    EXPECT_EQ(whileHalted, std::make_tuple(1, 1, int(South))) << "held after the second step";
    EXPECT_EQ(haltedLine, 3) << "the line it halted before is marked, at full speed too";
    EXPECT_TRUE(shownPressed);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(session.field.Trail, trail);
    EXPECT_EQ(At(), end);
}

TEST_F(FollowRunTest, OneStepFromIdleHaltsBeforeTheFirstCommandThenStepsOneCommand) {
    Type(kLoop);
    session.run.Speed = 20;
    std::vector<std::tuple<int, int, int>> seen;
    std::vector<int> lines;
    auto look = [&] {
        seen.push_back(At());
        lines.push_back(RunningLine());
    };
    Script({look,
            [&] { Click("ToolButton8"); },  // the repeat
            look,
            [&] { Trigger("PasCuPas1"); },  // the first step, from the menu item
            look,
            [&] { Click("ToolButton8"); },  // the rotation
            look,
            [&] { Click("ToolButton3"); }});
    Click("ToolButton8");
    const std::vector<std::tuple<int, int, int>> expected = {
        {0, 0, East}, {0, 0, East}, {1, 0, East}, {1, 0, South}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << "a stopped run says nothing";
    EXPECT_EQ(At(), std::make_tuple(1, 0, int(South))) << "Stop while halted carries out nothing more";
    EXPECT_FALSE(session.run.Paused);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(session.run.NestingDepth, 0);
    EXPECT_EQ(RunningLine(), -1);
}

TEST_F(FollowRunTest, ARejectedProgramIsNotSteppedInto) {
    Type({"[", "STEP"});
    Click("ToolButton8");
    EXPECT_EQ(boxes.Texts(), QStringList{"The program has errors."});
    EXPECT_FALSE(session.run.Paused);
    Click("ToolButton7");  // no run: nothing to halt
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(session.run.Paused);
}

// Without the fixture's recorder, which would answer the question No before a test could.
TEST(FollowRunCloseTest, ClosingWhileHaltedAsksAsARunDoes) {
    QTemporaryDir dir;
    Session session;
    MainWindow form(session, TestWindowContext(WriteLanguageFolder(dir)));
    form.ApplyLanguage(0);
    form.show();
    Control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("[\nSTEP\nSTEP\n]"));
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    QTimer answerer;
    answerer.setInterval(2);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked << box->text();
        box->button(answer)->click();
    });
    answerer.start();
    bool stillHalted = false;
    QTimer::singleShot(40, &form, [&] {
        form.close();
        stillHalted = form.isVisible() && session.run.Paused && !session.run.StopRequested;
        answer = QMessageBox::Yes;
        form.close();
    });
    QTimer::singleShot(5000, &form, [&] { Stop(session); });  // a watchdog, should all else fail
    Control<QToolButton>(form, "ToolButton8")->click();
    EXPECT_EQ(asked, (QStringList{"Quit?", "Quit?"}));
    EXPECT_TRUE(stillHalted) << "No leaves the run halted and the window open";
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_EQ(session.field.GetWalker().X, 0) << "nothing was carried out";
}

TEST_F(FollowRunTest, F5RunsShiftF5StopsF6PausesF7Steps) {
    auto actionFor = [&](const char* keys) -> QAction* {
        for (QAction* action : form->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(QString::fromLatin1(keys))) return action;
        return nullptr;
    };
    EXPECT_EQ(actionFor("F5"), MenuItem(*form, "ExecutareProgram1"));
    EXPECT_EQ(actionFor("Shift+F5"), MenuItem(*form, "StopareExecutie1"));
    EXPECT_EQ(actionFor("F6"), MenuItem(*form, "PauzaContinuare1"));
    EXPECT_EQ(actionFor("F7"), MenuItem(*form, "PasCuPas1"));

    Type({"[", "REPEAT 1000", "JUMP", "ROTATE", "END REPEAT", "]"});
    session.run.Speed = 18;
    Script({[&] { actionFor("Shift+F5")->trigger(); }});
    actionFor("F5")->trigger();
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// F5 (and Execute) on a halted run let it go on: one run, one end message, the same end as
// an uninterrupted run. Execute during a run that goes keeps its meaning, a run inside it.
TEST_F(FollowRunTest, ExecuteContinuesAHaltedRunRatherThanStartingAnother) {
    EXPECT_EQ(Run(kLoop), QStringList{"Program finished."});
    const auto end = At();
    for (const char* command : {"F5", "Execute"}) {
        Trigger("FereastraNoua1");
        boxes.Clear();
        bool halted = false;
        Script({[&] { Click("ToolButton8"); },  // the repeat
                [&] {
                    halted = session.run.Paused;
                    command == std::string("F5") ? Trigger("ExecutareProgram1") : Click("ToolButton1");
                }});
        Click("ToolButton8");
        EXPECT_TRUE(halted) << command;
        EXPECT_EQ(boxes.Texts(), QStringList{"Program finished."}) << command;
        EXPECT_EQ(At(), end) << command;
        EXPECT_FALSE(session.run.Paused) << command;
    }

    Trigger("FereastraNoua1");
    boxes.Clear();
    int pauses = 0;
    form->UsePauseClock([&](int) {
        if (++pauses == 1) Trigger("ExecutareProgram1");  // while the first run goes on
    });
    Type(kLoop);
    Click("ToolButton1");
    EXPECT_EQ(boxes.Texts(), (QStringList{"Program finished.", "Program finished."})) << "a second run, then the first";
}

// The hints of the run buttons name their keys, after the language's words.
TEST_F(FollowRunTest, TheRunButtonsHintsNameTheirKeys) {
    const std::pair<const char*, const char*> hints[] = {{"ToolButton1", "Run (F5)"},
                                                         {"ToolButton3", "Stop (Shift+F5)"},
                                                         {"ToolButton7", "Pause / Continue (F6)"},
                                                         {"ToolButton8", "One step (F7)"}};
    for (const auto& [name, hint] : hints) {
        auto* button = Control<QToolButton>(*form, name);
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromLatin1(hint)) << name;
        QToolTip::hideText();
    }
    EXPECT_EQ(Control<QToolButton>(*form, "ToolButton1")->toolTip(), QStringLiteral("Run")) << "the language's own text";
}

TEST_F(FollowRunTest, TheNewControlsSpeakTheLanguageOrElseEnglish) {
    // The test's English file has none of the new keys: the built-in English texts stand in.
    EXPECT_EQ(Control<QToolButton>(*form, "ToolButton7")->toolTip(), QStringLiteral("Pause / Continue"));
    EXPECT_EQ(Control<QToolButton>(*form, "ToolButton8")->toolTip(), QStringLiteral("One step"));
    EXPECT_EQ(MenuItem(*form, "PasCuPas1")->text(), QStringLiteral("One step"));
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"),
                      WithEveryKey("[General]\r\nName=Romana\r\n[Data]\r\nPauseRun=Pauza / Continuare\r\nOneStep=Pas cu pas\r\n"));
    LanguageItems(*form)[1]->trigger();
    EXPECT_EQ(Control<QToolButton>(*form, "ToolButton7")->toolTip(), QStringLiteral("Pauza / Continuare"));
    EXPECT_EQ(MenuItem(*form, "PauzaContinuare1")->text(), QStringLiteral("Pauza / Continuare"));
    EXPECT_EQ(MenuItem(*form, "PasCuPas1")->text(), QStringLiteral("Pas cu pas"));
    for (const char* name : {"ToolButton7", "ToolButton8"})
        EXPECT_FALSE(Control<QToolButton>(*form, name)->icon().isNull()) << name;
}

}  // namespace
}  // namespace tarvo::testing

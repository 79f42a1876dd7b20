// Tasks in the window: a shipped lesson opened, its target drawn faintly, each run's verdict
// with the difference drawn, the lesson's Previous and Next, the tasks solved remembered, the
// designed window back when the task is closed, predict tasks, and a task's command limit.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "drawing/FieldGeometry.h"
#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

using namespace geometry;

const QStringList kSquare{"[", "STEP", "STEP", "STEP", "ROTATE", "STEP", "STEP", "STEP", "ROTATE",
                          "STEP", "STEP", "STEP", "ROTATE", "STEP", "STEP", "STEP", "ROTATE", "]"};

class TaskWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A copy of the shipped lesson, so that what one test solves is its own.
        ASSERT_TRUE(QDir().mkpath(lesson()));
        const QDir shipped(QStringLiteral(TARVO_SOURCE_DIR "/lessons/English"));
        for (const QString& name : shipped.entryList({QStringLiteral("*.tvt")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), lesson() + name));
        ASSERT_EQ(QDir(lesson()).entryList({QStringLiteral("*.tvt")}).size(), 14);
    }

    QString lesson() const { return dir.path() + QStringLiteral("/lesson/"); }
    void OpenTask(const char* name) { form->OpenProgramFile(lesson() + QString::fromLatin1(name)); }
    QString Shown(const char* label) const {
        const QLabel* shown = Control<QLabel>(*form, label);
        return shown->isVisibleTo(form.get()) ? shown->text() : QString();
    }
    // A pixel of the field as shown, in bitmap pixels (the window is at its designed size).
    QRgb At(int x, int y) const { return FieldShown().pixel(x, y); }
    QRgb PlainField(int x, int y) const { return GridDotAt(x, y) && (x % GridSpacing == 0 || y % GridSpacing == 0) ? qRgb(255, 255, 0) : qRgb(192, 192, 192); }
};

TEST_F(TaskWindowTest, OpeningATaskShowsItsTextsStartAndGhostBesideTheDesignedWindow) {
    const int designedWidth = form->centralWidget()->width();
    OpenTask("03-square.tvt");
    EXPECT_EQ(Shown("TaskTitle"), QStringLiteral("A square"));
    EXPECT_EQ(Shown("TaskText"), QStringLiteral("Draw a square of side 3.\nTarvo ends where it started, facing right."));
    EXPECT_EQ(Shown("TaskPlace"), QStringLiteral("Task 3 of 14"));
    EXPECT_TRUE(Control(*form, "TaskPanel")->isVisible());
    EXPECT_GT(form->centralWidget()->width(), designedWidth);
    // The actor stands on the task's start, facing East.
    EXPECT_EQ(session.field.GetWalker().X, 2);
    EXPECT_EQ(session.field.GetWalker().Y, 2);
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG0");
    // The target's lines are drawn faintly beside the grid line, every other line is not.
    EXPECT_NE(At(40, 37), PlainField(40, 37));   // along the top edge (2,2)-(5,2)
    EXPECT_NE(At(91, 60), PlainField(91, 60));   // along the right edge
    EXPECT_EQ(At(130, 37), PlainField(130, 37));  // beyond the square
    // Only the view shows it: the picture saved or compared is the bare field.
    EXPECT_EQ(form->FieldView().Image().pixel(40, 37), PlainField(40, 37));
    // The panel grows with the window, and the target with the field.
    Trigger("Marire1");
    ASSERT_EQ(form->Zoom(), 2);
    EXPECT_EQ(form->centralWidget()->width(), 2 * (designedWidth + 200));
    EXPECT_EQ(Control(*form, "TaskPanel")->geometry().left(), 2 * designedWidth);
    EXPECT_NE(FieldShown().pixel(80, 74), PlainField(40, 37));
}

// The verdict is the run's; the missing lines are dashed and the extra ones solid, so that
// they differ by more than their colours.
TEST_F(TaskWindowTest, EachEndedRunGetsItsVerdictAndTheDifferenceDrawn) {
    OpenTask("03-square.tvt");
    const QRgb ghost = At(40, 71);  // beside the bottom edge, before any run
    Run({"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "]"});  // one line up from the start
    EXPECT_EQ(Shown("TaskVerdict"),
              QStringLiteral("12 lines missing, 1 line too many, the end point is wrong, Tarvo faces the wrong way"));
    EXPECT_EQ(Shown("TaskCounts"), QStringLiteral("6 lines, 4 commands"));
    // The bottom edge is missing: a dashed band, painted and left plain in turn.
    int painted = 0, plain = 0;
    QRgb missing = 0;
    for (int x = 37; x < 54; ++x) {
        if (At(x, 71) == ghost) ++plain;
        else ++painted, missing = At(x, 71);
    }
    EXPECT_GT(painted, 0);
    EXPECT_GT(plain, 0);
    // The line drawn up from (2,2) is extra: a solid band on both sides of the pupil's line.
    const QRgb extra = At(35, 27);
    for (int y = 19; y < 36; ++y) {
        EXPECT_EQ(At(35, y), extra) << y;
        EXPECT_EQ(At(37, y), extra) << y;
        EXPECT_EQ(At(36, y), qRgb(0, 0, 0)) << y;  // the pupil's line stays on top
    }
    EXPECT_NE(extra, PlainField(35, 27));
    EXPECT_NE(extra, missing);
    EXPECT_NE(extra, ghost);
    // An edit takes the difference away; the target stays.
    Editor()->insertPlainText(QStringLiteral(" "));
    EXPECT_EQ(At(40, 71), ghost);
    EXPECT_EQ(At(35, 27), PlainField(35, 27));
    // The next run starts again from the task's start, and a right one is solved.
    Run(kSquare);
    EXPECT_EQ(Shown("TaskVerdict"), QStringLiteral("Solved!"));
    EXPECT_EQ(At(35, 27), PlainField(35, 27));
    EXPECT_EQ(session.field.GetWalker().X, 2);
}

TEST_F(TaskWindowTest, TheLineLimitAndAStoppedRunAreSaidAsTheyAre) {
    OpenTask("05-long-line.tvt");
    QStringList twelve{"["};
    for (int i = 0; i < 12; ++i) twelve << QStringLiteral("STEP");
    Run(twelve << QStringLiteral("]"));
    EXPECT_EQ(Shown("TaskVerdict"), QStringLiteral("The drawing is right, your program has 14 lines; this task asks for at most 5"));
    // A run the pupil stops says nothing.
    Type({"[", "STEP", "]"});
    QTimer::singleShot(0, form.get(), [this] { Trigger("StopareExecutie1"); });
    session.run.Speed = 1;
    Click("ToolButton1");
    EXPECT_EQ(Shown("TaskVerdict"), QString());
}

TEST_F(TaskWindowTest, NextAndPreviousWalkTheLessonAndSolvedTasksStayTicked) {
    OpenTask("03-square.tvt");
    EXPECT_EQ(Shown("TaskSolvedMark"), QString());
    Run(kSquare);
    EXPECT_EQ(Shown("TaskSolvedMark"), QString(QChar(0x2713)) + QStringLiteral(" solved"));
    Control<QPushButton>(*form, "TaskNext")->click();
    EXPECT_EQ(Shown("TaskPlace"), QStringLiteral("Task 4 of 14"));
    EXPECT_EQ(Shown("TaskTitle"), QStringLiteral("Jumps"));
    EXPECT_EQ(Shown("TaskSolvedMark"), QString());
    Control<QPushButton>(*form, "TaskPrevious")->click();
    Control<QPushButton>(*form, "TaskPrevious")->click();
    EXPECT_EQ(Shown("TaskPlace"), QStringLiteral("Task 2 of 14"));
    OpenTask("01-line.tvt");
    EXPECT_FALSE(Control<QPushButton>(*form, "TaskPrevious")->isEnabled());
    OpenTask("14-spiral.tvt");
    EXPECT_FALSE(Control<QPushButton>(*form, "TaskNext")->isEnabled());

    // A new window of the same user remembers what was solved.
    MainWindow again(session, TestWindowContext(appFolder));
    again.ApplyLanguage(0);
    again.show();
    again.OpenProgramFile(lesson() + QStringLiteral("03-square.tvt"));
    EXPECT_EQ(Control<QLabel>(again, "TaskSolvedMark")->text(), QString(QChar(0x2713)) + QStringLiteral(" solved"));
    again.OpenProgramFile(lesson() + QStringLiteral("02-corner.tvt"));
    EXPECT_FALSE(Control<QLabel>(again, "TaskSolvedMark")->isVisibleTo(&again));
}

TEST_F(TaskWindowTest, ALessonFileGivesTheOrder) {
    QFile order(lesson() + QStringLiteral("lesson.ini"));
    ASSERT_TRUE(order.open(QIODevice::WriteOnly));
    order.write("[Lesson]\r\nTask1=14-spiral.tvt\r\nTask2=gone.tvt\r\nTask3=03-square.tvt\r\n");
    order.close();
    OpenTask("03-square.tvt");
    EXPECT_EQ(Shown("TaskPlace"), QStringLiteral("Task 2 of 14"));
    OpenTask("01-line.tvt");  // the files it does not name follow by name
    EXPECT_EQ(Shown("TaskPlace"), QStringLiteral("Task 3 of 14"));
}

TEST_F(TaskWindowTest, ClosingTheTaskGivesBackTheDesignedWindowPixelForPixel) {
    QTest::qWait(50);  // the editor settles its scroll bars once the window is shown
    const QImage designed = form->grab().toImage();
    OpenTask("03-square.tvt");
    ASSERT_NE(form->grab().toImage().size(), designed.size());
    Trigger("InchidereSarcina1");
    // The task's start stays on the field: a new field shows the designed picture.
    Trigger("FereastraNoua1");
    QTest::qWait(2 * QtFieldView::FrameMs);  // the sprite moves with the next frame
    EXPECT_EQ(form->grab().toImage(), designed);
}

TEST_F(TaskWindowTest, ABadTaskFileIsReportedAndChangesNothing) {
    QFile bad(lesson() + QStringLiteral("99-bad.tvt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[Task]\r\nStart=40,2,E\r\n");
    bad.close();
    boxes.Clear();
    OpenTask("99-bad.tvt");
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts().front().contains(QStringLiteral("Start"))) << boxes.Texts().front().toStdString();
    EXPECT_FALSE(Control(*form, "TaskPanel")->isVisible());
}

// The stairs program draws, from (4,4), East, South, East, South, East, South.
class PredictTaskTest : public TaskWindowTest {
protected:
    void SetUp() override {
        TaskWindowTest::SetUp();
        OpenTask("12-predict-stairs.tvt");
    }
    QWidget* Field() const { return Control(*form, "Image1"); }
    // A left click on the field at a bitmap pixel (the window is at its designed size).
    void ClickField(int x, int y) { QTest::mouseClick(Field(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    void Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
        Field()->setFocus(Qt::TabFocusReason);
        for (const auto& [key, modifiers] : keys) QTest::keyClick(Field(), key, modifiers);
    }
    // How many pixels of a line's band (three pixels across, clear of the marks at its ends)
    // differ from the bare field.
    int Painted(int x0, int y0, bool vertical) const {
        const QImage shown = FieldShown();
        int painted = 0;
        for (int along = 5; along <= GridSpacing - 5; ++along)
            for (int across = -1; across <= 1; ++across) {
                const int x = vertical ? x0 + across : x0 + along, y = vertical ? y0 + along : y0 + across;
                painted += shown.pixel(x, y) != PlainField(x, y);
            }
        return painted;
    }
    void Execute() {
        session.run.Speed = 20;
        boxes.Clear();
        Click("ToolButton1");
    }
};

TEST_F(PredictTaskTest, TheProgramIsReadOnlyNoGhostIsShownAndNoRunBeforeAPrediction) {
    const QString program = Editor()->toPlainText();
    EXPECT_TRUE(program.contains(QStringLiteral("REPEAT 3 TIMES")));
    EXPECT_TRUE(Editor()->isReadOnly());
    // Neither a quick button, nor the menu's commands, nor a turn through manual mode write into it.
    Click("SpeedButton1");
    Trigger("Pas1");
    Trigger("Paste1");
    Trigger("Anulare1");
    Click("ToolButton5");
    Click("ToolButton6");
    Editor()->setFocus();
    QTest::keyClicks(Editor(), QStringLiteral("STEP"));
    EXPECT_EQ(Editor()->toPlainText(), program);
    EXPECT_TRUE(Editor()->isReadOnly());
    // The target's lines are not shown.
    EXPECT_EQ(Painted(4 * GridSpacing, 4 * GridSpacing, false), 0);
    EXPECT_EQ(Painted(5 * GridSpacing, 4 * GridSpacing, true), 0);
    // Execute, by the button, the key and step by step, is refused with a word why.
    for (const char* run : {"ToolButton1", "ToolButton8"}) {
        Execute();
        Click(run);
        EXPECT_EQ(Shown("TaskVerdict").left(27), QStringLiteral("Draw your prediction first:")) << run;
        EXPECT_TRUE(session.field.Segments().Empty()) << run;
        EXPECT_TRUE(boxes.Texts().isEmpty()) << run;
    }
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(session.field.Segments().Empty());
    // A task of the other kind gives the editor back.
    OpenTask("03-square.tvt");
    EXPECT_FALSE(Editor()->isReadOnly());
}

TEST_F(PredictTaskTest, ClicksAndKeysDrawTheSameLines) {
    const QImage bare = FieldShown();
    ClickField(4 * GridSpacing + 9, 4 * GridSpacing + 1);  // near the middle of (4,4)-(5,4)
    EXPECT_GT(Painted(4 * GridSpacing, 4 * GridSpacing, false), 6);
    ClickField(4 * GridSpacing + 9, 4 * GridSpacing - 1);  // a second click takes it away
    EXPECT_EQ(FieldShown(), bare);
    // The middle of a cell and a grid point are near no line: nothing happens.
    ClickField(4 * GridSpacing + 9, 4 * GridSpacing + 9);
    ClickField(6 * GridSpacing, 6 * GridSpacing);
    EXPECT_EQ(FieldShown(), bare);

    ClickField(4 * GridSpacing + 9, 4 * GridSpacing);
    ClickField(5 * GridSpacing - 2, 4 * GridSpacing + 8);  // (5,4)-(5,5)
    const QImage clicked = FieldShown();
    ClickField(4 * GridSpacing + 9, 4 * GridSpacing);
    ClickField(5 * GridSpacing, 4 * GridSpacing + 9);
    EXPECT_EQ(FieldShown(), bare);
    // The cursor starts on the task's start; Shift with an arrow draws and moves, an arrow
    // alone moves.
    Keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_NE(FieldShown(), clicked);  // the cursor's mark is at (5,5)
    Keys({{Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}});
    EXPECT_EQ(FieldShown(), clicked);
    // The panel's button clears the prediction.
    Control<QPushButton>(*form, "TaskClearPrediction")->click();
    EXPECT_EQ(FieldShown(), bare);
}

TEST_F(PredictTaskTest, ARightPredictionIsSaidRightAndTicked) {
    Keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_EQ(Shown("TaskSolvedMark"), QString());
    Execute();
    EXPECT_EQ(Shown("TaskVerdict"), QStringLiteral("Your prediction was right!"));
    EXPECT_EQ(Shown("TaskSolvedMark"), QString(QChar(0x2713)) + QStringLiteral(" solved"));
    // The prediction is shown with the drawing: its dots beside the pupil's line.
    EXPECT_EQ(At(4 * GridSpacing + 10, 4 * GridSpacing), qRgb(0, 0, 0));
    EXPECT_NE(At(4 * GridSpacing + 10, 4 * GridSpacing - 1), PlainField(4 * GridSpacing + 10, 4 * GridSpacing - 1));
}

TEST_F(PredictTaskTest, AWrongPredictionIsSaidWhatDiffers) {
    Keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Up, Qt::ShiftModifier}});
    Execute();
    EXPECT_EQ(Shown("TaskVerdict"), QStringLiteral("Your prediction had 1 of 6 lines; 1 line you drew was not drawn"));
    EXPECT_EQ(Shown("TaskSolvedMark"), QString());
    // The wrong line stays shown beside the real drawing.
    EXPECT_GT(Painted(5 * GridSpacing, 3 * GridSpacing, true), 6);
    // A change to the prediction takes the words away.
    ClickField(5 * GridSpacing, 3 * GridSpacing + 9);
    EXPECT_EQ(Shown("TaskVerdict"), QString());
}

TEST_F(TaskWindowTest, ATasksCommandLimitStopsAnEndlessProgram) {
    QFile task(lesson() + QStringLiteral("99-endless.tvt"));
    ASSERT_TRUE(task.open(QIODevice::WriteOnly));
    task.write("[Task]\r\nTitle=Turn\r\nStart=2,2,E\r\nMaxCommands=50\r\n[Target]\r\nPath1=2,2 E\r\n");
    task.close();
    OpenTask("99-endless.tvt");
    // Should the limit fail, the test fails instead of running on.
    QTimer::singleShot(10000, form.get(), [this] { Stop(session); });
    Run({"[", "WHILE NOT EDGE", "ROTATE", "END WHILE", "]"});
    // Counted as the runner counts them: Stop ends the run at its next line, one command later.
    EXPECT_EQ(Shown("TaskVerdict"), QStringLiteral("1 line missing, Tarvo carried out 52 commands; this task allows at most 50"));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

}  // namespace
}  // namespace tarvo::testing

// Tasks in the window: a shipped lesson opened, its target drawn faintly, each run's verdict
// with the difference drawn, the lesson's Previous and Next, the tasks solved remembered, and
// the designed window back when the task is closed.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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

}  // namespace
}  // namespace tarvo::testing

// Execute, Check and Stop through the real window: what the field shows after a run and the
// message each outcome ends with.
#include <QTimer>

#include "tests/desktop/GuiFixture.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo::testing {
namespace {

// Expected pixel colours on the field: black where a line is drawn, silver where nothing is, and
// yellow at the points the checks below name.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kYellow = qRgb(255, 255, 0);

TEST_F(MainWindowTest, ARunDrawsItsLinesAndMovesTheSprite) {
    // STEP, STEP, ROTATE, STEP, JUMP ends at cell (2,2), taken with cells of 18 pixels: the two
    // steps blacken the top row from x 0 to 35, and the step after the turn blackens column 36
    // from y 0 to 17.
    EXPECT_EQ(Run({"[", "STEP", "STEP", "ROTATE", "STEP", "JUMP", "]"}), QStringList{"Program finished."});
    const Walker& walker = session.field.GetWalker();
    EXPECT_EQ(QPoint(walker.X, walker.Y), QPoint(2, 2));
    const QImage shown = FieldShown();
    for (int x = 0; x <= 35; ++x) ASSERT_EQ(shown.pixel(x, 0), kBlack) << x;
    for (int y = 0; y <= 17; ++y) ASSERT_EQ(shown.pixel(36, y), kBlack) << y;
    EXPECT_EQ(shown.pixel(37, 0), kSilver);
    EXPECT_EQ(shown.pixel(36, 18), kYellow);  // the step's end pixel, left for the next step
    EXPECT_EQ(shown.pixel(36, 20), kYellow);  // jumped over: no line
    EXPECT_EQ(shown.pixel(36, 19), kSilver);
    // A band 18 pixels wide, x 307 to 324, stays silver over the first 379 rows: the run draws
    // nothing there.
    for (int y = 0; y < 379; ++y)
        for (int x = 307; x < 325; ++x) ASSERT_EQ(shown.pixel(x, y), kSilver) << x << "," << y;
    // The sprite sits 36 pixels, two cells, right of and below 273,5, less 27 across.
    EXPECT_EQ(Control(*form, "Image2")->pos(), QPoint(273 + 36 - 27, 5 + 36));
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG3");
}

TEST_F(MainWindowTest, EachOutcomeEndsWithItsMessage) {
    struct Case {
        const char* what;
        QStringList program;
        QStringList boxes;
    } cases[] = {
        {"empty block", {"[", "]"}, {"Program finished."}},
        {"empty editor", {""}, {"The program has errors."}},
        {"unbalanced", {"[", "STEP"}, {"The program has errors."}},
        {"bad count", {"[", "REPEAT X TIMES", "STEP", "END REPEAT", "]"}, {"'X' is not a valid integer value"}},
        {"nesting limit", {"PROCEDURE R", "ROTATE", "EXECUTE R", "END PROCEDURE", "[", "EXECUTE R", "]"},
         {"Too many open blocks."}},
    };
    // Each case starts from a new program, so text left by the previous case cannot change its
    // outcome.
    for (const Case& c : cases) {
        Trigger("ProgramNou1");
        EXPECT_EQ(Run(c.program), c.boxes) << c.what;
    }
    // A crash shows its own message, if any; no end-of-run message follows it.
    Trigger("ProgramNou1");
    // Three turns then a step ends in a crash: the run is stopped, and neither the normal end
    // message nor the nesting message may follow.
    const QStringList afterCrash = Run({"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "]"});
    EXPECT_TRUE(session.run.StopRequested);
    EXPECT_FALSE(afterCrash.contains(QStringLiteral("Program finished.")));
    EXPECT_FALSE(afterCrash.contains(QStringLiteral("Too many open blocks.")));
    // Errors come in an error box, the program's own messages in information boxes.
    Run({"[", "REPEAT", "END REPEAT", "]"});
    // The box record holds only the latest run's boxes, which is why one box remains after several
    // runs.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
    Run({"[", "]"});
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Information);
}

// Check, ToolButton2, reports on two programs in turn while the walker stays at x 0 and cell 0,0
// stays unmarked.
TEST_F(MainWindowTest, CheckSaysWhetherTheProgramMayRunAndMovesNothing) {
    Type({"[", "STEP", "]"});
    Click("ToolButton2");
    Type({"[", "STEP"});
    Click("ToolButton2");
    EXPECT_EQ(boxes.Texts(), (QStringList{"The program is correct.", "The program has errors."}));
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_FALSE(session.field.Marked(0, 0));
}

TEST_F(MainWindowTest, StopEndsARunAfterTheCommandInProgress) {
    Type({"[", "REPEAT 100", "JUMP", "ROTATE", "END REPEAT", "]"});
    // With the timer at 100 ms, several commands have run before the walker is sampled and Stop is
    // clicked.
    session.run.Speed = 18;  // 30 ms after each command
    Walker atStop;
    QTimer::singleShot(100, form.get(), [&] {
        atStop = session.field.GetWalker();
        Click("ToolButton3");
    });
    Click("ToolButton1");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_TRUE(session.run.StopRequested);
    const Walker& walker = session.field.GetWalker();
    // The walker's place and heading after Execute returns must equal the sample taken just before
    // Stop, so no command starts after Stop; no box is shown and the nesting depth is back to 0.
    EXPECT_EQ(walker.X, atStop.X);
    EXPECT_EQ(walker.Y, atStop.Y);
    EXPECT_EQ(walker.Heading, atStop.Heading);
    EXPECT_EQ(session.run.NestingDepth, 0);
}

TEST_F(MainWindowTest, StopBeforeExecuteDoesNotReachTheNextRun) {
    // A Stop with no run under way must not stop the next run, which still makes its one jump.
    Click("ToolButton3");
    EXPECT_EQ(Run({"[", "JUMP", "]"}), QStringList{"Program finished."});
    EXPECT_EQ(session.field.GetWalker().X, 1);
}

TEST_F(MainWindowTest, AnExecuteDuringARunRunsInsideIt) {
    Type({"[", "JUMP", "JUMP", "]"});
    session.run.Speed = 16;  // 60 ms pauses: room for the second click in the first pause
    // The second Execute comes 20 ms in, during the first 60 ms pause; both runs end with their
    // own message, and four jumps in all leave x at 4.
    QTimer::singleShot(20, form.get(), [&] { Click("ToolButton1"); });
    Click("ToolButton1");
    EXPECT_EQ(boxes.Texts(), (QStringList{"Program finished.", "Program finished."}));
    EXPECT_EQ(session.field.GetWalker().X, 4);
    EXPECT_EQ(session.run.NestingDepth, 0);
}

TEST_F(MainWindowTest, ManualModeStillExecutesTheProgramShownInTheEditor) {
    Type({"[", "STEP", "]"});
    // ToolButton5 switches to manual mode.
    Click("ToolButton5");
    Click("ToolButton1");
    EXPECT_EQ(boxes.Texts(), QStringList{"Program finished."});
    EXPECT_EQ(session.field.GetWalker().X, 1);
}

TEST_F(MainWindowTest, TheHostLetsEventsRunWhileItWaits) {
    DesktopHost host(*Editor(), Latin1());
    bool posted = false;
    QTimer::singleShot(0, form.get(), [&] { posted = true; });
    // Yield(0) still handles events already posted; Yield(60) lets a 5 ms timer fire during its
    // wait.
    host.Yield(0);
    EXPECT_TRUE(posted);
    bool duringPause = false;
    QTimer::singleShot(5, form.get(), [&] { duringPause = true; });
    host.Yield(60);
    EXPECT_TRUE(duringPause);

    // Procedure bodies are looked up in the editor as it is now.
    Type({"[", "STEP", "]"});
    // Lines are counted from 0, and retyping the editor changes the revision, so a body looked up
    // again sees the new text.
    const auto revision = host.EditorRevision();
    ASSERT_EQ(host.EditorLineCount(), 3);
    EXPECT_EQ(host.EditorLine(1), "STEP");
    Type({"[", "JUMP", "]"});
    EXPECT_NE(host.EditorRevision(), revision);
    EXPECT_EQ(host.EditorLine(1), "JUMP");
}

}  // namespace
}  // namespace tarvo::testing

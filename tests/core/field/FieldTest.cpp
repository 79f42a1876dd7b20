/*
 * Tests the field model: where the walker stands and faces, the points its moves mark, the edge
 * and line-ahead checks, crashes on moves off the field, and the calls it makes on an attached
 * view. Each test's fixture resets its field first. The field is built on the fixture's RunState,
 * so the stop and abort flags a crash sets are read straight from run.
 */
#include <gtest/gtest.h>

#include "core/field/Field.h"

namespace tarvo {
namespace {

// Writes down every call the model makes on its picture, in order.
class RecordingView : public FieldView {
public:
    void ClearFieldImage() override { calls.push_back("clear"); }
    // A line is recorded as "line x0,y0-x1,y1", the form the expected list in TellsTheViewInOrder
    // compares against.
    void DrawStepLine(int x0, int y0, int x1, int y1) override {
        calls.push_back("line " + std::to_string(x0) + "," + std::to_string(y0) + "-" + std::to_string(x1) + "," +
                        std::to_string(y1));
    }
    void ShowSpritePicture(const std::string& name) override { calls.push_back("show " + name); }
    void PlaceSprite(int x, int y, int heading) override {
        calls.push_back("place " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(heading));
    }
    void RepaintSprite() override { calls.push_back("repaint sprite"); }
    void RepaintField() override { calls.push_back("repaint field"); }
    std::vector<std::string> calls;
};

class RecordingCrash : public CrashScene {
public:
    explicit RecordingCrash(RunState& run) : run_(run) {}
    // Besides counting, this notes whether either flag was already set when the scene came up; the
    // refused-step test expects it was not.
    void ShowCrash() override {
        ++shown;
        flagsWhileShown = run_.StopRequested || run_.Aborted;
    }
    int shown = 0;
    bool flagsWhileShown = false;

private:
    RunState& run_;
};

// Walks the whole FieldColumns by FieldRows grid; each marked point adds one.
int MarkCount(const Field& f) {
    int n = 0;
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 0; y < FieldRows; ++y) n += f.Marked(x, y);
    return n;
}

struct FieldTest : ::testing::Test {
    // Every test starts from a reset field. TellsTheViewInOrder still resets again, after it
    // attaches its view, so that the reset's calls are recorded.
    FieldTest() { field.ResetField(); }
    RunState run;
    Field field{run};
};

// From the home point, column 0, row 0 facing East, there is no edge and no marked point ahead.
TEST_F(FieldTest, ResetPutsTheWalkerHomeOnAnEmptyField) {
    field.PlaceWalker(5, 6, South);
    field.StepForward();
    field.ResetField();
    EXPECT_EQ(field.GetWalker().X, 0);
    EXPECT_EQ(field.GetWalker().Y, 0);
    EXPECT_EQ(field.GetWalker().Heading, East);
    EXPECT_EQ(MarkCount(field), 0);
    EXPECT_FALSE(field.AtEdge());
    EXPECT_FALSE(field.LineAhead());
}

// From East, the clockwise order is South, West, North, East, with rows numbered downward. Four
// turns bring the walker back to where it started.
TEST_F(FieldTest, RotationTurnsClockwiseOnScreen) {
    const std::uint8_t expected[] = {South, West, North, East};
    for (std::uint8_t heading : expected) {
        field.TurnClockwise();
        EXPECT_EQ(field.GetWalker().Heading, heading);
    }
}

// A step marks its start and its end. After a reset, the jump moves one column and marks nothing,
// not even the point it left.
TEST_F(FieldTest, StepMarksBothEndsJumpMarksNothing) {
    field.StepForward();
    EXPECT_EQ(field.GetWalker().X, 1);
    EXPECT_TRUE(field.Marked(0, 0));
    EXPECT_TRUE(field.Marked(1, 0));
    EXPECT_EQ(MarkCount(field), 2);

    field.ResetField();
    field.JumpForward();
    EXPECT_EQ(field.GetWalker().X, 1);
    EXPECT_EQ(MarkCount(field), 0);
}

// Three turns from East face North on row 0, so the step leaves the field. The walker stays at
// 0,0, its own point is marked, and the crash counts once.
TEST_F(FieldTest, RefusedStepCrashesOnceAndMarksThePointStoodOn) {
    RecordingCrash crash(run);
    field.AttachCrashScene(&crash);
    for (int i = 0; i < 3; ++i) field.TurnClockwise();
    field.StepForward();
    EXPECT_EQ(crash.shown, 1);
    EXPECT_FALSE(crash.flagsWhileShown) << "the flags are set after the scene";
    EXPECT_EQ(field.GetWalker().X, 0);
    EXPECT_EQ(field.GetWalker().Y, 0);
    EXPECT_EQ(field.GetWalker().Heading, North);
    EXPECT_TRUE(field.Marked(0, 0));
    EXPECT_TRUE(run.StopRequested);
    EXPECT_TRUE(run.Aborted);
    EXPECT_EQ(field.CrashCount(), 1u);
}

// Column 17 is the last column, so facing East there is both an edge and a line ahead. The later
// jump off the field makes the second crash.
TEST_F(FieldTest, CrashWithNothingAttachedStillSetsBothFlags) {
    field.PlaceWalker(17, 5, East);
    EXPECT_TRUE(field.AtEdge());
    EXPECT_TRUE(field.LineAhead());
    field.StepForward();
    EXPECT_EQ(field.GetWalker().X, 17);
    EXPECT_TRUE(field.Marked(17, 5));
    EXPECT_TRUE(run.StopRequested && run.Aborted);
    field.JumpForward();
    EXPECT_EQ(field.CrashCount(), 2u) << "every further move off the field crashes again";
}

// Each case stands on a border facing outward: column 0 facing West, row 0 facing North, and row
// 21, the last row, facing South.
TEST_F(FieldTest, BorderCountsAsALine) {
    struct {
        int x, y, heading;
    } edges[] = {{0, 7, West}, {7, 0, North}, {7, 21, South}};
    for (const auto& e : edges) {
        field.PlaceWalker(e.x, e.y, e.heading);
        EXPECT_TRUE(field.AtEdge());
        EXPECT_TRUE(field.LineAhead());
    }
}

// Two steps reach 2,0. A turn South and a jump land on 2,1 with no line drawn, and two more turns
// face North toward the marked 2,0. In the second half the walker stands on 1,0 facing West toward
// the marked 0,0.
TEST_F(FieldTest, LineAheadSeesMarkedPointsNotSegments) {
    field.StepForward();
    field.StepForward();
    field.TurnClockwise();
    field.JumpForward();
    field.TurnClockwise();
    field.TurnClockwise();
    EXPECT_EQ(field.GetWalker().Heading, North);
    EXPECT_TRUE(field.LineAhead()) << "(2,0) is marked although no line joins it to (2,1)";

    field.ResetField();
    field.StepForward();
    field.TurnClockwise();
    field.TurnClockwise();
    EXPECT_TRUE(field.LineAhead()) << "looking back along its own line";
}

// A requested stop does not hold back a move made straight on the field.
TEST_F(FieldTest, MovesActEvenWhileAStopIsRequested) {
    run.StopRequested = true;
    field.StepForward();
    EXPECT_EQ(field.GetWalker().X, 1);
}

// The expected list pins the exact order. The step draws its line before placing the sprite and
// repaints both sprite and field; the jump only places and repaints the sprite. The refused step
// still reports a line from 2,0 to itself, then both repaints.
TEST_F(FieldTest, TellsTheViewInOrder) {
    RecordingView view;
    field.AttachView(&view);
    field.ResetField();
    field.StepForward();
    field.JumpForward();
    field.TurnClockwise();
    field.PlaceWalker(2, 0, North);
    field.StepForward();  // refused
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "show IMG0", "place 0,0,0", "clear",                                     // reset
                              "line 0,0-1,0", "place 1,0,0", "repaint sprite", "repaint field",        // step
                              "place 2,0,0", "repaint sprite",                                         // jump
                              "show IMG3", "repaint sprite", "place 2,0,3",                            // rotate
                              "show IMG1", "line 2,0-2,0", "place 2,0,1", "repaint sprite", "repaint field"}));
}

}  // namespace
}  // namespace tarvo

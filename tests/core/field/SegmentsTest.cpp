/*
 * Tests the record of drawn unit lines. It covers SegmentSet's checks, toggling and difference,
 * then the lines a Field records while programs run or while its moves are called directly. A
 * Segment is a start point plus a direction, so a line walked from either end is stored once.
 */
#include <gtest/gtest.h>

#include "core/field/Field.h"
#include "core/language/RunControl.h"
#include "tests/core/RowName.h"
#include "tests/core/language/TestVocabulary.h"

namespace tarvo {
namespace {

// H(x,y) is the line from x,y to x+1,y, and V(x,y) the line from x,y to x,y+1. The trail check in
// the parameterised test reads segments the same way.
Segment H(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), false}; }
Segment V(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), true}; }

// Only points one apart on the 18 by 22 grid are taken. Adding the same line walked back still
// returns true, but List then holds a single H(0,0). List's order here is not the order of adding.
TEST(SegmentSetTest, TakesOnlyNeighboursOnTheFieldWhicheverWayTheyAreGiven) {
    SegmentSet s;
    EXPECT_TRUE(s.Add(1, 0, 0, 0));
    EXPECT_TRUE(s.Add(0, 0, 1, 0));  // the same line walked back
    EXPECT_TRUE(s.Add(17, 21, 17, 20));
    EXPECT_TRUE(s.Add(16, 21, 17, 21));
    EXPECT_FALSE(s.Add(0, 0, 0, 0));
    EXPECT_FALSE(s.Add(0, 0, 1, 1));
    EXPECT_FALSE(s.Add(0, 0, 2, 0));
    EXPECT_FALSE(s.Add(17, 0, 18, 0));
    EXPECT_FALSE(s.Add(0, 21, 0, 22));
    EXPECT_FALSE(s.Add(-1, 0, 0, 0));
    EXPECT_EQ(s.List(), (std::vector<Segment>{H(0, 0), H(16, 21), V(17, 20)}));
    EXPECT_FALSE(s.Has(V(17, 21)));  // would reach below the field
    EXPECT_FALSE(s.Has(H(17, 0)));
}

// Toggle returns whether the line is present afterwards: true when it adds, false when it removes.
// A line reaching off the field returns false and is never stored.
TEST(SegmentSetTest, ToggleAddsAndRemovesOnlyLinesOnTheField) {
    SegmentSet s;
    EXPECT_TRUE(s.Toggle(V(4, 20)));
    EXPECT_TRUE(s.Has(V(4, 20)));
    EXPECT_FALSE(s.Toggle(V(4, 20)));
    EXPECT_TRUE(s.Empty());
    EXPECT_FALSE(s.Toggle(V(4, 21)));  // would reach below the field
    EXPECT_FALSE(s.Toggle(H(17, 3)));
    EXPECT_TRUE(s.Empty());
}

// Without gives a new set of the receiver's lines that the argument lacks, so a set without itself
// is empty.
TEST(SegmentSetTest, WithoutKeepsWhatTheOtherLacks) {
    SegmentSet a, b;
    a.Add(H(0, 0));
    a.Add(V(3, 4));
    b.Add(V(3, 4));
    b.Add(H(5, 5));
    EXPECT_EQ(a.Without(b).List(), std::vector<Segment>{H(0, 0)});
    EXPECT_EQ(b.Without(a).List(), std::vector<Segment>{H(5, 5)});
    EXPECT_TRUE(a.Without(a).Empty());
}

// A program's lines, its end point, and the lines it leaves drawn.
struct SegmentRow {
    const char* name;
    std::vector<std::string> program;
    std::vector<Segment> drawn;
};
void PrintTo(const SegmentRow& row, std::ostream* os) { *os << row.name; }

class SegmentRecordTest : public ::testing::TestWithParam<SegmentRow> {};

// Each program runs with the example keywords, through a host built from the same lines. The
// recorded lines must equal the row's list exactly.
TEST_P(SegmentRecordTest, RecordsTheLinesStepsDrewBesideAnUnchangedTrail) {
    Session session;
    session.vocabulary.SetKeywordTexts(ExampleKeywords());
    const std::vector<std::string>& lines = GetParam().program;
    FixedLinesHost host(lines);
    Execute(session, host, lines);
    const Field& f = session.field;
    EXPECT_EQ(f.Segments().List(), GetParam().drawn);
    // The trail marks the ends of every recorded line, and the segments mark no point that the
    // trail does not (a crash marks the point it happened on, with no line).
    for (const Segment& s : f.Segments().List()) {
        EXPECT_TRUE(f.Marked(s.x, s.y));
        EXPECT_TRUE(f.Marked(s.x + !s.vertical, s.y + s.vertical));
    }
}

// In ACrashAtTheRightEdge, seventeen steps reach column 17 and draw H(0,0) to H(16,0), and the
// next step crashes. In SkippedStepsDrawNone, the steps between the two "*" lines neither draw nor
// move, since V(1,0) starts at column 1. In the four-pass repeat, only the second and fourth
// passes draw.
INSTANTIATE_TEST_SUITE_P(
    Programs, SegmentRecordTest,
    ::testing::Values(
        SegmentRow{"Steps", {"[", "STEP", "STEP", "]"}, {H(0, 0), H(1, 0)}},
        SegmentRow{"AJumpDrawsNone", {"[", "STEP", "JUMP", "STEP", "]"}, {H(0, 0), H(2, 0)}},
        SegmentRow{"ThereAndBackIsOneLine", {"[", "STEP", "ROTATE", "ROTATE", "STEP", "]"}, {H(0, 0)}},
        SegmentRow{"ACrashDrawsNone",
                   {"[", "STEP", "ROTATE", "ROTATE", "ROTATE", "STEP", "STEP", "]"},
                   {H(0, 0)}},
        SegmentRow{"ACrashAtTheRightEdge", {"[", "REPEAT 20 TIMES", "STEP", "END REPEAT", "]"},
                   {H(0, 0), H(1, 0), H(2, 0), H(3, 0), H(4, 0), H(5, 0), H(6, 0), H(7, 0), H(8, 0), H(9, 0),
                    H(10, 0), H(11, 0), H(12, 0), H(13, 0), H(14, 0), H(15, 0), H(16, 0)}},
        SegmentRow{"SkippedStepsDrawNone", {"[", "STEP", "*", "STEP", "STEP", "*", "ROTATE", "STEP", "]"},
                   {H(0, 0), V(1, 0)}},
        SegmentRow{"AToggleInARepeatFlipsEveryPass", {"[", "REPEAT 4 TIMES", "*", "STEP", "END REPEAT", "*", "]"},
                   {H(0, 0), H(1, 0)}},
        SegmentRow{"ASquare", {"[", "ROTATE", "REPEAT 4 TIMES", "STEP", "ROTATE", "ROTATE", "ROTATE", "END REPEAT", "]"},
                   {H(0, 0), H(0, 1), V(0, 0), V(1, 0)}}),
    tarvo::testing::RowName());

// PlaceWalker moves without drawing and keeps the record. So the southward step from 5,5 adds
// V(5,5) beside H(0,0), and only the reset empties the set.
TEST(SegmentRecordTest, AResetClearsTheLinesAndPlacingTheWalkerKeepsThem) {
    RunState run;
    Field f(run);
    f.StepForward();
    f.PlaceWalker(5, 5, South);
    f.StepForward();
    EXPECT_EQ(f.Segments().List(), (std::vector<Segment>{H(0, 0), V(5, 5)}));
    f.ResetField();
    EXPECT_TRUE(f.Segments().Empty());
}

// Stepping East from column 17 marks the point and aborts the run, but records no segment.
TEST(SegmentRecordTest, ARefusedStepKeepsItsMarkButDrawsNoLine) {
    RunState run;
    Field f(run);
    f.PlaceWalker(17, 5, East);
    f.StepForward();
    EXPECT_TRUE(f.Marked(17, 5));
    EXPECT_TRUE(f.Segments().Empty());
    EXPECT_TRUE(run.Aborted);
}

}  // namespace
}  // namespace tarvo

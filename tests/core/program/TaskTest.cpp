/*
 * Tests task files and the judging built on them. These files contain the text format read by
 * ReadTaskText and written by WriteTaskText, paths for a target from TargetPaths, and the first
 * problem reported for a bad file. They also cover the program-line count, CheckTask's verdict for
 * an attempt, and the words for verdicts and predictions taken from a language's texts. H and V
 * build horizontal and vertical segments at a grid point. Sets of them stand for both a drawing
 * and a target. Each table row prints by its name through its PrintTo.
 */
#include <gtest/gtest.h>

#include "core/localisation/Language.h"
#include "core/program/Task.h"
#include "core/program/TaskCheck.h"
#include "tests/core/RowName.h"

namespace tarvo {
namespace {

// H(x,y) is the line from (x,y) to (x+1,y) and V(x,y) the line from (x,y) to (x,y+1); for example,
// E2 from 3,4 gives H(3,4) and H(4,4).
Segment H(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), false}; }
Segment V(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), true}; }

// Holds CR LF ends, a ; comment, an empty Text2, a lower-case heading in End, and a program line
// led by "|".
const char* const kSquareTask =
    "; a square\r\n"
    "[Task]\r\n"
    "Language=English.lng\r\n"
    "Kind=draw\r\n"
    "Title=A square\r\n"
    "Text1=Draw a square of side 2.\r\n"
    "Text2=\r\n"
    "Text3=Use a loop.\r\n"
    "Start=3,4,S\r\n"
    "End=3,4,e\r\n"
    "MaxLines=8\r\n"
    "MaxCommands=40\r\n"
    "[Target]\r\n"
    "Path1=3,4 E2 S2 W N1 7,7 N\r\n"
    "Path2=3,6 N2 E\r\n"
    "[Program]\r\n"
    "Line1=[\r\n"
    "Line2=|   STEP\r\n"
    "Line3=]\r\n";

TEST(TaskFileTest, ReadsEveryPart) {
    const TaskReading r = ReadTaskText(kSquareTask);
    // If reading fails, the first problem is shown with the failure.
    ASSERT_TRUE(r.task) << (r.problems.empty() ? "" : r.problems.front());
    const Task& t = *r.task;
    EXPECT_EQ(t.language, "English.lng");
    EXPECT_EQ(t.kind, TaskKind::Draw);
    EXPECT_EQ(t.title, "A square");
    EXPECT_EQ(t.text, (std::vector<std::string>{"Draw a square of side 2.", "", "Use a loop."}));
    EXPECT_EQ(int(t.start.X), 3);
    EXPECT_EQ(int(t.start.Y), 4);
    EXPECT_EQ(int(t.start.Heading), South);
    ASSERT_TRUE(t.end);
    EXPECT_EQ(t.end->x, 3);
    EXPECT_EQ(t.end->heading, std::optional<int>(East));
    EXPECT_EQ(t.maxLines, std::optional<int>(8));
    EXPECT_EQ(t.maxCommands, std::optional<std::uint64_t>(40));
    // The second path draws the top left line again: a line given twice is one line.
    EXPECT_EQ(t.target.List(), (std::vector<Segment>{H(3, 4), H(4, 4), H(4, 6), V(3, 4), V(5, 4), V(3, 5), V(4, 5), V(5, 5), V(7, 6)}));
    // The "|" before "   STEP" is dropped and the blanks after it are kept, while "[" without a
    // bar is read as is.
    EXPECT_EQ(t.program, (std::vector<std::string>{"[", "   STEP", "]"}));
}

TEST(TaskFileTest, WritesWhatReadsBackTheSame) {
    Task t = *ReadTaskText(kSquareTask).task;
    // A program line that itself starts with "|", and a text line starting with a tab, must both
    // survive writing and reading back unchanged.
    t.program.push_back("|bar");
    t.text.push_back("\tindented");
    const TaskReading again = ReadTaskText(WriteTaskText(t));
    ASSERT_TRUE(again.task) << again.problems.front();
    const Task& u = *again.task;
    EXPECT_EQ(u.language, t.language);
    EXPECT_EQ(u.title, t.title);
    EXPECT_EQ(u.text, t.text);
    EXPECT_EQ(u.target, t.target);
    EXPECT_EQ(u.end->heading, t.end->heading);
    EXPECT_EQ(u.maxCommands, t.maxCommands);
    EXPECT_EQ(u.program, t.program);
    EXPECT_EQ(int(u.start.Heading), int(t.start.Heading));
}

TEST(TaskFileTest, WritesATargetAsFewPaths) {
    SegmentSet square;
    for (int i = 0; i < 3; ++i) {
        square.Add(H(i, 0));
        square.Add(H(i, 3));
        square.Add(V(0, i));
        square.Add(V(3, i));
    }
    // The 3 by 3 square's twelve lines join into one closed path; the cross needs two paths, and
    // an empty set needs none.
    EXPECT_EQ(TargetPaths(square), std::vector<std::string>{"0,0 E3 S3 W3 N3"});
    SegmentSet cross;
    cross.Add(H(4, 5));
    cross.Add(H(5, 5));
    cross.Add(V(5, 4));
    cross.Add(V(5, 5));
    EXPECT_EQ(TargetPaths(cross), (std::vector<std::string>{"5,4 S2", "4,5 E2"}));
    EXPECT_TRUE(TargetPaths(SegmentSet()).empty());
}

struct BadFile {
    const char* name;
    std::string text;
    std::string problem;  // the first one
};
void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

class BadTaskFileTest : public ::testing::TestWithParam<BadFile> {};

// Only the first problem is compared, and a bad file must give no task at all.
TEST_P(BadTaskFileTest, NamesTheLineAndTheKey) {
    const TaskReading r = ReadTaskText(GetParam().text);
    EXPECT_FALSE(r.task);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems.front(), GetParam().problem);
}

const std::string kHead = "[Task]\nTitle=t\n";

// The expected texts show X 0..17 and Y 0..21. Key names are compared without case ("end" repeats
// "End"). In PathOffTheField, the third line of E3 from 15,0 would start at 17,0 and end past the
// edge, and that starting point is named.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTaskFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "no [Task] section: this is no task file"},
        BadFile{"NotAnIniFile", "\x89PNG\r\n\x1a\n", "line 1: neither a [section], a key=value nor a ; comment"},
        BadFile{"NoTitle", "[Task]\nEnd=1,1\n", "[Task] has no Title"},
        BadFile{"NothingAsked", kHead, "the task asks for nothing: give [Target] paths, an End, or both"},
        BadFile{"PredictWithoutProgram", kHead + "Kind=predict\nEnd=1,1\n",
                "a predict task needs its program: [Program] with Line1, Line2, ..."},
        BadFile{"StartOffTheField", kHead + "Start=18,0,E\nEnd=1,1\n",
                "line 3, Start: wants X,Y,H with X 0..17, Y 0..21 and H one of E, N, W, S; got '18,0,E'"},
        BadFile{"StartWithoutHeading", kHead + "Start=1,2\n",
                "line 3, Start: wants X,Y,H with X 0..17, Y 0..21 and H one of E, N, W, S; got '1,2'"},
        BadFile{"EndWithBadHeading", kHead + "End=1,2,Q\n",
                "line 3, End: wants X,Y or X,Y,H with X 0..17, Y 0..21 and H one of E, N, W, S; got '1,2,Q'"},
        BadFile{"UnknownKind", kHead + "Kind=paint\nEnd=1,1\n", "line 3, Kind: wants draw or predict, got 'paint'"},
        BadFile{"ZeroLines", kHead + "End=1,1\nMaxLines=0\n",
                "line 4, MaxLines: wants a whole number from 1 to 100000, got '0'"},
        BadFile{"NegativeCommands", kHead + "End=1,1\nMaxCommands=-5\n",
                "line 4, MaxCommands: wants a whole number from 1 to 1000000000, got '-5'"},
        BadFile{"MisspeltKey", kHead + "MaxLine=6\nEnd=1,1\n",
                "line 3, MaxLine: no key of [Task]; its keys are Language, Kind, Title, Text1 to Text1000, Start, End, "
                "MaxLines and MaxCommands"},
        BadFile{"KeyGivenTwice", kHead + "End=1,1\nend=2,2\n", "line 4, end: given twice (first on line 3)"},
        BadFile{"UnknownSection", kHead + "End=1,1\n[Drawing]\nPath1=0,0 E\n",
                "line 4: a task file has no section [Drawing]; its sections are [Task], [Target] and [Program]"},
        BadFile{"KeyBeforeSection", "Title=x\n" + kHead, "line 1, Title: a key before the first [section]"},
        BadFile{"PathOffTheField", kHead + "[Target]\nPath1=15,0 E3\n", "line 4, Path1: 'E3' from 17,0 leaves the field"},
        BadFile{"PathWithoutPoint", kHead + "[Target]\nPath1=E3\n", "line 4, Path1: a path begins with its first point X,Y"},
        BadFile{"PathWithBadMove", kHead + "[Target]\nPath1=0,0 X3\n",
                "line 4, Path1: 'X3' is neither a point X,Y nor a move such as E3 (E, N, W or S and how many lines)"},
        BadFile{"PathWithBadPoint", kHead + "[Target]\nPath2=0,22 E\n",
                "line 4, Path2: '0,22' is no point X,Y with X 0..17 and Y 0..21"},
        BadFile{"EmptyPath", kHead + "[Target]\nPath1=\n", "line 4, Path1: an empty path"},
        BadFile{"ProgramKeyNotALine", kHead + "End=1,1\n[Program]\nLine0=[\n",
                "line 5, Line0: no key of [Program]; its keys are Line1 to Line1000"}),
    tarvo::testing::RowName());

TEST(TaskFileTest, AFileTooLargeOrMissingIsRefusedWithItsName) {
    // A file that cannot be read gives one problem naming its path.
    EXPECT_EQ(ReadTaskFile("/nonexistent/x.tvt").problems, std::vector<std::string>{"cannot read the task file /nonexistent/x.tvt"});
}

TEST(TaskFileTest, CountsProgramLinesWithoutBlanksAndComments) {
    // The count of 4 is "[", "STEP", "*" and "]"; blank, blank-only and // lines, indented or not,
    // are left out.
    EXPECT_EQ(CountProgramLines({"// a note", "[", "  ", "", "STEP", "   // indented note", "*", "]"}), 4);
}

// The task the comparison rows are checked against: an L from (0,0), end at (2,1) facing South.
Task LTask() {
    // The path 0,0 E2 S gives the target H(0,0), H(1,0), V(2,0); the rows test at and past
    // MaxLines 5 and MaxCommands 10.
    Task t = *ReadTaskText("[Task]\nTitle=L\nEnd=2,1,S\nMaxLines=5\nMaxCommands=10\n[Target]\nPath1=0,0 E2 S\n").task;
    return t;
}

// One attempt: its drawn lines, where the walker ended, the program's line count and the commands
// run, with the expected verdict and English words.
struct VerdictRow {
    const char* name;
    std::vector<Segment> drawn;
    Walker end;
    int lines;
    std::uint64_t commands;
    bool solved;
    std::string words;
};
void PrintTo(const VerdictRow& row, std::ostream* os) { *os << row.name; }

class TaskVerdictTest : public ::testing::TestWithParam<VerdictRow> {};

TEST_P(TaskVerdictTest, SaysWhatIsMissing) {
    const VerdictRow& row = GetParam();
    TaskAttempt attempt;
    for (const Segment& s : row.drawn) attempt.drawn.Add(s);
    attempt.end = row.end;
    attempt.programLines = row.lines;
    attempt.commands = row.commands;
    const TaskVerdict v = CheckTask(LTask(), attempt);
    EXPECT_EQ(v.Solved(), row.solved);
    LanguageTexts english;  // no file: the built-in English texts
    EXPECT_EQ(VerdictWords(v, english), row.words);
}

// The same point and heading as the task's End=2,1,S.
const Walker kRightEnd{2, 1, South};

// MissingAndExtra keeps H(0,0), lacks H(1,0) and V(2,0), adds V(0,0) and V(0,1), and ends at 0,2,
// so 2 missing, 2 too many, and the end is wrong but the heading South is right. The limits are
// maximums, so Solved passes at exactly 5 lines and 10 commands.
INSTANTIATE_TEST_SUITE_P(
    Attempts, TaskVerdictTest,
    ::testing::Values(
        VerdictRow{"Solved", {H(0, 0), H(1, 0), V(2, 0)}, kRightEnd, 5, 10, true, "Solved!"},
        VerdictRow{"OneMissing", {H(0, 0), H(1, 0)}, kRightEnd, 3, 3, false,
                   "1 line missing, the end point is right, Tarvo faces the right way"},
        VerdictRow{"MissingAndExtra", {H(0, 0), V(0, 0), V(0, 1)}, Walker{0, 2, South}, 3, 3, false,
                   "2 lines missing, 2 lines too many, the end point is wrong, Tarvo faces the right way"},
        VerdictRow{"OneExtraWrongWay", {H(0, 0), H(1, 0), V(2, 0), H(2, 1)}, Walker{2, 1, East}, 3, 3, false,
                   "1 line too many, the end point is right, Tarvo faces the wrong way"},
        VerdictRow{"TooManyLines", {H(0, 0), H(1, 0), V(2, 0)}, kRightEnd, 9, 5, false,
                   "The drawing is right, the end point is right, Tarvo faces the right way, your program has 9 lines; "
                   "this task asks for at most 5"},
        VerdictRow{"TooManyCommands", {H(0, 0), H(1, 0), V(2, 0)}, kRightEnd, 4, 11, false,
                   "The drawing is right, the end point is right, Tarvo faces the right way, Tarvo carried out 11 "
                   "commands; this task allows at most 10"}),
    tarvo::testing::RowName());

TEST(TaskVerdictTest, ATaskWithoutEndOrLimitsLooksAtTheDrawingAlone) {
    // This task has no End, MaxLines or MaxCommands.
    const Task t = *ReadTaskText("[Task]\nTitle=line\n[Target]\nPath1=0,0 E\n").task;
    TaskAttempt attempt;
    attempt.drawn.Add(H(0, 0));
    attempt.end = Walker{9, 9, North};
    attempt.programLines = 1000;
    attempt.commands = 1000000;
    const TaskVerdict v = CheckTask(t, attempt);
    EXPECT_TRUE(v.Solved());
    // Both flags are false, yet the task is solved, because with no End they are not judged.
    EXPECT_FALSE(v.endPointRight);
    EXPECT_FALSE(v.headingRight);
    attempt.drawn.Clear();
    LanguageTexts english;
    // The words then mention only the drawing, with no end or heading part.
    EXPECT_EQ(VerdictWords(CheckTask(t, attempt), english), "1 line missing");
}

// The language's Optional texts replace the English ones one by one. The texts not given stay
// English, and the first phrase gains a capital letter ("fehlen" becomes "Fehlen").
TEST(TaskVerdictTest, TheWordsComeFromTheLanguage) {
    LanguageTexts texts;
    texts.Optional["TaskMissing"] = "fehlen: %d";
    texts.Optional["TaskEndWrong"] = "falsch";
    TaskAttempt attempt;
    attempt.end = Walker{0, 0, South};
    // Nothing is drawn, so all 3 target lines are missing; 0,0 is the wrong end point, while South
    // is the right heading.
    EXPECT_EQ(VerdictWords(CheckTask(LTask(), attempt), texts), "Fehlen: 3, falsch, Tarvo faces the right way");
}

struct PredictionRow {
    const char* name;
    std::vector<Segment> predicted, drawn;
    bool matched;
    std::string words;
};
void PrintTo(const PredictionRow& row, std::ostream* os) { *os << row.name; }

class PredictionTest : public ::testing::TestWithParam<PredictionRow> {};

TEST_P(PredictionTest, SaysHowThePredictionAgreed) {
    const PredictionRow& row = GetParam();
    SegmentSet predicted, drawn;
    for (const Segment& s : row.predicted) predicted.Add(s);
    for (const Segment& s : row.drawn) drawn.Add(s);
    const PredictionAgreement a = ComparePrediction(predicted, drawn);
    EXPECT_EQ(a.Matched(), row.matched);
    // Each drawn line is either predicted (counted in right) or unforeseen, so the two add up to
    // the drawn count.
    EXPECT_EQ(a.right + a.unforeseen.Count(), drawn.Count());
    LanguageTexts english;
    EXPECT_EQ(PredictionWords(a, english), row.words);
}

// The words read "had R of D lines", with D the drawn count; lines predicted but not drawn add a
// second clause, in the singular for one. Predicting more than was drawn (AllAndMore) is not a
// match.
INSTANTIATE_TEST_SUITE_P(
    Predictions, PredictionTest,
    ::testing::Values(
        PredictionRow{"Right", {H(0, 0), V(1, 0)}, {V(1, 0), H(0, 0)}, true, "Your prediction was right!"},
        PredictionRow{"NothingDrawnNothingPredicted", {}, {}, true, "Your prediction was right!"},
        PredictionRow{"PartOfIt", {H(0, 0), H(1, 0)}, {H(0, 0), H(1, 0), H(2, 0), V(3, 0), V(3, 1)}, false,
                      "Your prediction had 2 of 5 lines"},
        PredictionRow{"PartAndOneWrong", {H(0, 0), H(1, 0), V(0, 0)}, {H(0, 0), H(1, 0), H(2, 0), V(3, 0), V(3, 1)},
                      false, "Your prediction had 2 of 5 lines; 1 line you drew was not drawn"},
        PredictionRow{"AllWrong", {V(5, 5), V(5, 6)}, {H(0, 0)}, false,
                      "Your prediction had 0 of 1 lines; 2 lines you drew were not drawn"},
        PredictionRow{"AllAndMore", {H(0, 0), H(1, 0)}, {H(0, 0)}, false,
                      "Your prediction had 1 of 1 lines; 1 line you drew was not drawn"},
        PredictionRow{"RunDrewNothing", {H(0, 0)}, {}, false,
                      "Your prediction had 0 of 0 lines; 1 line you drew was not drawn"}),
    tarvo::testing::RowName());

TEST(TaskVerdictTest, ARunIsStoppedOneCommandPastTheLimit) {
    // The stop point is MaxCommands plus one, so 10 gives 11: a run that goes past the limit stops
    // on the first extra command. With no MaxCommands there is no stop point.
    EXPECT_EQ(TaskStopAfter(LTask()), std::optional<std::uint64_t>(11));
    EXPECT_FALSE(TaskStopAfter(*ReadTaskText("[Task]\nTitle=line\n[Target]\nPath1=0,0 E\n").task));
}

}  // namespace
}  // namespace tarvo

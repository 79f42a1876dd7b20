// Stepping back through a run in the window: Step Back, the slider under the field, and
// leaving the timeline for the live field.
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

// Simple commands only, so that the pause after each is the moment after it: step, rotate,
// step, jump, step, rotate, rotate, step.
const QStringList kWalk{"[", "STEP", "ROTATE", "STEP", "JUMP", "STEP", "ROTATE", "ROTATE", "STEP", "]"};

struct Seen {
    QImage field;
    QPoint sprite;
    std::string picture;
    bool operator==(const Seen& o) const { return field == o.field && sprite == o.sprite && picture == o.picture; }
};

class TimelineTest : public MainWindowTest {
protected:
    Seen Now() const { return {FieldShown(), form->FieldView().SpritePos(), form->FieldView().SpritePicture()}; }
    QSlider* Slider() const { return Control<QSlider>(*form, "TimelineSlider1"); }
    QString Label() const { return Control<QLabel>(*form, "TimelineLabel1")->text(); }
    bool StripShown() const { return Control(*form, "Timeline1")->isVisible(); }
    int ClientHeight() const { return form->centralWidget()->height(); }

    // Runs kWalk at full speed, keeping what the field showed at the start and after each command.
    std::vector<Seen> RunAndWatch() {
        Type(kWalk);
        std::vector<Seen> seen{Now()};
        form->UsePauseClock([&](int) { seen.push_back(Now()); });
        EXPECT_EQ(Run(kWalk), QStringList{"Program finished."});
        form->UsePauseClock(nullptr);
        return seen;
    }
};

TEST_F(TimelineTest, StepBackShowsEachEarlierMomentAsTheRunDrewIt) {
    Type({"[", "JUMP", "STEP", "]"});
    Run({"[", "JUMP", "STEP", "]"});  // the run below starts over this one's line
    const std::vector<Seen> seen = RunAndWatch();
    ASSERT_EQ(seen.size(), 9u);
    const Seen end = Now();
    const auto trail = session.field.Trail;
    EXPECT_EQ(ClientHeight(), 434);
    EXPECT_FALSE(StripShown());

    for (int k = 7; k >= 0; --k) {
        Trigger("PasInapoi1");
        EXPECT_TRUE(StripShown());
        EXPECT_EQ(Slider()->value(), k);
        EXPECT_TRUE(Now() == seen[static_cast<std::size_t>(k)]) << "moment " << k;
    }
    EXPECT_EQ(Label(), QStringLiteral("Command 0 of 8"));
    Trigger("PasInapoi1");  // nothing before the start
    EXPECT_EQ(Slider()->value(), 0);
    EXPECT_EQ(ClientHeight(), 434 + 24) << "the strip lies under the designed client area";

    // The run itself is untouched, and leaving gives its end back.
    EXPECT_EQ(session.field.Trail, trail);
    Trigger("FereastraNoua1");
    EXPECT_FALSE(StripShown());
    EXPECT_EQ(ClientHeight(), 434);
    EXPECT_FALSE(Now() == end) << "New Field acts on the live field";
}

TEST_F(TimelineTest, TheSliderIsDraggedOrKeyedToAnyMomentAndTheEditorFollows) {
    const std::vector<Seen> seen = RunAndWatch();
    Trigger("PasInapoi1");
    QSlider* slider = Slider();
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_TRUE(Now() == seen[0]);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_TRUE(Now() == seen[3]);
    EXPECT_EQ(Label(), QStringLiteral("Command 3 of 8"));
    // Command 3 is the second STEP, editor line 3; its line and those before it have counted once.
    const QString marked = Editor()->extraSelections().isEmpty() ? QString()
                           : Editor()->extraSelections().front().cursor.block().text();
    EXPECT_EQ(marked, QStringLiteral("STEP"));
    EXPECT_EQ(Editor()->document()->findBlock(Editor()->extraSelections().front().cursor.selectionStart()).blockNumber(), 3);
    slider->setValue(6);  // as a drag leaves it
    EXPECT_TRUE(Now() == seen[6]);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_TRUE(Now() == seen[8]);
}

TEST_F(TimelineTest, AnEditOrANewRunLeavesTheTimelineForTheLiveField) {
    RunAndWatch();
    const Seen end = Now();
    Trigger("PasInapoi1");
    Trigger("PasInapoi1");
    EXPECT_FALSE(Now() == end);
    Editor()->appendPlainText(QStringLiteral("// a note"));
    EXPECT_FALSE(StripShown());
    EXPECT_TRUE(Now() == end);
    Trigger("PasInapoi1");
    EXPECT_FALSE(StripShown()) << "the edited program is not the one that ran";

    RunAndWatch();
    Trigger("PasInapoi1");
    ASSERT_TRUE(StripShown());
    Run(kWalk);
    EXPECT_FALSE(StripShown());
}

// Halted after command 5, back to 2, then Continue: the run goes on from 5, as if the pupil had
// never looked back.
TEST_F(TimelineTest, AHaltedRunSteppedBackContinuesFromWhereItHalted) {
    const std::vector<Seen> seen = RunAndWatch();
    const auto trail = session.field.Trail;
    const Walker end = session.field.GetWalker();
    Trigger("FereastraNoua1");
    int pauses = 0;
    form->UsePauseClock([&](int) {
        if (++pauses == 5) Click("ToolButton7");
    });
    bool back = false, live = false;
    QTimer::singleShot(50, form.get(), [&] {
        Trigger("PasInapoi1");
        Trigger("PasInapoi1");
        Trigger("PasInapoi1");
        back = Now() == seen[2];
        Trigger("PauzaContinuare1");
        live = !StripShown();
    });
    QTimer::singleShot(5000, form.get(), [&] { Stop(session); });
    EXPECT_EQ(Run(kWalk), QStringList{"Program finished."});
    EXPECT_TRUE(back);
    EXPECT_TRUE(live);
    EXPECT_EQ(session.field.Trail, trail);
    EXPECT_EQ(session.field.GetWalker().X, end.X);
    EXPECT_EQ(session.field.GetWalker().Y, end.Y);
}

// The crash moment shows the collapsed Tarvo; scrubbing through it shows no message again.
TEST_F(TimelineTest, TheCrashMomentShowsTheCrashPictureWithoutTheScene) {
    EXPECT_EQ(Run({"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "]"}), QStringList{"Whoooooooooops!!!"});
    boxes.Clear();
    Trigger("PasInapoi1");
    EXPECT_EQ(Slider()->value(), 3);
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG1");
    QTest::keyClick(Slider(), Qt::Key_End);
    EXPECT_EQ(form->FieldView().SpritePicture(), "TRUP0");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    Trigger("FereastraNoua1");
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG0");
}

TEST_F(TimelineTest, StepBackIsShiftF7InTheOptionsMenuAndTranslated) {
    EXPECT_EQ(MenuItem(*form, "PasInapoi1")->shortcut(), QKeySequence(QStringLiteral("Shift+F7")));
    EXPECT_EQ(MenuItem(*form, "PasInapoi1")->text(), QStringLiteral("Step back"));
    Trigger("PasInapoi1");  // before any run: nothing to go back through
    EXPECT_FALSE(StripShown());
}

}  // namespace
}  // namespace tarvo::testing

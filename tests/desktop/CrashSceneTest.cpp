// The crash scene through the real main window, with a listener in place of the audio output:
// what the sprite shows while the box is open, which clips start, the run's flags, and what
// the window shows and says afterwards.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/MainWindow.h"
#include "desktop/field/DesktopCrashScene.h"
#include "desktop/field/SoundOutput.h"
#include "desktop/field/Wave.h"
#include "core/language/Session.h"

namespace tarvo::testing {
namespace {

// Keeps which clip objects it was asked to play.
class RecordingOutput : public SoundOutput {
public:
    void Play(const TWaveData& clip) override { played.push_back(&clip); }
    std::vector<const TWaveData*> played;
};

// What the window looked like while a message box was open.
struct Seen {
    QString text;
    int buttons;
    std::string picture;
    QPoint spritePos;
    std::size_t clipsStarted;
    bool stopRequested, aborted;
};

class CrashSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<MainWindow>(session, TestWindowContext(WriteLanguageFolder(dir)));
        form->ApplyLanguage(0);
        form->UseSoundOutput(&sound);
        form->show();
        session.run.Speed = 20;
        // Every box is looked at while it is open, then answered with OK.
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            seen.push_back({box->text(), static_cast<int>(box->buttons().size()), form->FieldView().SpritePicture(),
                            Control(*form, "Image2")->pos(), sound.played.size(), session.run.StopRequested,
                            session.run.Aborted});
            box->button(QMessageBox::Ok)->click();
        });
        watch.start();
    }

    void Click(const char* button) { Control<QToolButton>(*form, button)->click(); }

    void Run(const QStringList& lines) {
        Control<QPlainTextEdit>(*form, "Memo1")->setPlainText(lines.join(QLatin1Char('\n')));
        Click("ToolButton1");
    }

    // The window's clip n (1..7), found by its name "Wave<n>".
    const TWave* Clip(int n) const { return Control<TWave>(*form, ("Wave" + std::to_string(n)).c_str()); }

    // The clip's number (1..7) among the window's clips, 0 for none of them.
    int ClipNumber(const TWaveData* clip) const {
        for (int n = 1; n <= 7; ++n)
            if (&Clip(n)->WaveData() == clip) return n;
        return 0;
    }

    // One crash as the pupil sees it: the crash box alone, a collapsed Tarvo where the walker
    // stands while it is open, one clip started before it, the flags set only after it closed,
    // and the walker's picture of the unchanged heading back in the same place.
    void ExpectOneCrash(const char* what, QPoint point, int heading, QPoint spritePos) {
        ASSERT_EQ(seen.size(), 1u) << what;
        const Seen& box = seen[0];
        EXPECT_EQ(box.text, QStringLiteral("Whoooooooooops!!!")) << what;
        EXPECT_EQ(box.buttons, 1) << what;
        EXPECT_TRUE(box.picture == "TRUP0" || box.picture == "TRUP1") << what << ": " << box.picture;
        EXPECT_EQ(box.spritePos, spritePos) << what;
        EXPECT_EQ(box.clipsStarted, 1u) << what;
        EXPECT_FALSE(box.stopRequested || box.aborted) << what;

        ASSERT_EQ(sound.played.size(), 1u) << what;
        EXPECT_NE(ClipNumber(sound.played[0]), 0) << what;
        EXPECT_TRUE(session.run.StopRequested) << what;
        EXPECT_TRUE(session.run.Aborted) << what;
        const Walker& walker = session.field.GetWalker();
        EXPECT_EQ(QPoint(walker.X, walker.Y), point) << what;
        EXPECT_EQ(walker.Heading, heading) << what;
        EXPECT_EQ(form->FieldView().SpritePicture(), "IMG" + std::to_string(heading)) << what;
        EXPECT_EQ(Control(*form, "Image2")->pos(), spritePos) << what;
    }

    QTemporaryDir dir;
    Session session;
    RecordingOutput sound;
    QTimer watch;
    std::vector<Seen> seen;
    std::unique_ptr<MainWindow> form;
};

// The lines after the crash do not run, and no end-of-run message follows, however deep the
// crash happened.
TEST_F(CrashSceneTest, ACrashedRunShowsTheSceneAndNothingElse) {
    struct Case {
        const char* what;
        QStringList program;
        QPoint point;
        int heading;
        QPoint spritePos;
    } cases[] = {
        {"main block", {"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "ROTATE", "]"}, {0, 0}, North, {273 - 20, 5}},
        {"repeat", {"[", "REPEAT 30 TIMES", "JUMP", "END REPEAT", "ROTATE", "]"}, {17, 0}, East, {273 + 306, 5}},
        {"procedure in a loop",
         {"PROCEDURE DOWN", "STEP", "END PROCEDURE", "[", "ROTATE", "WHILE NOT EDGE", "EXECUTE DOWN", "END WHILE",
          "EXECUTE DOWN", "ROTATE", "]"},
         {0, 21}, South, {273 - 27, 5 + 378}},
    };
    for (const Case& c : cases) {
        MenuItem(*form, "ProgramNou1")->trigger();
        seen.clear();
        sound.played.clear();
        Run(c.program);
        ExpectOneCrash(c.what, c.point, c.heading, c.spritePos);
    }
}

// In manual mode the quick buttons crash the same way; the flags stay set and the buttons keep
// working, each move off the field crashing again with a clip of its own.
TEST_F(CrashSceneTest, QuickButtonsInManualModeCrashLikeARun) {
    Click("ToolButton5");
    for (int i = 0; i < 3; ++i) Click("SpeedButton3");  // facing North on the top row
    Click("SpeedButton1");
    ExpectOneCrash("step", {0, 0}, North, {273 - 20, 5});
    EXPECT_TRUE(session.field.Marked(0, 0));

    for (int i = 0; i < 3; ++i) Click("SpeedButton3");  // West, still at the edge
    Click("SpeedButton2");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, QStringLiteral("Whoooooooooops!!!"));
    EXPECT_TRUE(seen[1].stopRequested && seen[1].aborted) << "flags of the first crash stay set";
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_NE(ClipNumber(sound.played[1]), 0);
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG2");
    EXPECT_EQ(Control(*form, "Image2")->pos(), QPoint(273 - 38, 5));
}

TEST_F(CrashSceneTest, TheWindowReadsItsSevenClipsFromItsResources) {
    const std::int32_t sizes[] = {13460, 48636, 17860, 14888, 35308, 140332, 174380};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(Clip(n)->WaveData().Size(), sizes[n - 1]) << n;
        EXPECT_FALSE(Clip(n)->OnPlay) << n;
    }
}

// A closed window takes its scene with it: a later crash on the same field shows nothing and
// still sets the flags.
TEST_F(CrashSceneTest, TheSceneLeavesTheFieldWithItsWindow) {
    form.reset();
    for (int i = 0; i < 3; ++i) session.field.TurnClockwise();
    session.field.StepForward();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(session.run.StopRequested && session.run.Aborted);
}

// The clock reseeds the dice at every crash; each draw still covers its whole range, so that
// both pictures and all seven clips are met.
TEST(CrashDiceTest, ReseededDrawsCoverEveryPictureAndEveryClip) {
    CrashDice dice;
    std::set<int> pictures, clips;
    for (int i = 0; i < 300; ++i) {
        dice.Reseed();
        pictures.insert(dice.Picture());
        clips.insert(dice.Clip());
    }
    EXPECT_EQ(pictures, (std::set<int>{0, 1}));
    EXPECT_EQ(clips, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace tarvo::testing

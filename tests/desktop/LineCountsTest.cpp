// The strip beside the editor that shows, after a run, how often each line ran: its numbers
// for loops and procedures, when they go, and that its being shown is remembered.
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "desktop/editor/LineCountGutter.h"
#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

class LineCountsTest : public MainWindowTest {
protected:
    LineCountGutter& Gutter() const { return *Control<LineCountGutter>(*form, "LineCounts"); }

    QStringList Shown() const {
        QStringList texts;
        for (int line = 0; line < Editor()->document()->blockCount(); ++line) texts << Gutter().TextFor(line);
        return texts;
    }

    // Whether anything but the strip's own grey is painted on it.
    bool NumbersPainted() const {
        const QImage strip = Gutter().grab().toImage();
        const QRgb grey = strip.pixel(0, 0);
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                if (strip.pixel(x, y) != grey) return true;
        return false;
    }
};

const QStringList kProgram{
    "PROCEDURE TURN", "ROTATE", "END PROCEDURE",                    // 0-2: called from two places
    "[", "REPEAT 2", "REPEAT 3", "JUMP", "END REPEAT",              // 3-7: nested repeats
    "EXECUTE TURN", "END REPEAT",                                   // 8-9
    "WHILE NOT EDGE", "STEP", "END WHILE",                          // 10-12: three steps west
    "EXECUTE TURN", "]",                                            // 13-14
};

TEST_F(LineCountsTest, ShowsHowOftenEachLineRanForLoopsAndProcedures) {
    EXPECT_FALSE(Gutter().isVisible()) << "off at first";
    EXPECT_EQ(Editor()->geometry(), QRect(2, 22, 205, 408));
    Trigger("ContorLinii1");
    EXPECT_TRUE(Gutter().isVisible());
    EXPECT_EQ(Editor()->geometry(), QRect(2 + LineCountGutter::Width, 22, 205 - LineCountGutter::Width, 408));
    EXPECT_FALSE(NumbersPainted());

    EXPECT_EQ(Run(kProgram), QStringList{"Program finished."});
    EXPECT_EQ(Shown(), (QStringList{"", "3", "", "", "1", "2", "6", "", "2", "", "1", "3", "", "1", ""}));
    EXPECT_TRUE(NumbersPainted());

    // Until the text is edited; moving the caret or colouring is no edit.
    Editor()->moveCursor(QTextCursor::End);
    EXPECT_EQ(Shown()[6], QStringLiteral("6"));
    Editor()->insertPlainText(QStringLiteral(" "));
    EXPECT_EQ(Shown(), QStringList(Editor()->document()->blockCount(), QString()));
    EXPECT_FALSE(NumbersPainted());

    Trigger("ContorLinii1");
    EXPECT_FALSE(Gutter().isVisible());
    EXPECT_EQ(Editor()->geometry(), QRect(2, 22, 205, 408));
}

TEST_F(LineCountsTest, ANewRunClearsTheNumbersAndEveryEndingShowsThem) {
    Run({"[", "STEP", "STEP", "]"});
    EXPECT_EQ(Shown(), (QStringList{"", "1", "1", ""}));
    QStringList atFirstPause;
    form->UsePauseClock([&](int) {
        if (atFirstPause.isEmpty()) atFirstPause = Shown();
    });
    // An error, a crash and a stop still show what ran before the end.
    Run({"[", "ROTATE", "REPEAT X", "END REPEAT", "]"});
    EXPECT_EQ(atFirstPause, (QStringList{"", "", "", "", ""})) << "cleared when the run started";
    EXPECT_EQ(Shown(), (QStringList{"", "1", "", "", ""}));
    Trigger("FereastraNoua1");
    Run({"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "STEP", "]"});
    EXPECT_EQ(Shown(), (QStringList{"", "1", "1", "1", "1", "", ""})) << "the crashing step counts";
    form->UsePauseClock([&](int) { Click("ToolButton3"); });
    Run({"[", "REPEAT 12345", "ROTATE", "END REPEAT", "]"});
    EXPECT_EQ(Shown(), (QStringList{"", "1", "1", "", ""}));
    form->UsePauseClock(nullptr);
    Run({"[", "REPEAT 12345", "ROTATE", "END REPEAT", "]"});
    EXPECT_EQ(Shown(), (QStringList{"", "1", "12k", "", ""})) << "shortened to fit the strip";
}

TEST_F(LineCountsTest, BeingShownIsRemembered) {
    Trigger("ContorLinii1");
    MainWindow again(session, TestWindowContext(appFolder));
    EXPECT_TRUE(MenuItem(again, "ContorLinii1")->isChecked());
    EXPECT_FALSE(Control<LineCountGutter>(again, "LineCounts")->isHidden());
    Trigger("ContorLinii1");
    MainWindow third(session, TestWindowContext(appFolder));
    EXPECT_FALSE(MenuItem(third, "ContorLinii1")->isChecked());
    EXPECT_TRUE(Control<LineCountGutter>(third, "LineCounts")->isHidden());
}

}  // namespace
}  // namespace tarvo::testing

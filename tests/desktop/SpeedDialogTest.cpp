// The speed dialog: its digits, Apply and Cancel, opened modally from the Options menu.
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "drawing/FieldPainter.h"

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

// The seven-segment picture of a digit, loaded as a picture control shows it.
QImage DigitPicture(int digit) {
    // The resources are loaded before the picture is read. The round trip through QPixmap gives
    // the same form QLabel::pixmap returns, so the == in Digits compares like with like.
    InitPictureResources();
    return QPixmap::fromImage(QImage(QStringLiteral(":/pictures/Numbers%1.bmp").arg(digit))).toImage();
}

// Reads the three digit places left to right, matching each picture against 0 to 9. A place that
// matches none shows '?', so a wrong picture is visible in the result.
QString Digits(const QWidget& dialog) {
    QString shown;
    for (const char* place : {"Num1", "Num2", "Num3"}) {
        const QImage picture = Control<QLabel>(dialog, place)->pixmap().toImage();
        int digit = -1;
        for (int d = 0; d < 10; ++d)
            if (DigitPicture(d) == picture) digit = d;
        shown += digit < 0 ? QLatin1Char('?') : QChar(u'0' + digit);
    }
    return shown;
}

TEST(SpeedDialogAlone, DigitsShowFifteenTimesThePosition) {
    RunState run;
    SpeedDialog dialog(run);
    EXPECT_EQ(dialog.size(), QSize(242, 97));
    auto* slider = Control<QSlider>(dialog, "TrackBar1");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 20);
    for (int d = 0; d < 10; ++d) {
        ASSERT_EQ(DigitPicture(d).size(), QSize(14, 25)) << d;
        for (int e = 0; e < d; ++e)  // ten different pictures, or the digits cannot be told apart
            ASSERT_NE(DigitPicture(d), DigitPicture(e));
    }
    struct Case {
        int position;
        const char* digits;
    } cases[] = {{0, "000"}, {1, "015"}, {6, "090"}, {8, "120"}, {20, "300"}, {7, "105"}};
    for (const Case& c : cases) {
        slider->setValue(c.position);
        EXPECT_EQ(Digits(dialog), QString::fromLatin1(c.digits)) << c.position;
    }
    // The speed is still 8 after every move, since only Apply writes it.
    EXPECT_EQ(run.Speed, 8);  // moving the bar alone changes nothing
}

TEST_F(MainWindowTest, ApplySetsTheSpeedAndCancelKeepsIt) {
    QAction* open = MenuItem(*form, "ConfigurareaVitezei1");
    QString shownOnOpening;
    // The handler answers the next SpeedDialog shown modally, which trigger() opens.
    AnswerNextModal<SpeedDialog>([&](SpeedDialog* dialog) {
        shownOnOpening = Digits(*dialog);
        Control<QSlider>(*dialog, "TrackBar1")->setValue(20);
        // Button2 applies the position: the speed becomes 20.
        Control<QPushButton>(*dialog, "Button2")->click();
    });
    open->trigger();
    // The dialog opened at 120, that is the speed of 8 times 15.
    EXPECT_EQ(shownOnOpening, QStringLiteral("120"));
    EXPECT_EQ(session.run.Speed, 20);

    int positionOnOpening = -1;
    AnswerNextModal<SpeedDialog>([&](SpeedDialog* dialog) {
        positionOnOpening = Control<QSlider>(*dialog, "TrackBar1")->value();
        Control<QSlider>(*dialog, "TrackBar1")->setValue(3);
        // Button1 cancels: the bar was moved to 3, but the speed stays 20.
        Control<QPushButton>(*dialog, "Button1")->click();
    });
    open->trigger();
    EXPECT_EQ(positionOnOpening, 20);
    EXPECT_EQ(session.run.Speed, 20);

    AnswerNextModal<SpeedDialog>([&](SpeedDialog* dialog) {
        shownOnOpening = Digits(*dialog);
        Control<QPushButton>(*dialog, "Button1")->click();
    });
    open->trigger();
    // After the cancel the dialog reopens at 300, from the applied 20, not 045 from the cancelled
    // 3.
    EXPECT_EQ(shownOnOpening, QStringLiteral("300"));
}

}  // namespace
}  // namespace tarvo::testing

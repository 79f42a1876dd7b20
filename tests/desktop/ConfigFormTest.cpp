// The speed dialog: its digits, Apply and Cancel, opened modally from the Options menu.
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

// Identifies each of the three shown pictures by comparing it with the ten pictures in Numbers,
// and yields '?' when none matches. If two digit pictures were equal, the later index would win,
// which is why the test first checks that all ten differ.
QString Digits(const TConfigForm& form) {
    QString shown;
    for (const QLabel* place : {form.Num1, form.Num2, form.Num3}) {
        const QImage picture = place->pixmap().toImage();
        int digit = -1;
        for (int d = 0; d < 10; ++d)
            if (form.Numbers[static_cast<std::size_t>(d)].toImage() == picture) digit = d;
        shown += digit < 0 ? QLatin1Char('?') : QChar(u'0' + digit);
    }
    return shown;
}

// Each slider position from 0 to 20 shows as three digits worth fifteen times it: position 7 shows
// 105, and 20 shows 300.
TEST(ConfigForm, DigitsShowFifteenTimesThePosition) {
    RunState run;
    TConfigForm form(run);
    EXPECT_EQ(form.size(), QSize(242, 97));
    EXPECT_EQ(form.TrackBar1->minimum(), 0);
    EXPECT_EQ(form.TrackBar1->maximum(), 20);
    for (int d = 0; d < 10; ++d) {
        ASSERT_EQ(form.Numbers[static_cast<std::size_t>(d)].size(), QSize(14, 25)) << d;
        for (int e = 0; e < d; ++e)  // ten different pictures, or the digits cannot be told apart
            ASSERT_NE(form.Numbers[static_cast<std::size_t>(d)].toImage(), form.Numbers[static_cast<std::size_t>(e)].toImage());
    }
    struct Case {
        int position;
        const char* digits;
    } cases[] = {{0, "000"}, {1, "015"}, {6, "090"}, {8, "120"}, {20, "300"}, {7, "105"}};
    for (const Case& c : cases) {
        form.TrackBar1->setValue(c.position);
        EXPECT_EQ(Digits(form), QString::fromLatin1(c.digits)) << c.position;
    }
    EXPECT_EQ(run.Speed, 8);  // moving the bar alone changes nothing
}

TEST_F(MainWindowTest, ApplySetsTheSpeedAndCancelKeepsIt) {
    QAction* open = form->MenuItem("ConfigurareaVitezei1");
    QString shownOnOpening;
    AnswerNextModal<TConfigForm>([&](TConfigForm* dialog) {
        shownOnOpening = Digits(*dialog);
        dialog->TrackBar1->setValue(20);
        dialog->Button2->click();
    });
    open->trigger();
    // "120" is position 8 times fifteen, so the dialog opens at the run's current speed.
    EXPECT_EQ(shownOnOpening, QStringLiteral("120"));
    EXPECT_EQ(session.run.Speed, 20);

    int positionOnOpening = -1;
    AnswerNextModal<TConfigForm>([&](TConfigForm* dialog) {
        positionOnOpening = dialog->TrackBar1->value();
        // Button1 discards the moved slider, so the speed stays 20.
        dialog->TrackBar1->setValue(3);
        dialog->Button1->click();
    });
    open->trigger();
    EXPECT_EQ(positionOnOpening, 20);
    EXPECT_EQ(session.run.Speed, 20);

    AnswerNextModal<TConfigForm>([&](TConfigForm* dialog) {
        shownOnOpening = Digits(*dialog);
        dialog->Button1->click();
    });
    open->trigger();
    // Reopened after a cancel, the dialog shows the applied speed 20 again, as "300".
    EXPECT_EQ(shownOnOpening, QStringLiteral("300"));
}

}  // namespace
}  // namespace tarvo::testing

// What a screen reader is given: the controls' names in the applied language, the field read
// out after each move and at the end of a run, why a move crashed, the line a halted run is
// at and the line counts.
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

// A second language whose words differ from the test English in every name looked at.
const char* const kGerman =
    "[General]\r\nName=Deutsch\r\n[Data]\r\n"
    "Run=Programm ausf\xfchren\r\nManualExec=Manuell\r\nStep=&Schritt\r\nChoose_Speed=Tempo:\r\nOk=Anwenden\r\n"
    "ProgramName=Programm\r\nFieldName=Feld\r\nTimelineName=Zeitleiste\r\nLineCounts=Zeilenz\xe4hler\r\n"
    "FieldWalker=Tarvo in Spalte %s, Zeile %s, Blick nach %s\r\nFieldEast=Osten\r\n";

class AccessibilityTest : public MainWindowTest {
protected:
    QString NameOf(const char* control) const { return Control(*form, control)->accessibleName(); }
    QString Described(const char* control) const { return Control(*form, control)->accessibleDescription(); }
};

TEST_F(AccessibilityTest, ControlsAreNamedInTheAppliedLanguage) {
    // Tool buttons by their hints, quick buttons by their captions, the rest by optional texts
    // (English built in) or by the label beside them.
    const std::vector<std::pair<const char*, QString>> english = {
        {"ToolButton1", "Run"},       {"ToolButton5", "Manual"},   {"SpeedButton1", "Step"},
        {"Memo1", "Program"},         {"Image1", "Field"},         {"TimelineSlider1", "Run timeline"},
        {"LineCounts", "Line counts"}};
    for (const auto& [control, name] : english) EXPECT_EQ(NameOf(control), name) << control;
    EXPECT_EQ(Control(*config, "TrackBar1")->accessibleName(), QStringLiteral("Choose the speed:"));
    EXPECT_EQ(Control(*config, "Button2")->accessibleName(), QStringLiteral("OK"));

    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), WithEveryKey(kGerman));
    form->ApplyLanguage(1);
    const std::vector<std::pair<const char*, QString>> german = {
        {"ToolButton1", QString::fromUtf8("Programm ausführen")}, {"ToolButton5", "Manuell"},
        {"SpeedButton1", "Schritt"},                               {"Memo1", "Programm"},
        {"Image1", "Feld"},                                        {"TimelineSlider1", "Zeitleiste"},
        {"LineCounts", QString::fromUtf8("Zeilenzähler")}};
    for (const auto& [control, name] : german) EXPECT_EQ(NameOf(control), name) << control;
    EXPECT_EQ(Control(*config, "TrackBar1")->accessibleName(), QStringLiteral("Tempo:"));
    EXPECT_EQ(Control(*config, "Button2")->accessibleName(), QStringLiteral("Anwenden"));
    EXPECT_EQ(Described("Image1"), QStringLiteral("Tarvo in Spalte 1, Zeile 1, Blick nach Osten; no points marked"))
        << "a new language is read at once; what it lacks is said in English";
}

// Tab gives the field the keyboard's focus, so that it can be read (a click does not: the
// pupil's typing stays in the program). With no screen reader
// listening, moves by hand spend nothing on the description; a run's end brings it up to
// date (a listening reader is told after each move: see the real accessibility session).
TEST_F(AccessibilityTest, TheFieldTakesTheFocusAndIsReadWhenNeeded) {
    QWidget* field = Control(*form, "Image1");
    EXPECT_EQ(field->focusPolicy(), Qt::TabFocus);
    const QString before = field->accessibleDescription();
    EXPECT_EQ(before, QStringLiteral("Tarvo at column 1, row 1, facing east; no points marked"));
    Click("ToolButton5");
    Click("SpeedButton1");
    QCoreApplication::processEvents();
    EXPECT_EQ(field->accessibleDescription(), before);
    Click("ToolButton6");
    EXPECT_EQ(Run({"[", "ROTATE", "]"}), QStringList{"Program finished."});
    EXPECT_EQ(field->accessibleDescription(),
              QStringLiteral("Tarvo at column 2, row 1, facing south; 2 points marked; the last step drew a line from 1,1 to 2,1"));
}

// Nobody listening: a run is not slowed by descriptions, but its end is described.
TEST_F(AccessibilityTest, TheEndOfARunIsReadAndACrashSaysWhy) {
    EXPECT_EQ(Run({"[", "STEP", "STEP", "]"}), QStringList{"Program finished."});
    EXPECT_EQ(Described("Image1"),
              QStringLiteral("Tarvo at column 3, row 1, facing east; 3 points marked; the last step drew a line from 2,1 to 3,1"));
    EXPECT_EQ(Described("LineCounts"), QStringLiteral("Line 2: 1 commands carried out; Line 3: 1 commands carried out"));

    EXPECT_EQ(Run({"[", "ROTATE", "ROTATE", "ROTATE", "STEP", "]"}), QStringList{"Whoooooooooops!!!"});
    EXPECT_EQ(Described("Image1"), QStringLiteral("The step would leave the field. Tarvo at column 3, row 1, facing north; "
                                                  "3 points marked; the last step drew a line from 2,1 to 3,1"));
    Click("ToolButton5");
    Click("SpeedButton3");  // turned: the crash is over
    form->ApplyLanguage(0);  // brings the description up to date
    EXPECT_EQ(Described("Image1"),
              QStringLiteral("Tarvo at column 3, row 1, facing east; 3 points marked; the last step drew a line from 2,1 to 3,1"));
}

// A halted run tells which line it will carry out next; the text control says it.
TEST_F(AccessibilityTest, AHaltedRunSaysItsLine) {
    Type({"[", "REPEAT 2", "STEP", "END REPEAT", "]"});
    session.run.Speed = 20;
    QStringList said;
    QTimer::singleShot(40, form.get(), [&] {
        said << Described("Memo1");
        Click("ToolButton8");  // into the repeat
        QTimer::singleShot(40, form.get(), [&] {
            said << Described("Memo1");
            Click("ToolButton3");
        });
    });
    Click("ToolButton8");  // a run halted before its first command
    EXPECT_EQ(said, (QStringList{"Line 2: REPEAT 2", "Line 3: STEP"}));
    EXPECT_EQ(Described("Memo1"), QString()) << "a run that ended has no line to say";
}

}  // namespace
}  // namespace tarvo::testing

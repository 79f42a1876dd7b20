// Applying a language: every caption, hint and title of the windows that exist, the
// vocabulary and the messages, switched at once from the language submenu.
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "desktop/app/Startup.h"
#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

struct Text {
    const char* object;
    QString expected;
};

QString CaptionOrHint(const QWidget& form, const char* name) {
    if (auto* item = qobject_cast<QAction*>(FindControl(form, QString::fromLatin1(name)))) return item->text();
    if (auto* menu = qobject_cast<QMenu*>(FindControl(form, QString::fromLatin1(name)))) return menu->title();
    auto* button = Control<QToolButton>(form, name);
    return button->objectName().startsWith(QLatin1String("ToolButton")) ? button->toolTip() : button->text();
}

TEST_F(MainWindowTest, ALanguageLabelsTheWindowsAndFillsTheVocabulary) {
    const Text texts[] = {
        {"File1", "&File"},          {"FisierNou1", "New"},          {"FereastraNoua1", "New field"},
        {"Pas1", "&Step"},           {"ComenziCompuse1", "Compound commands"},
        {"SelectLanguage1", "Language"}, {"Despre1", "About..."},
        {"Ajutor2", "&Help"},        // copied from the Help menu's title
        {"SpeedButton1", "&Step"},   {"SpeedButton2", "&Jump"},  {"SpeedButton3", "&Rotate"},
        {"ToolButton4", "Exit"},     {"ToolButton1", "Run"},     {"ToolButton3", "Stop"},
        {"ToolButton2", "Check"},    {"ToolButton5", "Manual"},  {"ToolButton6", "Automatic"},
    };
    for (const Text& t : texts) EXPECT_EQ(CaptionOrHint(*form, t.object), t.expected) << t.object;
    EXPECT_EQ(config->windowTitle(), QStringLiteral("Speed..."));
    EXPECT_EQ(Control<QLabel>(*config, "Label1")->text(), QStringLiteral("Choose the speed:"));
    EXPECT_EQ(Control<QPushButton>(*config, "Button2")->text(), QStringLiteral("OK"));  // the one key OK, also spelt Ok
    EXPECT_EQ(Control<QPushButton>(*config, "Button1")->text(), QStringLiteral("Cancel"));
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEP");
    EXPECT_EQ(session.vocabulary.EndWord(EndRepeat), "REPEAT");
    EXPECT_EQ(session.messages.Msg(5), "The program is correct.");
}

// A switch that leaves the program's words as they are keeps the file name and the unsaved
// marker in the title; so does one after the program was saved.
TEST_F(MainWindowTest, TheTitleKeepsTheFileNameAndMarkAcrossALanguageSwitch) {
    Trigger("Salt1");  // unsaved, and the same word in both languages: nothing is rewritten
    LanguageItems(*form)[1]->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo RO ver. 2.20.00  [*Tarv0001.trv]"));
    Editor()->document()->setModified(false);
    LanguageItems(*form)[0]->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
}

TEST_F(MainWindowTest, ChoosingALanguageSwitchesTextsAndVocabularyAtOnce) {
    Type({"[", "STEP", "]"});
    LanguageItems(*form)[1]->trigger();
    EXPECT_EQ(session.CurrentLanguage, 1);
    // The typed program is unsaved, and its rewrite in the new words is a change of its own:
    // the title shows the file name with the unsaved marker at once.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo RO ver. 2.20.00  [*Tarv0001.trv]"));
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo RO ver. 2.20.00  [*Tarv0001.trv]"));

    const Text texts[] = {
        {"File1", QString::fromLatin1("&Fi\xfeier")}, {"Pas1", "&Pas"}, {"SpeedButton1", "&Pas"},
        {"ToolButton4", QString::fromLatin1("Ie\xfeire")}, {"ToolButton1", "Executare"},
        {"Cut1", ""}, {"ToolButton3", ""}, {"SpeedButton2", ""},  // keys the language leaves out
    };
    for (const Text& t : texts) EXPECT_EQ(CaptionOrHint(*form, t.object), t.expected) << t.object;
    // "OK" and "Ok" are one key: the speed dialog's apply button takes the OK text.
    EXPECT_EQ(Control<QPushButton>(*config, "Button2")->text(), QStringLiteral("Bine"));
    EXPECT_EQ(Control<QPushButton>(*config, "Button1")->text(), QString());

    // The program follows the language; the new vocabulary governs the next run.
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("[\nPAS\n]"));
    // No keyword now: rejected; Msg3 is empty, so the reason stands alone.
    EXPECT_EQ(Run({"[", "STEP", "]"}), QStringList{"Tarvo does not understand the word STEP on line 2."});
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_EQ(Run({"[", "PAS", "ROTIRE", "]"}), QStringList{"Gata."});
    EXPECT_EQ(session.field.GetWalker().X, 1);
    EXPECT_EQ(session.field.GetWalker().Heading, South);

    LanguageItems(*form)[0]->trigger();
    EXPECT_EQ(CaptionOrHint(*form, "Cut1"), QStringLiteral("Cut"));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEP");
}

// The language in force carries the one tick of the language menu, however it was chosen;
// a click on the ticked language keeps it ticked.
TEST_F(MainWindowTest, TheCurrentLanguageIsTicked) {
    const auto ticked = [this] {
        QList<int> numbers;
        for (QAction* item : LanguageItems(*form))
            if (item->isChecked()) numbers << item->data().toInt();
        return numbers;
    };
    for (QAction* item : LanguageItems(*form)) EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(ticked(), QList<int>{0}) << "applied when the window was made";
    LanguageItems(*form)[1]->trigger();
    EXPECT_EQ(ticked(), QList<int>{1});
    LanguageItems(*form)[1]->trigger();
    EXPECT_EQ(ticked(), QList<int>{1});
    form->ApplyLanguage(0);
    EXPECT_EQ(ticked(), QList<int>{0});
    form->ApplyLanguage(7);
    EXPECT_EQ(ticked(), QList<int>{}) << "no item for a language the catalogue does not list";
}

TEST_F(MainWindowTest, AWindowAddedLaterIsLabelledThroughTheSameTable) {
    // An about window owned by the main window, with a close button of the same name as the
    // main window's step button.
    auto* about = new QDialog(form.get());
    auto* close = new QPushButton(about);
    close->setObjectName(QStringLiteral("SpeedButton1"));
    auto* version = new QLabel(about);
    version->setObjectName(QStringLiteral("VerLabel"));
    dialogs.about = about;
    form->UseDialogs(dialogs);
    form->ApplyLanguage(0);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(close->text(), QStringLiteral("OK"));
    EXPECT_EQ(version->text(), QStringLiteral("Version: 2.20.00"));
    EXPECT_EQ(Control<QToolButton>(*form, "SpeedButton1")->text(), QStringLiteral("&Step"));
}

// Every row of the language table finds a control that can show its text, in the windows as
// start-up makes them.
TEST(LanguageTable, EveryRowFindsItsControl) {
    QTemporaryDir dir;
    StartupOptions options;
    options.appFolder = WriteLanguageFolder(dir);
    options.pause = [](int) {};
    Session session;
    const TarvoWindows windows = StartTarvo(session, options);
    LanguageWindows all;
    all.main = windows.main.get();
    all.mainControls = windows.main->ControlTexts();
    all.speed = windows.speed.get();
    all.condition = windows.condition.get();
    all.about = windows.about.get();
    all.help = windows.help.get();
    EXPECT_EQ(UnresolvedLanguageRows(all), std::vector<std::string>{});

    // A window without the named controls has its rows reported; its title row still resolves.
    QDialog bare;
    all.about = &bare;
    EXPECT_EQ(UnresolvedLanguageRows(all), (std::vector<std::string>{"about/VerLabel", "about/SpeedButton1", "about/Memo1"}));
    // So has a control that cannot show a caption.
    auto* notAButton = new QWidget(windows.help.get());
    Control(*windows.help, "SpeedButton1")->setObjectName(QStringLiteral("Renamed"));
    notAButton->setObjectName(QStringLiteral("SpeedButton1"));
    all.about = windows.about.get();
    EXPECT_EQ(UnresolvedLanguageRows(all), std::vector<std::string>{"help/SpeedButton1"});
}

// The main window's rows come from its commands; the order the language's texts are applied
// in stays as it was when they were one table (a copied caption after its source).
TEST_F(MainWindowTest, TheLanguageIsAppliedInTheLanguagesOrder) {
    LanguageWindows main;
    main.main = form.get();
    main.mainControls = form->ControlTexts();
    const std::vector<std::string> mainRows = {
        "File1", "Editare1", "Comenzi1", "Optiuni1", "Ajutor1", "FisierNou1", "FereastraNoua1", "ProgramNou1",
        "CitireFisier1", "SalvareFisier1", "Iesire1", "Copiere1", "Paste1", "Cut1", "ComenziSimple1",
        "ComenziCompuse1", "Pas1", "Salt1", "Rotire1", "RepetaNori1", "ProceduraNume1", "ExecutaNumeProcedura1",
        "CitConditie1", "DacaConditieAltfel1", "ConfigurareaVitezei1", "SelectLanguage1", "Despre1",
        "ExecutareProgram1", "StopareExecutie1", "ControlulTextului1", "ExecutareManuala1", "Ajutor2",
        "SpeedButton1", "SpeedButton2", "SpeedButton3", "ToolButton4", "ToolButton1", "ToolButton3", "ToolButton2",
        "ToolButton5", "ToolButton6", "(title)"};
    const std::vector<std::string> optionalRows = {
        "ToolButton7", "ToolButton8", "PauzaContinuare1", "PasCuPas1", "ContorLinii1", "Vedere1", "Marire1",
        "Micsorare1", "MarimeReala1", "SalvareImagine1", "SalvareCa1", "Anulare1", "Refacere1", "PasInapoi1",
        "SalvareSarcina1", "DeschidereSarcina1", "InchidereSarcina1"};
    const std::vector<std::string> order = LanguageRowsInOrder(main);
    ASSERT_GT(order.size(), mainRows.size() + optionalRows.size());
    for (std::size_t i = 0; i < mainRows.size(); ++i) EXPECT_EQ(order[i], "main/" + mainRows[i]) << i;
    for (std::size_t i = 0; i < optionalRows.size(); ++i)
        EXPECT_EQ(order[order.size() - optionalRows.size() + i], "main/" + optionalRows[i]) << i;
}

// The menu bar's titles are the exception: they fall back to their designed captions.
TEST_F(MainWindowTest, AnUnlistedLanguageEmptiesEveryTextButTheSuffixesAndTheMenuTitles) {
    form->ApplyLanguage(7);
    EXPECT_EQ(CaptionOrHint(*form, "File1"), QStringLiteral("&Fisier"));
    EXPECT_EQ(CaptionOrHint(*form, "Iesire1"), QString());
    // So do titles that would show nothing: an access-key marker alone, or blanks.
    WriteLanguageFile(appFolder, QStringLiteral("English.lng"), "[Data]\r\nFile=&\r\nEdit=   \r\nHelp=&Help\r\n");
    form->ApplyLanguage(0);
    EXPECT_EQ(CaptionOrHint(*form, "File1"), QStringLiteral("&Fisier"));
    EXPECT_EQ(CaptionOrHint(*form, "Editare1"), QStringLiteral("&Editare"));
    EXPECT_EQ(CaptionOrHint(*form, "Ajutor1"), QStringLiteral("&Help"));
    EXPECT_EQ(CaptionOrHint(*form, "ToolButton1"), QString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" ver. 2.20.00"));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "");
}

TEST_F(MainWindowTest, ALongTitleReachesTheWindowWholeAndIsKeptCut) {
    const QByteArray title(250, 'T');
    WriteLanguageFile(appFolder, QStringLiteral("English.lng"), "[Data]\r\nMainTitle=" + title + "\r\n");
    form->ApplyLanguage(0);
    EXPECT_EQ(form->windowTitle().size(), 263);
    // Kept cut to 255 characters, so that the next title has no room for the file name.
    Activate(*form);
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(title + " ver."));
}

}  // namespace
}  // namespace tarvo::testing

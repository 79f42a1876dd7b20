// The help and about windows: their fixed content, the language's texts on them, the page
// the help window keeps, and the mail link of the author's picture.
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "tests/desktop/GuiSupport.h"
#include "core/program/HelpExamples.h"
#include "desktop/app/AboutContent.h"
#include "desktop/app/CompoundHelp.h"
#include "desktop/app/Startup.h"
#include "desktop/common/WindowStyle.h"
#include "core/localisation/Language.h"

namespace tarvo::testing {

// Stands in for the system's mail program.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

namespace {

class HelpAboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Start(WriteLanguageFolder(dir));
    }

    void Start(const QString& appFolder) {
        StartupOptions options;
        options.appFolder = appFolder;
        options.pause = [](int) {};
        windows = StartTarvo(session, options);
        about = windows.about.get();
        help = windows.help.get();
    }

    QTemporaryDir dir;
    Session session;
    TarvoWindows windows;
    AboutWindow* about = nullptr;
    HelpWindow* help = nullptr;
};

TEST_F(HelpAboutTest, BothWindowsShowTheAboutContentAndCloseOnlyThroughTheirButton) {
    EXPECT_EQ(about->size(), QSize(450, 380));
    EXPECT_EQ(help->size(), QSize(458, 428));
    for (QDialog* window : {static_cast<QDialog*>(about), static_cast<QDialog*>(help)})
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint) << window->objectName().toStdString();
    for (const QWidget* window : {static_cast<QWidget*>(about), static_cast<QWidget*>(help)}) {
        const QLabel* shadow = Control<QLabel>(*window, "Label4");
        const QLabel* contact = Control<QLabel>(*window, "Label2");
        const QLabel* author = Control<QLabel>(*window, "Image1");
        // The white copy lies 3 pixels right and below the dark one: a light shadow.
        EXPECT_EQ(shadow->pos() - contact->pos(), QPoint(3, 3));
        EXPECT_EQ(shadow->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(contact->text(), shadow->text());
        EXPECT_TRUE(contact->text().contains(QStringLiteral("tarvo@example.org")));
        EXPECT_EQ(contact->text().count(QLatin1Char('\n')), 3);  // four lines
        EXPECT_EQ(Control<QLabel>(*window, "Image6")->pixmap().size(), QSize(284, 80));
        EXPECT_EQ(author->pixmap().size(), QSize(150, 179));
        EXPECT_EQ(author->toolTip(), AuthorHint());
    }
    EXPECT_NE(FindControl(*about, QStringLiteral("Bevel2")), nullptr);
    EXPECT_EQ(FindControl(*help, QStringLiteral("Bevel2")), nullptr);
    // The help page's credits leave out the author's address and thank one more.
    const QStringList aboutCredits = Control<QPlainTextEdit>(*about, "Memo1")->toPlainText().split(QLatin1Char('\n'));
    const QStringList helpCredits = Control<QPlainTextEdit>(*help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(aboutCredits.size(), 9);
    EXPECT_EQ(helpCredits.size(), 11);
    EXPECT_TRUE(aboutCredits.contains(QStringLiteral("  e-mail: tarvo@example.org")));
    EXPECT_FALSE(helpCredits.contains(QStringLiteral("  e-mail: tarvo@example.org")));
    for (const char* picture : {"Image3", "Image4", "Image5"})
        EXPECT_EQ(Control<QLabel>(*help, picture)->pixmap().size(), QSize(172, 81)) << picture;
}

// The rows of the label, as drawn, that hold a pixel of the given kind.
std::vector<int> InkRows(QWidget* label, bool (*ink)(QRgb)) {
    const QImage shot = label->grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (ink(shot.pixel(x, y))) {
                rows.push_back(y);
                break;
            }
    return rows;
}

bool Dark(QRgb pixel) { return qGray(pixel) < 100; }
bool White(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

// On both windows the contact text's four lines fit their label, below the version line,
// and the white shadow of every line shows (on the help page as well, whose page would be
// white without a panel of its own colour).
TEST_F(HelpAboutTest, TheContactTextFitsBelowTheVersionWithItsShadowShowing) {
    for (QWidget* window : {static_cast<QWidget*>(about), static_cast<QWidget*>(help)}) {
        const char* name = window == about ? "about" : "help";
        QWidget* version = Control(*window, "VerLabel");
        QWidget* contact = Control(*window, "Label2");
        QWidget* shadow = Control(*window, "Label4");
        const std::vector<int> versionInk = InkRows(version, Dark);
        const std::vector<int> contactInk = InkRows(contact, Dark);
        const std::vector<int> shadowInk = InkRows(shadow, White);
        ASSERT_FALSE(versionInk.empty() || contactInk.empty() || shadowInk.empty()) << name;
        EXPECT_LT(version->y() + versionInk.back(), contact->y() + contactInk.front()) << name;
        // Neither copy is cut at the bottom: the shadow ends 3 pixels below the text, as it
        // does at the top.
        EXPECT_LT(contactInk.back(), contact->height() - 1) << name;
        EXPECT_EQ(shadow->y() + shadowInk.front(), contact->y() + contactInk.front() + 3) << name;
        EXPECT_EQ(shadow->y() + shadowInk.back(), contact->y() + contactInk.back() + 3) << name;
        EXPECT_EQ(contact->parentWidget()->grab().toImage().pixel(2, 2) & 0xffffff, ButtonFace().rgb() & 0xffffff)
            << name;
    }
}

TEST_F(HelpAboutTest, TheLanguageLabelsBothWindows) {
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About..."));
    // The help window is titled with the Help menu's caption, without its access-key marker.
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(Control<QLabel>(*about, "VerLabel")->text(), QStringLiteral("Version: 2.20.00"));
    EXPECT_EQ(Control<QLabel>(*help, "VerLabel")->text(), QStringLiteral("Version: 2.20.00"));
    const QTabWidget* pages = Control<QTabWidget>(*help, "PageControl1");
    const QStringList tabs{pages->tabText(0), pages->tabText(1), pages->tabText(2)};
    EXPECT_EQ(tabs, (QStringList{"About...", "Simple commands", "Compound commands"}));
    EXPECT_EQ(Control<QLabel>(*help, "Label6")->text(), QStringLiteral("One point on, with a line."));
    EXPECT_EQ(Control<QLabel>(*help, "Label10")->text(), QStringLiteral("A quarter turn."));

    // A language without the version word keeps only the suffix.
    LanguageItems(*windows.main)[1]->trigger();
    EXPECT_EQ(Control<QLabel>(*about, "VerLabel")->text(), QStringLiteral(": 2.20.00"));
    EXPECT_EQ(Control<QLabel>(*help, "VerLabel")->text(), QStringLiteral(": 2.20.00"));
    EXPECT_EQ(Control<QPushButton>(*about, "SpeedButton1")->text(), QStringLiteral("Bine"));
}

TEST_F(HelpAboutTest, TheCommandTitlesShowTheWholeKeywordBeyondTwentyCharacters) {
    WriteLanguageFile(dir.path() + QLatin1Char('/'), QStringLiteral("Romana.lng"),
                      "[Data]\r\nFStep=STEPSTEPSTEPSTEPSTEPSTEPS\r\nFJump=JUMPINGJUMPINGJUMPING22\r\n"
                      "FRotate=ROTATEROTATEROTATEROTATE\r\n");
    // Such words can never be matched, so the menu refuses the file; a start applies it.
    windows.main->ApplyLanguage(1);
    EXPECT_EQ(Control<QLabel>(*help, "Label5")->text(), QStringLiteral("STEPSTEPSTEPSTEPSTEPSTEPS"));
    EXPECT_EQ(Control<QLabel>(*help, "Label8")->text(), QStringLiteral("JUMPINGJUMPINGJUMPING22"));
    EXPECT_EQ(Control<QLabel>(*help, "Label9")->text(), QStringLiteral("ROTATEROTATEROTATEROTATE"));
    EXPECT_EQ(session.vocabulary.Keyword(SlotStep), "STEPSTEPSTEPSTEPSTEP");
}

TEST_F(HelpAboutTest, TheHelpWindowOpensOnThePageLeftOpenLastTime) {
    QAction* helpItem = MenuItem(*windows.main, "Ajutor2");
    QList<int> pagesShown;
    AnswerNextModal<HelpWindow>([&](HelpWindow* shown) {
        pagesShown << Control<QTabWidget>(*shown, "PageControl1")->currentIndex();
        Control<QTabWidget>(*shown, "PageControl1")->setCurrentIndex(1);
        Control<QPushButton>(*shown, "SpeedButton1")->click();
    });
    helpItem->trigger();
    EXPECT_FALSE(help->isVisible());
    AnswerNextModal<HelpWindow>([&](HelpWindow* shown) {
        pagesShown << Control<QTabWidget>(*shown, "PageControl1")->currentIndex();
        Control<QPushButton>(*shown, "SpeedButton1")->click();
    });
    helpItem->trigger();
    EXPECT_EQ(pagesShown, (QList<int>{0, 1}));
}

// At 2x the compound commands' pictures grow with the page's text, every pixel a 2 x 2 block.
TEST_F(HelpAboutTest, TheCompoundHelpsPicturesGrowWithTheZoom) {
    QAction* helpItem = MenuItem(*windows.main, "Ajutor2");
    const auto firstPicture = [&] {
        QImage picture;
        AnswerNextModal<HelpWindow>([&](HelpWindow* shown) {
            Control<QTabWidget>(*shown, "PageControl1")->setCurrentIndex(2);
            const QTextDocument& page = *Control<QTextBrowser>(*shown, "HelpMemo")->document();
            picture = page.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("example:1"))).value<QImage>();
            Control<QPushButton>(*shown, "SpeedButton1")->click();
        });
        helpItem->trigger();
        return picture;
    };
    const QImage design = firstPicture();
    ASSERT_FALSE(design.isNull());
    MenuItem(*windows.main, "Marire1")->trigger();
    ASSERT_EQ(windows.main->Zoom(), 2);
    EXPECT_EQ(firstPicture(), design.scaled(design.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    MenuItem(*windows.main, "Micsorare1")->trigger();
    EXPECT_EQ(firstPicture(), design);
}

TEST_F(HelpAboutTest, TheAboutItemShowsTheAboutWindowUntilItsButtonCloses) {
    bool shown = false;
    AnswerNextModal<AboutWindow>([&](AboutWindow* box) {
        shown = box == about;
        Control<QPushButton>(*box, "SpeedButton1")->click();
    });
    MenuItem(*windows.main, "Despre1")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(HelpAboutTest, TheAuthorsPictureWritesToTheProject) {
    MailCatcher mail;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "Open");
    QTest::mouseClick(Control(*about, "Image1"), Qt::LeftButton);
    QTest::mouseClick(Control(*help, "Image1"), Qt::LeftButton);
    QTest::mouseClick(Control(*help, "Image1"), Qt::RightButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    const QUrl link(QStringLiteral("mailto:tarvo@example.org"));
    EXPECT_EQ(mail.urls, (QList<QUrl>{link, link}));
}

// The shipped languages fill the help window completely; the page on the compound commands
// explains them in each language, with examples in the language's own keywords and a picture
// of what each example draws.
TEST_F(HelpAboutTest, EveryShippedLanguageFillsTheHelpWindowInItsOwnWords) {
    const std::string shipped = TARVO_SOURCE_DIR "/resources/";
    windows = {};
    Start(QString::fromLocal8Bit(shipped.c_str()));
    const QList<QAction*> languages = LanguageItems(*windows.main);
    ASSERT_GE(languages.size(), 5);
    for (QAction* language : languages) {
        language->trigger();
        const LanguageTexts texts = ReadLanguage(shipped, session.CurrentLanguage);
        const std::string name = language->text().toStdString();
        EXPECT_EQ(Control<QLabel>(*help, "Label5")->text(), FromBytes(texts[DataKey::FStep], *texts.codePage)) << name;
        for (const char* text : {"Label6", "Label7", "Label10"})
            EXPECT_FALSE(Control<QLabel>(*help, text)->text().isEmpty()) << name << " " << text;
        EXPECT_TRUE(Control<QLabel>(*help, "VerLabel")->text().endsWith(QStringLiteral(": 2.20.00"))) << name;
        EXPECT_GT(Control<QLabel>(*help, "VerLabel")->text().size(), 9) << name;

        // The page is written when it comes into view.
        auto* page = Control<QTextBrowser>(*help, "HelpMemo");
        help->show();
        Control<QTabWidget>(*help, "PageControl1")->setCurrentIndex(2);
        const QString shown = page->toPlainText();
        const auto word = [&texts](DataKey key) { return FromBytes(texts[key], *texts.codePage); };
        for (const QString& expected :
             {word(DataKey::FRepeat) + QStringLiteral(" 4 ") + word(DataKey::FTimes),
              word(DataKey::FEnd) + QLatin1Char(' ') + word(DataKey::SFProcedure),
              word(DataKey::FWhile) + QLatin1Char(' ') + word(DataKey::NO_Cond) + QLatin1Char(' ') + word(DataKey::Cond1),
              word(DataKey::FIf) + QLatin1Char(' ') + word(DataKey::Cond2) + QLatin1Char(' ') + word(DataKey::FThen),
              word(DataKey::FExecute) + QLatin1Char(' ') + FromBytes(texts.Text("HelpProcedureName"), *texts.codePage),
              QStringLiteral("// ") + FromBytes(texts.Text("HelpNote"), *texts.codePage), FromBytes(texts.Text("HelpRepeat"), *texts.codePage),
              FromBytes(texts.Text("HelpCommentText"), *texts.codePage), FromBytes(texts.Text("HelpConditions"), *texts.codePage)})
            EXPECT_TRUE(shown.contains(expected)) << name << ": " << expected.toStdString();
        for (int n = 1; n <= 6; ++n) {
            const QVariant picture =
                page->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("example:%1").arg(n)));
            EXPECT_FALSE(picture.value<QImage>().isNull()) << name << ": picture " << n;
            EXPECT_LE(picture.value<QImage>().width(), 400) << name << ": picture " << n;
        }
        help->hide();
    }
}

// Each example runs as a pupil's program would, and its picture is what it draws.
TEST_F(HelpAboutTest, TheExamplesPictureShowsWhatItDraws) {
    const HelpExample square = HelpExamples(session.vocabulary, {"DASH", "note"}).front();
    ASSERT_EQ(square.topic, HelpTopic::Repeat);
    const QImage picture = ExamplePicture(square.lines, session.vocabulary);
    // The square from (0, 0) to (1, 1) lies in the whole cells (0, 0) to (2, 2) of the field
    // (37 x 37 pixels from grid line to grid line), shown three times as large; the actor,
    // at its own size, stands back on (0, 0) facing East, its 40 x 40 picture above the square.
    ASSERT_EQ(picture.size(), QSize(3 * 37, 38 + 3 * 37));
    const QPoint field(0, 38);
    const struct {
        const char* what;
        QPoint at;  // in the enlarged drawing
        QRgb colour;
    } rules[] = {
        {"the top side, right of the actor", {50, 2}, qRgb(0, 0, 0)},
        {"the right side", {55, 27}, qRgb(0, 0, 0)},
        {"the bottom side", {27, 55}, qRgb(0, 0, 0)},
        {"the left side", {1, 27}, qRgb(0, 0, 0)},
        {"inside the square", {27, 27}, qRgb(192, 192, 192)},
        {"a grid point beyond the square", {72, 108}, qRgb(255, 255, 0)},
    };
    for (const auto& r : rules) EXPECT_EQ(picture.pixel(field + r.at), r.colour) << r.what;
    int actor = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 40; ++x) actor += picture.pixel(x, y) != qRgb(240, 240, 240);
    EXPECT_GT(actor, 300) << "the actor above the square";
    EXPECT_TRUE(ExamplePicture({"[", "NO SUCH COMMAND", "]"}, session.vocabulary).isNull()) << "rejected";
}

}  // namespace
}  // namespace tarvo::testing

#include "HelpAboutTest.moc"

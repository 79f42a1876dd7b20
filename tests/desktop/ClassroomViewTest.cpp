// What a teacher needs in front of a class: the window shown larger in whole steps, and the
// field's picture kept from the window as the runner would make it.
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "desktop/app/AboutWindow.h"
#include "desktop/app/HelpWindow.h"
#include "desktop/language/SpeedDialog.h"

#include "desktop/common/Zoom.h"
#include "desktop/field/PictureFile.h"
#include "drawing/FieldGeometry.h"
#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

using namespace geometry;

class ClassroomViewTest : public ProgramFilesTest {
protected:
    QWidget* Field() const { return Control(*form, "Image1"); }
    QWidget* Sprite() const { return Control(*form, "Image2"); }
    QImage Shown(QWidget* control) const { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A step to the right, a turn, a step down: a trail along a row and a column.
    void RunCorner() {
        Type({"[", "STEP", "ROTATE", "STEP", "]"});
        session.run.Speed = 20;
        Click("ToolButton1");
        ASSERT_EQ(pupil.boxes, QStringList{"Program finished."});
        pupil.boxes.clear();
    }

    void SavePicture(const QString& chosen, const char* filter) {
        pupil.Then([chosen, filter](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(QString::fromLatin1(filter));
            TypeFileName(dialog, chosen);
        });
        Trigger("SalvareImagine1");
        EXPECT_TRUE(pupil.Done());
    }

    // The runner's picture of the same program from the same language.
    QByteArray RunnerPicture(const char* option, const QString& picture) {
        Write(Path("corner.trv"), "[\r\nSTEP\r\nROTATE\r\nSTEP\r\n]\r\n");
        QProcess runner;
        runner.start(QStringLiteral(TARVO_BIN_DIR "/tarvo-run"),
                     {QStringLiteral("--language"), appFolder + QStringLiteral("Language/English.lng"),
                      QString::fromLatin1(option), picture, Path("corner.trv")});
        EXPECT_TRUE(runner.waitForFinished(30000));
        EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
        return Bytes(picture);
    }
};

TEST_F(ClassroomViewTest, TheSavedPictureIsTheRunnersPicturePixelForPixel) {
    RunCorner();
    SavePicture(Path("corner"), "PNG Pictures (*.png)");  // no type in the name: the filter's
    // The very bytes the painter gives, which are the bytes the runner writes.
    EXPECT_EQ(Bytes(Path("corner.png")), QByteArray::fromStdString(form->FieldView().PngBytes()));
    const QImage saved(Path("corner.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(CompositeWidth, CompositeHeight));
    const QImage runner = QImage::fromData(RunnerPicture("--png", Path("runner.png")));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), runner.convertToFormat(QImage::Format_RGB32));
    // The trail as the window shows it: the first step's row, 18 black pixels.
    const QPoint field(FieldLeft - CompositeLeft, FieldTop - CompositeTop);
    EXPECT_EQ(saved.pixel(field + QPoint(17, 0)), qRgb(0, 0, 0));

    // The name's type wins over the filter, whatever its letter case.
    SavePicture(Path("corner.SVG"), "PNG Pictures (*.png)");
    EXPECT_EQ(Bytes(Path("corner.SVG")), RunnerPicture("--svg", Path("runner.svg")));
    EXPECT_TRUE(pupil.boxes.isEmpty());
}

TEST_F(ClassroomViewTest, APictureThatCannotBeWrittenIsReported) {
    RunCorner();
    SavePicture(Path("missing/corner.png"), "PNG Pictures (*.png)");
    EXPECT_EQ(pupil.boxes, QStringList{QStringLiteral("Cannot create file ") + Path("missing/corner.png")});
}

TEST(PictureName, TheTypeFollowsTheNameElseTheFilter) {
    const struct {
        const char *chosen, *path;
        PictureType filter, type;
    } cases[] = {
        {"a.png", "a.png", PictureType::Svg, PictureType::Png},
        {"a.svg", "a.svg", PictureType::Png, PictureType::Svg},
        {"a.Svg", "a.Svg", PictureType::Png, PictureType::Svg},
        {"a", "a.png", PictureType::Png, PictureType::Png},
        {"a", "a.svg", PictureType::Svg, PictureType::Svg},
        {"a.trv", "a.trv.svg", PictureType::Svg, PictureType::Svg},
    };
    for (const auto& c : cases) {
        const PictureName name = PictureNameFor(QString::fromLatin1(c.chosen), c.filter);
        EXPECT_EQ(name.path, QString::fromLatin1(c.path)) << c.chosen;
        EXPECT_EQ(name.type, c.type) << c.chosen;
    }
}

// A hint shows in a font as many times its designed size as the window is zoomed, and in the
// designed one again at 1x.
TEST_F(ClassroomViewTest, HintsAreWrittenAtTheWindowsZoom) {
    const auto hintFont = [this] {
        auto* button = Control<QToolButton>(*form, "ToolButton1");
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &help);
        const auto shownHint = [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->inherits("QTipLabel") && window->isVisible()) return window;
            return static_cast<QWidget*>(nullptr);
        };
        const QWidget* hint = shownHint();
        const QFont font = hint ? hint->font() : QFont();
        QToolTip::hideText();
        // A hint still in view would be given the next text as it is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownHint(); })) << "the hint did not go";
        return hint ? QFontInfo(font).pixelSize() : 0;
    };
    const int design = hintFont();
    ASSERT_GT(design, 0) << "no hint shown";
    Trigger("Marire1");
    ASSERT_EQ(form->Zoom(), 2);
    EXPECT_EQ(hintFont(), 2 * design);
    Trigger("Micsorare1");
    EXPECT_EQ(hintFont(), design);
}

// At 2x every field pixel is a 2 x 2 block, so each rule of the field holds at twice the
// place: the grid, the trail, the plain columns on the right, and the sprite's tail on its point.
TEST_F(ClassroomViewTest, AtTwiceTheSizeEveryFieldPixelIsATwoByTwoBlock) {
    RunCorner();
    Trigger("Marire1");
    ASSERT_EQ(form->Zoom(), 2);
    EXPECT_EQ(Control(*form, "ClientArea")->size(), QSize(1264, 868));
    EXPECT_EQ(Field()->geometry(), QRect(546, 86, 650, 758));

    const QImage bitmap = form->FieldView().Image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = Shown(Field());
    ASSERT_EQ(shown.size(), bitmap.size() * 2);
    EXPECT_EQ(shown, bitmap.scaled(bitmap.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const struct {
        const char* rule;
        QPoint pixel;  // of the field bitmap
        QRgb colour;
    } rules[] = {
        {"a grid point", {18, 36}, qRgb(255, 255, 0)},
        {"a gap of the dotted grid", {19, 36}, qRgb(192, 192, 192)},
        {"the first step, its first pixel", {0, 0}, qRgb(0, 0, 0)},
        {"the first step, its last pixel", {17, 0}, qRgb(0, 0, 0)},
        {"the step down", {18, 17}, qRgb(0, 0, 0)},
        {"right of the last column of points", {315, 200}, qRgb(192, 192, 192)},
    };
    for (const auto& r : rules)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(shown.pixel(r.pixel * 2 + QPoint(dx, dy)), r.colour) << r.rule;

    // The actor stands at (1, 1) facing South: its tail tip, sprite pixel (27, 38), lies on
    // the point, now two window pixels for each.
    EXPECT_EQ(Sprite()->geometry(), QRect(QPoint(SpriteLeft(1, 3), SpriteTop(1, 3)) * 2, QSize(80, 80)));
    const QImage sprite = form->FieldView().Sprite().convertToFormat(QImage::Format_ARGB32);
    const QImage spriteShown = Shown(Sprite());
    ASSERT_EQ(spriteShown.size(), QSize(80, 80));
    int opaque = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb pixel = sprite.pixel(x / 2, y / 2);
            if (qAlpha(pixel) != 255) continue;
            ++opaque;
            EXPECT_EQ(spriteShown.pixel(x, y), pixel | 0xff000000) << x << "," << y;
        }
    EXPECT_GT(opaque, 0);

    // A step at 2x repaints its part of the field at once, as at 1x.
    Click("ToolButton5");
    Click("SpeedButton1");
    EXPECT_EQ(Shown(Field()).pixel(QPoint(18, 35) * 2), qRgb(0, 0, 0));
}

TEST_F(ClassroomViewTest, TheWholeWindowGrowsInWholeStepsAndReturnsToItsDesign) {
    QWidget* editor = Editor();
    auto* run = Control<QToolButton>(*form, "ToolButton1");
    const QRect editorAt1 = editor->geometry();
    const QRect runAt1 = run->geometry();
    const QSize windowAt1 = form->size();
    EXPECT_EQ(MenuItem(*form, "Marire1")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))}));
    EXPECT_EQ(MenuItem(*form, "Micsorare1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    EXPECT_EQ(MenuItem(*form, "MarimeReala1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    EXPECT_FALSE(MenuItem(*form, "Micsorare1")->isEnabled());

    for (int k = 2; k <= MaxZoom + 1; ++k) Trigger("Marire1");
    ASSERT_EQ(form->Zoom(), MaxZoom);
    EXPECT_FALSE(MenuItem(*form, "Marire1")->isEnabled());
    EXPECT_EQ(Control(*form, "ClientArea")->size(), QSize(632, 434) * 4);
    EXPECT_EQ(editor->geometry(), QRect(editorAt1.topLeft() * 4, editorAt1.size() * 4));
    EXPECT_EQ(run->geometry(), QRect(runAt1.topLeft() * 4, runAt1.size() * 4));
    EXPECT_EQ(editor->font().pixelSize(), 12 * 4);
    EXPECT_EQ(Control(*form, "SpeedButton1")->font().pixelSize(), 11 * 4);
    EXPECT_EQ(run->iconSize(), QSize(64, 64));
    EXPECT_EQ(run->icon().pixmap(QSize(64, 64)).size(), QSize(64, 64)) << "the picture itself is enlarged";

    Trigger("Micsorare1");
    EXPECT_EQ(form->Zoom(), 3);
    EXPECT_EQ(Field()->geometry(), QRect(QPoint(FieldLeft, FieldTop) * 3, QSize(FieldImageWidth, FieldImageHeight) * 3));

    Trigger("MarimeReala1");
    EXPECT_EQ(form->Zoom(), 1);
    EXPECT_EQ(editor->geometry(), editorAt1);
    EXPECT_EQ(run->geometry(), runAt1);
    EXPECT_EQ(editor->font().pixelSize(), 12);
    EXPECT_EQ(run->iconSize(), QSize(16, 16));
    EXPECT_EQ(Field()->geometry(), QRect(FieldLeft, FieldTop, FieldImageWidth, FieldImageHeight));
    EXPECT_EQ(Sprite()->geometry(), QRect(FieldLeft, SpriteTopBase, SpriteSize, SpriteSize));
    form->adjustSize();
    EXPECT_EQ(form->size(), windowAt1);
}

TEST_F(ClassroomViewTest, TheZoomIsRememberedForTheNextStart) {
    Trigger("Marire1");
    Trigger("Marire1");
    MainWindow next(session, TestWindowContext(appFolder));
    EXPECT_EQ(next.Zoom(), 3);
    EXPECT_EQ(Control(next, "ClientArea")->size(), QSize(632, 434) * 3);
    Trigger("MarimeReala1");
    EXPECT_EQ(MainWindow(session, TestWindowContext(appFolder)).Zoom(), 1);
}

// A stored zoom is read back only as a zoom the window can show.
TEST(ZoomOption, IsAWholeStepWithinTheWindowsRange) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Settings settings(PathBytes(WriteLanguageFolder(dir)), true, "");
    EXPECT_EQ(ReadOption(settings, ZoomOption), 1) << "before the first choice";
    QWidget window;
    RememberOption(settings, ZoomOption, 3, window);
    EXPECT_EQ(settings.Read("View", "Zoom"), "3");
    EXPECT_EQ(ReadOption(settings, ZoomOption), 3);
    for (const char* odd : {"0", "5", "-2", "2.5", "big", ""}) {
        settings.Write("View", "Zoom", odd);
        EXPECT_EQ(ReadOption(settings, ZoomOption), 1) << odd;
    }
}

// The later items have captions before any language is applied, and a language that lacks
// their keys shows the built-in English ones.
// A zoom kept from the last start shows the window exactly as the same zoom chosen during the
// session: each control's font is its own design's at twice the size, never a font that its
// panel had already enlarged.
TEST_F(ClassroomViewTest, AKeptZoomShowsTheWindowAsAZoomChosenInTheSession) {
    Trigger("Marire1");
    MainWindow next(session, TestWindowContext(appFolder));
    next.ApplyLanguage(0);
    ASSERT_EQ(next.Zoom(), 2);
    for (const char* name : {"Panel1", "Panel2", "SpeedButton1", "SpeedButton2", "SpeedButton3", "Memo1", "ToolButton1"}) {
        EXPECT_EQ(Control(next, name)->font(), Control(*form, name)->font()) << name;
        EXPECT_EQ(Control(next, name)->geometry(), Control(*form, name)->geometry()) << name;
    }
    EXPECT_EQ(Control(next, "SpeedButton1")->font().pixelSize(), 11 * 2);
    EXPECT_EQ(Shown(Control(next, "Panel2")), Shown(Control(*form, "Panel2")));
    // Back at the designed size, and at 2x again, the window is as the session's.
    MenuItem(next, "MarimeReala1")->trigger();
    EXPECT_EQ(Control(next, "SpeedButton1")->font().pixelSize(), 11);
    MenuItem(next, "Marire1")->trigger();
    EXPECT_EQ(Shown(Control(next, "Panel2")), Shown(Control(*form, "Panel2")));
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// The test's screens: a laptop's 1366 x 768 holds only the designed size, a projector's
// 1920 x 1080 holds 2x, a large one every step. A kept 4x starts at the largest that fits and
// stays the choice kept.
TEST_F(ClassroomViewTest, OnlyTheZoomStepsWhoseWindowFitsTheScreenAreOffered) {
    for (int k = 2; k <= MaxZoom; ++k) Trigger("Marire1");
    const struct {
        const char* screen;
        int largest;
    } cases[] = {{"Laptop", 1}, {"Projector", 2}, {"Large", 4}};
    for (const auto& c : cases) {
        QScreen* screen = ScreenNamed(c.screen);
        ASSERT_NE(screen, nullptr) << c.screen;
        MainWindow window(session, TestWindowContext(appFolder));
        window.setScreen(screen);
        window.move(screen->availableGeometry().topLeft());
        window.show();
        EXPECT_EQ(window.Zoom(), c.largest) << c.screen;
        EXPECT_FALSE(MenuItem(window, "Marire1")->isEnabled()) << c.screen;
        EXPECT_EQ(MenuItem(window, "Micsorare1")->isEnabled(), c.largest > 1) << c.screen;
        EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
            << c.screen << " " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        if (c.largest > 1) {
            MenuItem(window, "Micsorare1")->trigger();
            EXPECT_TRUE(MenuItem(window, "Marire1")->isEnabled()) << c.screen << ": a step below the largest";
            MenuItem(window, "Marire1")->trigger();
        }
        // Kept as chosen: a window that could not grow changed nothing.
        EXPECT_EQ(ReadOption(TestWindowContext(appFolder).settings, ZoomOption), c.largest == 1 ? MaxZoom : c.largest)
            << c.screen;
        // The next screen starts from the choice 4x again.
        RememberOption(TestWindowContext(appFolder).settings, ZoomOption, MaxZoom, window);
    }
}

// Records the size and the text's font of each window as it shows, after the zoom has been
// put on it.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    struct Shown {
        QString name;
        QSize size;
        int textPixels;  // the first label's font, in pixels high
    };
    std::vector<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShowToParent || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || qobject_cast<QMainWindow*>(window)) return false;
        const QLabel* label = window->findChild<QLabel*>();
        shown.push_back({window->metaObject()->className(), window->size(), label ? QFontInfo(label->font()).pixelSize() : 0});
        return false;
    }
};

// At 2x every other window of the program shows at 2x as well: the designed dialogs at twice
// their size, a message box with its text twice as high; back at 1x they are as designed.
TEST_F(ClassroomViewTest, EveryOtherWindowShowsAtTheMainWindowsZoom) {
    SpeedDialog speed(session.run);
    AboutWindow about;
    HelpWindow help;
    form->UseDialogs({&speed, condition.get(), &about, &help});
    form->ApplyLanguage(0);
    const auto openAll = [this] {
        for (const char* item : {"ConfigurareaVitezei1", "Despre1", "Ajutor2"}) {
            pupil.Then([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
            Trigger(item);
        }
        pupil.PicksCondition(0);
        Trigger("CitConditie1");
        Click("ToolButton2");  // Check, answered by a message box
        EXPECT_TRUE(pupil.Done());
    };
    ShownWindows windows;
    openAll();
    Trigger("Marire1");
    openAll();
    Trigger("MarimeReala1");
    openAll();

    ASSERT_EQ(windows.shown.size(), 15u);
    const auto at1 = windows.shown.begin(), at2 = at1 + 5, again = at1 + 10;
    const QSize designed[] = {{242, 97}, {450, 380}, {458, 428}, {222, 73}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(at1[i].size, designed[i]) << at1[i].name.toStdString();
        EXPECT_EQ(at2[i].size, designed[i] * 2) << at2[i].name.toStdString();
    }
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(at2[i].textPixels, at1[i].textPixels * 2) << at2[i].name.toStdString();
        EXPECT_EQ(again[i].size, at1[i].size) << again[i].name.toStdString();
        EXPECT_EQ(again[i].textPixels, at1[i].textPixels) << again[i].name.toStdString();
    }
    EXPECT_EQ(at2[4].name, QStringLiteral("QMessageBox"));
    EXPECT_GE(at2[4].size.height(), at1[4].size.height() * 3 / 2);
}

TEST_F(ClassroomViewTest, TheNewItemsAreCaptionedFromTheirOptionalKeys) {
    form->ApplyLanguage(1);  // the test's Romanian has none of them
    EXPECT_EQ(MenuItem(*form, "Vedere1")->text(), QStringLiteral("&View"));
    EXPECT_EQ(MenuItem(*form, "SalvareImagine1")->text(), QStringLiteral("Save Picture..."));
    EXPECT_EQ(MenuItem(*form, "MarimeReala1")->text(), QStringLiteral("&Actual Size"));
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), "[General]\r\nName=R\r\n[Data]\r\nView=&Vedere\r\n");
    form->ApplyLanguage(1);
    EXPECT_EQ(MenuItem(*form, "Vedere1")->text(), QStringLiteral("&Vedere"));
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[4], MenuItem(*form, "Vedere1")) << "after Options";
}

}  // namespace
}  // namespace tarvo::testing

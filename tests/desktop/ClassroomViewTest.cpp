// What a teacher needs in front of a class: the field's picture kept from the window as the
// runner would make it.
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QToolButton>

#include "desktop/field/PictureFile.h"
#include "drawing/FieldGeometry.h"
#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

using namespace geometry;

class ClassroomViewTest : public EditingTest {
protected:
    QString Path(const QString& name) const { return files.path() + QLatin1Char('/') + name; }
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

    QTemporaryDir files;
};

TEST_F(ClassroomViewTest, TheSavedPictureIsTheRunnersPicturePixelForPixel) {
    RunCorner();
    SavePicture(Path("corner"), "PNG Pictures (*.png)");  // no type in the name: the filter's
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

// A later item has its caption before any language is applied, and a language that lacks
// its key shows the built-in English one.
TEST_F(ClassroomViewTest, TheNewItemIsCaptionedFromItsOptionalKey) {
    form->ApplyLanguage(1);  // the test's Romanian does not have it
    EXPECT_EQ(MenuItem(*form, "SalvareImagine1")->text(), QStringLiteral("Save Picture..."));
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"),
                      "[General]\r\nName=R\r\n[Data]\r\nSavePicture=Salvare Imagine...\r\n");
    form->ApplyLanguage(1);
    EXPECT_EQ(MenuItem(*form, "SalvareImagine1")->text(), QStringLiteral("Salvare Imagine..."));
}

}  // namespace
}  // namespace tarvo::testing

// The field drawn without a window: the bitmap to the pixel, the sprite's place and picture,
// and the composite PNG and SVG pictures the runner saves.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "drawing/FieldGeometry.h"
#include "drawing/FieldPainter.h"
#include "core/language/Session.h"
#include "runner/PictureRecord.h"

namespace tarvo {
namespace {

const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kBlack = qRgb(0, 0, 0);

QRgb At(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffffu) | 0xff000000u; }

class FieldPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.field.AttachView(&painter);
        session.field.ResetField();
    }
    FieldPainter painter;
    Session session;
};

TEST_F(FieldPainterTest, ClearedFieldIsSilverWithADottedYellowGrid) {
    const QImage& image = painter.Image();
    ASSERT_EQ(image.size(), QSize(325, 379));
    struct Case {
        int x, y;
        QRgb colour;
    } cases[] = {
        {0, 0, kYellow},     {18, 18, kYellow},  {306, 378, kYellow}, {306, 0, kYellow},  // grid points
        {1, 0, kSilver},     {2, 0, kYellow},    {0, 1, kSilver},     {0, 2, kYellow},    // dots and gaps
        {9, 9, kSilver},     {17, 17, kSilver},                                          // inside a cell
        {308, 0, kSilver},   {315, 200, kSilver}, {324, 378, kSilver},                   // right of the last column
    };
    for (const Case& c : cases) EXPECT_EQ(At(image, c.x, c.y), c.colour) << c.x << "," << c.y;
    for (int y = 0; y < 379; ++y)
        for (int x = 307; x < 325; ++x) ASSERT_EQ(At(image, x, y), kSilver) << x << "," << y;
}

TEST_F(FieldPainterTest, AStepPaintsUpToButNotIncludingItsEndPixel) {
    session.field.StepForward();  // (0,0) -> (1,0)
    const QImage& image = painter.Image();
    for (int x = 0; x <= 17; ++x) EXPECT_EQ(At(image, x, 0), kBlack) << x;
    EXPECT_EQ(At(image, 18, 0), kYellow);
    session.field.StepForward();  // -> (2,0)
    for (int x = 18; x <= 35; ++x) EXPECT_EQ(At(image, x, 0), kBlack) << x;
    EXPECT_EQ(At(image, 36, 0), kYellow);

    // Back along the line westwards: the line starts at (36,0) and leaves (18,0) out, which is
    // black already; a line down from (18,0) leaves (18,18) as the grid left it.
    painter.DrawStepLine(1, 0, 1, 1);
    for (int y = 0; y <= 17; ++y) EXPECT_EQ(At(image, 18, y), kBlack) << y;
    EXPECT_EQ(At(image, 18, 18), kYellow);
}

// Every new field starts from one blank field; a line drawn on one field is on no other.
TEST_F(FieldPainterTest, ANewFieldForgetsTheLinesOfTheLastOne) {
    session.field.StepForward();
    FieldPainter other;
    Session second;
    second.field.AttachView(&other);
    second.field.ResetField();
    session.field.ResetField();
    for (const QImage* image : {&painter.Image(), &other.Image()}) {
        EXPECT_EQ(At(*image, 1, 0), kSilver);
        EXPECT_EQ(At(*image, 2, 0), kYellow);
    }
}

TEST_F(FieldPainterTest, ARefusedStepPaintsNothingAndLeavesTheSprite) {
    for (int i = 0; i < 3; ++i) session.field.TurnClockwise();  // North at (0,0)
    const QImage before = painter.Image();
    const QPoint sprite = painter.SpritePos();
    session.field.StepForward();
    EXPECT_EQ(painter.Image(), before);
    EXPECT_EQ(painter.SpritePos(), sprite);
    EXPECT_EQ(painter.SpritePicture(), "IMG1");
}

TEST_F(FieldPainterTest, SpriteTakesTheOffsetAndPictureOfItsHeading) {
    struct Case {
        int x, y, heading;
        QPoint topLeft;
    } cases[] = {
        {0, 0, East, {273, 5}},   {0, 0, North, {253, 5}}, {0, 0, West, {235, 5}},
        {0, 0, South, {246, 5}},  {17, 21, East, {579, 383}}, {3, 2, South, {300, 41}},
    };
    for (const Case& c : cases) {
        painter.PlaceSprite(c.x, c.y, c.heading);
        EXPECT_EQ(painter.SpritePos(), c.topLeft) << c.x << "," << c.y << " heading " << c.heading;
        // The tail tip, sprite pixel (-dx, 38 - dy), lies on the walker's grid point.
        const auto offset = geometry::SpriteOffsets[c.heading];
        EXPECT_EQ(c.topLeft + QPoint(-offset.dx, 38 - offset.dy), QPoint(273 + 18 * c.x, 43 + 18 * c.y));
    }
    session.field.TurnClockwise();  // East -> South: the picture changes, the sprite moves 27 left
    EXPECT_EQ(painter.SpritePicture(), "IMG3");
    EXPECT_EQ(painter.SpritePos(), QPoint(246, 5));
}

TEST(SpritePictures, AllSixAre40By40WithTheirBottomLeftColourSeeThrough) {
    for (const char* name : {"IMG0", "IMG1", "IMG2", "IMG3", "TRUP0", "TRUP1"}) {
        InitPictureResources();
        const QImage original = QImage(QStringLiteral(":/pictures/%1.bmp").arg(QLatin1String(name)));
        const QImage sprite = LoadTransparentPicture(name);
        ASSERT_EQ(original.size(), QSize(40, 40)) << name;
        const QRgb transparent = original.pixel(0, 39);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(qAlpha(sprite.pixel(x, y)), original.pixel(x, y) == transparent ? 0 : 255)
                    << name << " " << x << "," << y;
    }
    // The tail tip, which stands on the walker's point, is drawn in every walker picture.
    for (int heading = 0; heading < 4; ++heading) {
        const auto offset = geometry::SpriteOffsets[heading];
        const QImage sprite = LoadTransparentPicture("IMG" + std::to_string(heading));
        EXPECT_EQ(qAlpha(sprite.pixel(-offset.dx, 38 - offset.dy)), 255) << heading;
    }
    EXPECT_TRUE(LoadTransparentPicture("IMG9").isNull());
}

TEST_F(FieldPainterTest, CompositeShowsTheFieldUnderTheTransparentSprite) {
    session.field.StepForward();  // the sprite now stands at window (291,5)
    const QImage picture = painter.Composite();
    ASSERT_EQ(picture.size(), QSize(384, 418));
    const QRgb face = qRgb(240, 240, 240);
    // The field bitmap lies at (38,38); the window's face colour is around it.
    EXPECT_EQ(At(picture, 38 + 10, 38 + 0), kBlack);
    EXPECT_EQ(At(picture, 38 + 315, 38 + 200), kSilver);
    EXPECT_EQ(At(picture, 0, 417), face);
    const QPoint spriteAt = painter.SpritePos() - QPoint(235, 5);
    ASSERT_EQ(spriteAt, QPoint(56, 0));
    const QImage& sprite = painter.Sprite();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QPoint at = spriteAt + QPoint(x, y);
            const QRgb below = at.y() < 38 ? face : At(painter.Image(), at.x() - 38, at.y() - 38);
            const QRgb expected = qAlpha(sprite.pixel(x, y)) == 0 ? below : At(sprite, x, y);
            ASSERT_EQ(At(picture, at.x(), at.y()), expected) << x << "," << y;
        }
}

TEST_F(FieldPainterTest, PngHoldsTheComposite) {
    session.field.StepForward();
    const std::string png = painter.PngBytes();
    ASSERT_FALSE(png.empty());
    const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    EXPECT_EQ(decoded.format(), QImage::Format_Indexed8) << "a palette picture";
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), painter.Composite());
}

// The runner's helper draws from a record of the run, sent over as a message: played into a
// painter, it gives the very picture a painter following the run draws, lines walked twice,
// refused moves and the last sprite included.
TEST_F(FieldPainterTest, ARecordOfTheRunPlaysBackToTheSamePicture) {
    PictureRecord record;
    Session recorded;
    recorded.field.AttachView(&record);
    recorded.field.ResetField();
    for (Session* s : {&session, &recorded}) {
        Field& field = s->field;
        for (int i = 0; i < 3; ++i) field.StepForward();
        field.TurnClockwise();
        field.TurnClockwise();
        for (int i = 0; i < 5; ++i) field.StepForward();  // back over the line and into the edge
        field.TurnClockwise();
        field.JumpForward();
        field.StepForward();
    }
    std::string message;
    record.AppendTo(message);
    std::string fields[3];
    std::size_t at = 0;
    for (std::string& field : fields) {  // the message's fields, as the helper reads them
        const std::size_t colon = message.find(':', at);
        const std::size_t length = std::stoul(message.substr(at, colon - at));
        field = message.substr(colon + 1, length);
        at = colon + 1 + length;
    }
    PictureRecord received;
    ASSERT_TRUE(PictureRecord::Read(fields, received));
    FieldPainter played;
    played.DrawStepLine(0, 0, 5, 5);  // what a previous picture left is cleared
    received.PlayInto(played);
    EXPECT_EQ(played.PngBytes(), painter.PngBytes());
    EXPECT_EQ(played.Svg(), painter.Svg());

    fields[0] = std::string("\x12\x00\x00\x00", 4);  // a point beyond the field's last column
    EXPECT_FALSE(PictureRecord::Read(fields, received));
}

int Count(const QString& text, const QString& pattern) {
    return static_cast<int>(text.count(QRegularExpression(pattern)));
}

TEST_F(FieldPainterTest, SvgShowsTheSameGridLinesAndSpritePlace) {
    session.field.StepForward();     // (0,0) -> (1,0)
    session.field.TurnClockwise();   // South
    session.field.StepForward();     // (1,0) -> (1,1)
    session.field.TurnClockwise();   // West
    session.field.TurnClockwise();   // North
    session.field.StepForward();     // back up (1,1) -> (1,0): a second, distinct line
    session.field.TurnClockwise();   // East
    session.field.StepForward();     // (1,0) -> (2,0)
    session.field.ResetField();
    session.field.StepForward();     // only what follows the reset counts
    session.field.TurnClockwise();
    session.field.StepForward();
    session.field.TurnClockwise();
    session.field.TurnClockwise();
    session.field.StepForward();
    session.field.StepForward();     // refused at the top edge: no line
    const QString svg = QString::fromStdString(painter.Svg());

    EXPECT_TRUE(svg.contains(QLatin1String("width=\"384\" height=\"418\"")));
    EXPECT_EQ(Count(svg, QStringLiteral("<line ")), 18 + 22);
    EXPECT_TRUE(svg.contains(QLatin1String("<line x1=\"306.5\" y1=\"0\" x2=\"306.5\" y2=\"379\"/>")));
    EXPECT_TRUE(svg.contains(QLatin1String("<line x1=\"0\" y1=\"378.5\" x2=\"307\" y2=\"378.5\"/>")));
    // Black runs cover exactly the painted pixels: the first step's row, the line down, and
    // the line back up, which leaves out (18,0) instead of (18,18).
    EXPECT_EQ(Count(svg, QStringLiteral("<rect x=")), 3);
    EXPECT_TRUE(svg.contains(QLatin1String("<rect x=\"0\" y=\"0\" width=\"18\" height=\"1\"/>")));
    EXPECT_TRUE(svg.contains(QLatin1String("<rect x=\"18\" y=\"0\" width=\"1\" height=\"18\"/>")));
    EXPECT_TRUE(svg.contains(QLatin1String("<rect x=\"18\" y=\"1\" width=\"1\" height=\"18\"/>")));
    // The sprite at (1,0) facing North: window (273 + 18 - 20, 5), composite (36, 0).
    EXPECT_EQ(painter.SpritePicture(), "IMG1");
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral(
        "<image x=\"36\" y=\"0\" width=\"40\" height=\"40\"[^>]*href=\"data:image/png;base64,[A-Za-z0-9+/=]+\"><title>IMG1</title>"))));
}

}  // namespace
}  // namespace tarvo

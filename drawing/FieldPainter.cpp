#include "drawing/FieldPainter.h"

#include <cstdlib>

#include <QBuffer>
#include <QImageWriter>
#include <QList>
#include <QPainter>

#include "drawing/FieldGeometry.h"

// The resource initialiser has to be called from the global namespace.
static void InitTarvoResources() { Q_INIT_RESOURCE(tarvo); }

namespace tarvo {

using namespace geometry;

namespace {
QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

// The pixels of a straight line from p0 towards p1, p1 itself left out (it belongs to the
// next line drawn from there), as the integer line walk of a line-to places them.
template <typename Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// One run for a line along a row or a column, one run per pixel otherwise.
std::vector<PixelRun> RunsOf(const std::vector<QPoint>& pixels) {
    if (pixels.empty()) return {};
    QRect box;
    for (const QPoint& p : pixels) box |= QRect(p, QSize(1, 1));
    if (box.width() == 1 || box.height() == 1) return {{box.x(), box.y(), box.width(), box.height()}};
    std::vector<PixelRun> runs;
    for (const QPoint& p : pixels) runs.push_back({p.x(), p.y(), 1, 1});
    return runs;
}

QString PicturePath(const std::string& name) { return QStringLiteral(":/pictures/%1.bmp").arg(QString::fromLatin1(name.c_str())); }

// The field as a new field shows it: silver with the dotted yellow grid.
QImage BlankField() {
    QImage image(FieldImageWidth, FieldImageHeight, QImage::Format_RGB32);
    image.fill(ToQRgb(Silver));
    const QRgb yellow = ToQRgb(GridYellow);
    for (int x = 0; x <= LastGridX; x += GridSpacing)
        for (int y = 0; y < FieldImageHeight; ++y)
            if (GridDotAt(x, y)) image.setPixel(x, y, yellow);
    for (int y = 0; y <= LastGridY; y += GridSpacing)
        for (int x = 0; x <= LastGridX; ++x)
            if (GridDotAt(x, y)) image.setPixel(x, y, yellow);
    return image;
}

// The picture as a palette picture, or a null image when it holds more than 256 colours. The
// field's pictures hold about ten (the field's, the window's and the sprite's), and a palette
// picture gives the PNG encoder a quarter of the bytes to filter and compress.
QImage WithPalette(const QImage& picture) {
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = 0;
        qsizetype index = -1;
        for (int x = 0; x < width; ++x) {
            if (index < 0 || row[x] != last) {
                last = row[x];
                index = table.indexOf(last);
                if (index < 0) {
                    if (table.size() == 256) return QImage();
                    index = table.size();
                    table.push_back(last);
                }
            }
            out[x] = static_cast<uchar>(index);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}
}  // namespace

void InitPictureResources() {
    static const bool done = (InitTarvoResources(), true);
    (void)done;
}

QImage LoadTransparentPicture(const std::string& name) {
    InitPictureResources();
    QImage picture(PicturePath(name));
    if (picture.isNull()) return picture;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == transparent) row[x] = 0;
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

FieldPainter::FieldPainter() : image_(FieldImageWidth, FieldImageHeight, QImage::Format_RGB32) {
    // A bitmap nobody has drawn on yet is blank.
    image_.fill(Qt::white);
}

// The blank field is painted once; each new field shares its pixels until its first line.
void FieldPainter::ClearFieldImage() {
    static const QImage blank = BlankField();
    image_ = blank;
    segments_.clear();
    runs_.clear();
    dirty_ = image_.rect();
}

void FieldPainter::Paint(int x, int y) {
    image_.setPixel(x, y, ToQRgb(TrailBlack));
    dirty_ |= QRect(x, y, 1, 1);
}

void FieldPainter::DrawStepLine(int x0, int y0, int x1, int y1) {
    std::vector<QPoint> pixels;
    WalkLine(GridSpacing * x0, GridSpacing * y0, GridSpacing * x1, GridSpacing * y1, [&](int x, int y) {
        if (!image_.rect().contains(x, y)) return;
        Paint(x, y);
        pixels.emplace_back(x, y);
    });
    if (segments_.insert({x0, y0, x1, y1}).second) {
        const std::vector<PixelRun> runs = RunsOf(pixels);
        runs_.insert(runs_.end(), runs.begin(), runs.end());
    }
}

void FieldPainter::ShowSpritePicture(const std::string& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) found = pictures_.emplace(name, LoadTransparentPicture(name)).first;
    sprite_ = found->second;
    spriteName_ = name;
}

void FieldPainter::PlaceSprite(int x, int y, int heading) {
    spritePos_ = QPoint(SpriteLeft(x, heading & 3), SpriteTop(y, heading & 3));
}

QRect FieldPainter::TakeDirtyField() {
    const QRect dirty = dirty_;
    dirty_ = QRect();
    return dirty;
}

QImage FieldPainter::Composite() const {
    QImage picture(CompositeWidth, CompositeHeight, QImage::Format_RGB32);
    picture.fill(ToQRgb(ButtonFace));
    QPainter painter(&picture);
    painter.drawImage(FieldLeft - CompositeLeft, FieldTop - CompositeTop, image_);
    if (!sprite_.isNull()) painter.drawImage(spritePos_ - QPoint(CompositeLeft, CompositeTop), sprite_);
    return picture;
}

// Most of a picture's cost is its encoding: written with a palette and a fast compression level
// (Qt's PNG quality 80), it takes a fraction of the time of a true-colour picture at the
// default level, and the flat areas still compress to a few kilobytes.
std::string FieldPainter::PngBytes() const {
    const QImage composite = Composite();
    const QImage palette = WithPalette(composite);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80);
    if (!writer.write(palette.isNull() ? composite : palette)) return {};
    return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}

std::string FieldPainter::Svg() const {
    FieldSvgScene scene;
    scene.lines = runs_;
    scene.spriteLeft = spritePos_.x();
    scene.spriteTop = spritePos_.y();
    scene.spritePicture = spriteName_;
    if (!sprite_.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        sprite_.save(&buffer, "PNG");
        scene.spritePng.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    return FieldSvg(scene);
}

}  // namespace tarvo

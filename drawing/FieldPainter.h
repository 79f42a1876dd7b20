#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/field/Field.h"
#include "drawing/FieldSvg.h"

namespace tarvo {

// Makes the program's built-in pictures (":/pictures/...") available; safe to call often.
void InitPictureResources();

// A built-in picture with its transparent colour (the colour of its bottom-left pixel)
// made see-through; a null image when no such picture is built in.
QImage LoadTransparentPicture(const std::string& name);

// The field drawn without a window: the 325 x 379 field bitmap and the sprite's picture and
// place, following the model's calls. The desktop's field view builds on it to show the
// bitmap; the runner's drawing helper plays a run's record into it and gives the picture's bytes,
// which the caller writes.
//
// The composite picture (Composite, PngBytes, Svg) is the part of the window that the field
// and the sprite can cover: window pixels x 235..618 and y 5..422, 384 x 418, with the field
// bitmap at (38, 38) inside it on the window's button-face background, and the sprite over it.
class FieldPainter : public FieldView {
public:
    FieldPainter();

    void ClearFieldImage() override;
    void DrawStepLine(int x0, int y0, int x1, int y1) override;
    void ShowSpritePicture(const std::string& name) override;
    void PlaceSprite(int x, int y, int heading) override;
    void RepaintSprite() override {}
    void RepaintField() override {}

    const QImage& Image() const { return image_; }
    const QImage& Sprite() const { return sprite_; }
    const std::string& SpritePicture() const { return spriteName_; }
    // The sprite's top-left corner in window client pixels.
    QPoint SpritePos() const { return spritePos_; }

    // The part of the field bitmap changed since the last call (empty when none).
    QRect TakeDirtyField();

    QImage Composite() const;
    // The composite as the PNG file every picture of the field is: a palette picture, at a
    // fast compression level. Empty when it cannot be encoded.
    std::string PngBytes() const;
    std::string Svg() const;

private:
    void Paint(int x, int y);

    QImage image_;
    QImage sprite_;
    std::string spriteName_;
    QPoint spritePos_;
    QRect dirty_;
    std::map<std::string, QImage> pictures_;  // the few built-in pictures, decoded once
    // Each distinct line once since the last clear: a trail covers at most the 752 segments
    // between neighbouring points, so this stays small however long a program runs.
    std::set<std::array<int, 4>> segments_;
    std::vector<PixelRun> runs_;
};

}  // namespace tarvo

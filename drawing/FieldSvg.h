#pragma once
#include <string>
#include <vector>

namespace tarvo {

// A rectangle of pixels, used for the painted runs of trail lines.
struct PixelRun {
    int x = 0, y = 0, width = 1, height = 1;
};

// What an SVG picture of the field needs: the trail lines as the exact pixels they cover in
// the field bitmap, and where the sprite stands. Plain data, so the writer needs no toolkit.
struct FieldSvgScene {
    std::vector<PixelRun> lines;  // in field-bitmap pixels
    int spriteLeft = 0;           // the sprite's top-left corner in window pixels
    int spriteTop = 0;
    std::string spritePicture;    // the picture's name, kept as the image's title
    std::string spritePng;        // the sprite as PNG bytes, its background transparent; may be empty
};

// The field as the window shows it, as SVG text: the same area, background, dotted grid,
// lines and sprite as the composite image (see FieldPainter), pixel for pixel where the
// viewer renders crisp edges.
std::string FieldSvg(const FieldSvgScene& scene);

}  // namespace tarvo

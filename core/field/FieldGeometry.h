#pragma once
#include <cstdint>

// Where the field and the actor's sprite sit on the main window, and the colours they are
// painted in. Shared by the window, the headless painter, the SVG writer and the class
// report's thumbnails, so that every picture of the field agrees to the pixel.
namespace tarvo::geometry {

constexpr int FieldImageWidth = 325;
constexpr int FieldImageHeight = 379;
constexpr int GridSpacing = 18;
// Columns and rows of grid lines: the outlines of 17 x 23 cells, clipped to the bitmap.
constexpr int LastGridX = 17 * GridSpacing;  // 306; columns 307..324 stay plain background
constexpr int LastGridY = 21 * GridSpacing;  // 378

// Window client pixels of the field's top-left corner and the sprite's top for row 0.
constexpr int FieldLeft = 273;
constexpr int FieldTop = 43;
constexpr int SpriteTopBase = 5;
constexpr int SpriteSize = 40;

struct Offset {
    std::int8_t dx, dy;
};
// Indexed by heading: the sprite pixel (-dx, 38 - dy) is the tip of the tail, which lies on
// the walker's grid point.
constexpr Offset SpriteOffsets[4] = {{0, 0}, {-20, 0}, {-38, 0}, {-27, 0}};

constexpr int SpriteLeft(int x, int heading) { return GridSpacing * x + FieldLeft + SpriteOffsets[heading].dx; }
constexpr int SpriteTop(int y, int heading) { return GridSpacing * y + SpriteTopBase + SpriteOffsets[heading].dy; }

// The composite picture covers every window pixel the field or the sprite can reach: the
// sprite reaches 38 pixels left of the field (facing West on column 0), 38 above it (row 0),
// and its right and bottom edges end at 619 and 423.
constexpr int CompositeLeft = FieldLeft - 38;  // 235
constexpr int CompositeTop = SpriteTopBase;    // 5
constexpr int CompositeWidth = SpriteLeft(17, 0) + SpriteSize - CompositeLeft;  // 384
constexpr int CompositeHeight = SpriteTop(21, 0) + SpriteSize - CompositeTop;  // 418

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb Silver{192, 192, 192};
constexpr Rgb GridYellow{255, 255, 0};
constexpr Rgb TrailBlack{0, 0, 0};
constexpr Rgb ButtonFace{240, 240, 240};

// The dotted grid pen paints one pixel and leaves the next; every grid point lies on a
// painted pixel, so along any grid line a pixel is yellow exactly when x + y is even.
constexpr bool GridDotAt(int x, int y) { return (x + y) % 2 == 0; }

}  // namespace tarvo::geometry

/*
 * Builds the field's SVG text from a plain scene, writing elements in paint order so later ones
 * cover earlier ones. First comes a button-face rectangle over the whole composite. Then a group
 * shifted to where the field bitmap sits in the composite holds the silver background, the dotted
 * grid and one black rect per trail run. Last comes the sprite as an embedded base64 PNG. Window
 * coordinates become composite ones by subtracting CompositeLeft and CompositeTop.
 */
#include "drawing/FieldSvg.h"

#include <cstdio>
#include <sstream>

#include "core/program/Markup.h"
#include "drawing/FieldGeometry.h"

namespace tarvo {

namespace {
using namespace geometry;

// Seven characters plus the terminator fit the buffer; for example r 255, g 0, b 16 gives
// "#ff0010".
std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Packs each group of three bytes into 24 bits and emits four 6-bit digits. A final group of one
// byte ends in "==" and one of two bytes in "=". For example, the byte 0x4D gives v 0x4D0000,
// digits 19 and 16, so "TQ==".
std::string Base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // (size + 2) / 3 * 4 is the exact padded length; for example, 4 bytes give 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += n > 1 ? digits[(v >> 6) & 63] : '=';
        out += n > 2 ? digits[v & 63] : '=';
    }
    return out;
}

// Dotted lines through pixel centres: a dash of 1 and a gap of 1 from the line's start at an
// even coordinate paints the same pixels as the bitmap's grid; the gaps show the silver below.
void WriteGrid(std::ostringstream& svg) {
    const std::string yellow = Hex(GridYellow);
    svg << "<g stroke=\"" << yellow << "\" stroke-width=\"1\" stroke-dasharray=\"1 1\">\n";
    // The 0.5 puts each 1-pixel stroke on a pixel centre, so with crisp edges it covers exactly
    // one column or row. Horizontal lines stop at LastGridX + 1, the right edge of the last grid
    // column.
    for (int x = 0; x <= LastGridX; x += GridSpacing)
        svg << "<line x1=\"" << x + 0.5 << "\" y1=\"0\" x2=\"" << x + 0.5 << "\" y2=\"" << FieldImageHeight
            << "\"/>\n";
    for (int y = 0; y <= LastGridY; y += GridSpacing)
        svg << "<line x1=\"0\" y1=\"" << y + 0.5 << "\" x2=\"" << LastGridX + 1 << "\" y2=\"" << y + 0.5
            << "\"/>\n";
    svg << "</g>\n";
}
}  // namespace

std::string FieldSvg(const FieldSvgScene& scene) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << CompositeWidth << "\" height=\""
        << CompositeHeight << "\" viewBox=\"0 0 " << CompositeWidth << ' ' << CompositeHeight
        << "\" shape-rendering=\"crispEdges\">\n"
        << "<rect width=\"" << CompositeWidth << "\" height=\"" << CompositeHeight << "\" fill=\""
        << Hex(ButtonFace) << "\"/>\n"
        << "<g transform=\"translate(" << FieldLeft - CompositeLeft << ',' << FieldTop - CompositeTop << ")\">\n"
        << "<rect width=\"" << FieldImageWidth << "\" height=\"" << FieldImageHeight << "\" fill=\"" << Hex(Silver)
        << "\"/>\n";
    WriteGrid(svg);
    // The runs are in field-bitmap pixels, so they sit inside the shifted group and are drawn
    // after the grid, covering it.
    svg << "<g fill=\"" << Hex(TrailBlack) << "\">\n";
    for (const PixelRun& run : scene.lines)
        svg << "<rect x=\"" << run.x << "\" y=\"" << run.y << "\" width=\"" << run.width << "\" height=\""
            << run.height << "\"/>\n";
    svg << "</g>\n</g>\n";
    // With no PNG bytes no image element is written; the sprite's window position is shifted into
    // composite coordinates like the field.
    if (!scene.spritePng.empty()) {
        svg << "<image x=\"" << scene.spriteLeft - CompositeLeft << "\" y=\"" << scene.spriteTop - CompositeTop
            << "\" width=\"" << SpriteSize << "\" height=\"" << SpriteSize
            << "\" image-rendering=\"pixelated\" href=\"data:image/png;base64," << Base64(scene.spritePng)
            << "\"><title>" << EscapeMarkup(scene.spritePicture) << "</title></image>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace tarvo

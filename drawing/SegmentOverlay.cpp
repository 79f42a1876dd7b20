/*
 * Paints overlays onto a part of the field bitmap. Each segment of a layer becomes a band three
 * pixels wide centred on its grid line, reaching from one grid point to the next. The layer's
 * style picks the colour and which pixels along the band are inked. PaintPointMark draws a 9 by 9
 * square outline around a grid point. Both functions turn grid coordinates into pixels by
 * multiplying by GridSpacing, clip to the field and to the part, shift by origin, and leave
 * trail-coloured pixels alone. A later layer overwrites an earlier one on shared pixels.
 */
#include "drawing/SegmentOverlay.h"

#include <cstdlib>

#include "drawing/FieldGeometry.h"

namespace tarvo {

using namespace geometry;

namespace {

QRgb ColourOf(SegmentStyle style) {
    switch (style) {
        case SegmentStyle::Ghost: return qRgb(150, 190, 255);
        case SegmentStyle::Missing: return qRgb(230, 110, 0);
        case SegmentStyle::Extra: return qRgb(200, 0, 120);
        case SegmentStyle::Prediction: return qRgb(0, 140, 0);
    }
    // Reached only for a value outside the four enumerators.
    return qRgb(0, 0, 0);
}

// Whether the pixel at distance `along` from the line's start is painted: dashes of 4 pixels
// with gaps of 3 for missing lines, every other pixel for a prediction, all for the rest.
bool Inked(SegmentStyle style, int along) {
    switch (style) {
        // For example, along 0 to 3 is inked, 4 to 6 is a gap, and 7 starts the next dash.
        case SegmentStyle::Missing: return along % 7 < 4;
        case SegmentStyle::Prediction: return along % 2 == 0;
        default: return true;
    }
}

}  // namespace

void PaintSegmentLayers(QImage& part, QPoint origin, const std::vector<SegmentLayer>& layers) {
    const QRgb trail = qRgb(TrailBlack.r, TrailBlack.g, TrailBlack.b);
    const QRect field(0, 0, FieldImageWidth, FieldImageHeight);
    const QRect shown(origin, part.size());
    for (const SegmentLayer& layer : layers) {
        const QRgb colour = ColourOf(layer.style);
        for (const Segment& s : layer.segments.List()) {
            // A band three pixels wide along the grid line, from one point to the next.
            const int x0 = GridSpacing * s.x, y0 = GridSpacing * s.y;
            // along runs to GridSpacing inclusive, so both end points are painted and the bands of
            // neighbouring segments meet.
            for (int along = 0; along <= GridSpacing; ++along) {
                if (!Inked(layer.style, along)) continue;
                for (int across = -1; across <= 1; ++across) {
                    const QPoint p = s.vertical ? QPoint(x0 + across, y0 + along) : QPoint(x0 + along, y0 + across);
                    // The field check drops the outer pixel of bands on the border, such as across
                    // -1 at x 0. The shown check keeps writes inside the part.
                    if (!field.contains(p) || !shown.contains(p)) continue;
                    const QPoint q = p - origin;
                    if (part.pixel(q) == trail) continue;
                    part.setPixel(q, colour);
                }
            }
        }
    }
}

void PaintPointMark(QImage& part, QPoint origin, QPoint gridPoint) {
    const QRgb trail = qRgb(TrailBlack.r, TrailBlack.g, TrailBlack.b);
    const QRgb colour = ColourOf(SegmentStyle::Prediction);
    const QRect field(0, 0, FieldImageWidth, FieldImageHeight);
    const QRect shown(origin, part.size());
    // half 4 makes a 9 by 9 square. The test below keeps only pixels with |dx| or |dy| equal to 4,
    // which is the 32-pixel frame.
    const QPoint centre = gridPoint * GridSpacing;
    constexpr int half = 4;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            if (std::abs(dx) != half && std::abs(dy) != half) continue;
            const QPoint p = centre + QPoint(dx, dy);
            if (!field.contains(p) || !shown.contains(p)) continue;
            const QPoint q = p - origin;
            if (part.pixel(q) != trail) part.setPixel(q, colour);
        }
    }
}

}  // namespace tarvo

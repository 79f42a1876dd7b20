#pragma once
#include <vector>

#include <QImage>
#include <QPoint>

#include "core/field/Segments.h"

namespace tarvo {

// How a set of lines is shown over the field. The styles differ by more than colour, so that
// a pupil who cannot tell the colours apart still tells the sets apart: the target's ghost is
// a pale band, the missing lines a dashed band, the extra lines a solid band beside the
// pupil's own line, a prediction a band of dots.
enum class SegmentStyle { Ghost, Missing, Extra, Prediction };

struct SegmentLayer {
    SegmentSet segments;
    SegmentStyle style = SegmentStyle::Ghost;
};

// Paints the layers, in order, onto part of a copy of the field bitmap; origin is where the
// part's top-left pixel lies in the bitmap. The pupil's drawing stays on top: a pixel of the
// trail is never painted over. The bitmap itself, and so every picture written of the field,
// never holds an overlay.
void PaintSegmentLayers(QImage& part, QPoint origin, const std::vector<SegmentLayer>& layers);

// Paints a small square frame around a grid point (where the keyboard draws a prediction
// from), like the layers never over the trail.
void PaintPointMark(QImage& part, QPoint origin, QPoint gridPoint);

}  // namespace tarvo

#pragma once
#include <optional>

#include <QPoint>

#include "core/field/Field.h"
#include "core/field/Segments.h"

class QKeyEvent;

namespace tarvo {

// The line nearest a pixel of the field bitmap, when the pixel lies near the line's middle: a
// click in the middle of a grid cell, or on a grid point, is too far from any one line to mean it.
std::optional<Segment> SegmentNear(QPoint fieldPixel);

// The drawing a pupil predicts before a run, drawn with the mouse (a click near a line's middle
// adds it, a second click takes it away) or with the keyboard: the arrow keys move a cursor
// over the grid points, and Shift with an arrow adds or takes away the line from the cursor
// that way and moves along it.
class Prediction {
public:
    // Empty, the cursor on the point given.
    void Restart(const Walker& start);
    void Clear() { lines_.Clear(); }
    const SegmentSet& Lines() const { return lines_; }
    QPoint Cursor() const { return cursor_; }

    // True when a line was added or taken away.
    bool Click(QPoint fieldPixel);
    // True when the key was one of the arrows (with Shift or not).
    bool Key(const QKeyEvent& event);

private:
    SegmentSet lines_;
    QPoint cursor_;
};

}  // namespace tarvo

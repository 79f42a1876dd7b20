#include "desktop/task/Prediction.h"

#include <cstdlib>

#include <QKeyEvent>

#include "drawing/FieldGeometry.h"

namespace tarvo {

using namespace geometry;

namespace {
constexpr int Columns = 18, Rows = 22;
// How far from a line's middle a click still means that line: a third of the grid's spacing,
// so that the middle of a cell and the grid points themselves mean none.
constexpr int NearMiddle = GridSpacing / 3;

bool OnField(int x, int y) { return x >= 0 && x < Columns && y >= 0 && y < Rows; }

// The line between two neighbouring points, written from its upper or left end.
Segment Between(QPoint a, QPoint b) {
    const QPoint from(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    return {static_cast<std::uint8_t>(from.x()), static_cast<std::uint8_t>(from.y()), a.x() == b.x()};
}

int Floor(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int Nearest(int n, int d) { return Floor(n + d / 2, d); }
}  // namespace

std::optional<Segment> SegmentNear(QPoint p) {
    // The nearest horizontal line's middle and the nearest vertical line's middle.
    const int hx = Floor(p.x(), GridSpacing), hy = Nearest(p.y(), GridSpacing);
    const int vx = Nearest(p.x(), GridSpacing), vy = Floor(p.y(), GridSpacing);
    const QPoint toH = p - QPoint(hx * GridSpacing + GridSpacing / 2, hy * GridSpacing);
    const QPoint toV = p - QPoint(vx * GridSpacing, vy * GridSpacing + GridSpacing / 2);
    const int dH = toH.x() * toH.x() + toH.y() * toH.y(), dV = toV.x() * toV.x() + toV.y() * toV.y();
    const bool horizontal = dH <= dV;
    if ((horizontal ? dH : dV) > NearMiddle * NearMiddle) return std::nullopt;
    const QPoint a = horizontal ? QPoint(hx, hy) : QPoint(vx, vy);
    const QPoint b = a + (horizontal ? QPoint(1, 0) : QPoint(0, 1));
    if (!OnField(a.x(), a.y()) || !OnField(b.x(), b.y())) return std::nullopt;
    return Between(a, b);
}

void Prediction::Restart(const Walker& start) {
    lines_.Clear();
    cursor_ = QPoint(start.X, start.Y);
}

bool Prediction::Click(QPoint fieldPixel) {
    const std::optional<Segment> line = SegmentNear(fieldPixel);
    if (!line) return false;
    lines_.Toggle(*line);
    return true;
}

bool Prediction::Key(const QKeyEvent& event) {
    QPoint way;
    switch (event.key()) {
        case Qt::Key_Left: way = QPoint(-1, 0); break;
        case Qt::Key_Right: way = QPoint(1, 0); break;
        case Qt::Key_Up: way = QPoint(0, -1); break;
        case Qt::Key_Down: way = QPoint(0, 1); break;
        default: return false;
    }
    const QPoint next = cursor_ + way;
    // At the field's edge the key is used all the same: it moves nothing off the field.
    if (!OnField(next.x(), next.y())) return true;
    if (event.modifiers() & Qt::ShiftModifier) lines_.Toggle(Between(cursor_, next));
    cursor_ = next;
    return true;
}

}  // namespace tarvo

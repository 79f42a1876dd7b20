/*
 * Stores each unit line as one bit, horizontal lines first and then vertical ones, so sets
 * compare, subtract and count as bitsets. Add, Has and Toggle check that both ends lie on the
 * field before any index is formed.
 */
#include "core/field/Segments.h"

#include <cstdlib>

#include "core/field/Field.h"

namespace tarvo {

static_assert(FieldColumns == 18 && FieldRows == 22, "the segment bits are laid out for this field");

namespace {

bool OnField(int x, int y) { return x >= 0 && x < FieldColumns && y >= 0 && y < FieldRows; }

}  // namespace

std::size_t SegmentSet::IndexOf(const Segment& s) {
    // Horizontal lines take indices 0..373 (17 per row) and vertical ones follow from 374 (18 per
    // row); e.g. a vertical line from (17, 20) gets 374 + 20 * 18 + 17 = 751, the last bit.
    if (!s.vertical) return static_cast<std::size_t>(s.y) * (FieldColumns - 1) + s.x;
    return kHorizontal + static_cast<std::size_t>(s.y) * FieldColumns + s.x;
}

bool SegmentSet::Add(int x0, int y0, int x1, int y1) {
    if (!OnField(x0, y0) || !OnField(x1, y1) || std::abs(x1 - x0) + std::abs(y1 - y0) != 1) return false;
    // Written from the smaller end, so (4,7)-(3,7) and (3,7)-(4,7) give the same line, horizontal
    // at (3, 7).
    const Segment s{static_cast<std::uint8_t>(x0 < x1 ? x0 : x1), static_cast<std::uint8_t>(y0 < y1 ? y0 : y1), x0 == x1};
    bits_.set(IndexOf(s));
    return true;
}

bool SegmentSet::Has(const Segment& s) const {
    const int x1 = s.x + !s.vertical, y1 = s.y + s.vertical;
    return OnField(s.x, s.y) && OnField(x1, y1) && bits_.test(IndexOf(s));
}

bool SegmentSet::Toggle(const Segment& s) {
    if (Has(s)) {
        bits_.reset(IndexOf(s));
        return false;
    }
    return Add(s);
}

std::vector<Segment> SegmentSet::List() const {
    std::vector<Segment> out;
    out.reserve(Count());
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x + 1 < FieldColumns; ++x)
            if (bits_.test(IndexOf({std::uint8_t(x), std::uint8_t(y), false}))) out.push_back({std::uint8_t(x), std::uint8_t(y), false});
    for (int y = 0; y + 1 < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x)
            if (bits_.test(IndexOf({std::uint8_t(x), std::uint8_t(y), true}))) out.push_back({std::uint8_t(x), std::uint8_t(y), true});
    return out;
}

SegmentSet SegmentSet::Without(const SegmentSet& other) const {
    SegmentSet out;
    out.bits_ = bits_ & ~other.bits_;
    return out;
}

}  // namespace tarvo

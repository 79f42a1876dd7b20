#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvo {

// A unit line between two neighbouring grid points, written from its upper or left end: the
// other end is one point East (horizontal) or one point South (vertical).
struct Segment {
    std::uint8_t x = 0, y = 0;
    bool vertical = false;
    bool operator==(const Segment& o) const { return x == o.x && y == o.y && vertical == o.vertical; }
};

// The lines that steps drew, as a set: order-free, each line once, whichever way it was
// walked. The trail marks points and cannot tell two marked neighbours joined by a line from
// two that are not; a task needs the lines themselves.
class SegmentSet {
public:
    // Adds the line between two neighbouring points of the field; false, and nothing added,
    // when the points are not neighbours on the field.
    bool Add(int x0, int y0, int x1, int y1);
    bool Add(const Segment& s) { return Add(s.x, s.y, s.x + !s.vertical, s.y + s.vertical); }
    bool Has(const Segment& s) const;
    // Adds the line when it is missing, removes it when it is there (a predicted drawing is
    // clicked together this way); true when the line is there afterwards, false also for a line
    // that does not lie on the field.
    bool Toggle(const Segment& s);
    void Clear() { bits_.reset(); }
    std::size_t Count() const { return bits_.count(); }
    bool Empty() const { return bits_.none(); }
    // Every line, the horizontal ones row by row first, then the vertical ones.
    std::vector<Segment> List() const;
    // The lines of this set that the other lacks.
    SegmentSet Without(const SegmentSet& other) const;
    bool operator==(const SegmentSet& o) const { return bits_ == o.bits_; }
    bool operator!=(const SegmentSet& o) const { return bits_ != o.bits_; }

private:
    static constexpr std::size_t kHorizontal = 17 * 22;  // (columns - 1) x rows
    static constexpr std::size_t kVertical = 18 * 21;    // columns x (rows - 1)
    static std::size_t IndexOf(const Segment& s);
    std::bitset<kHorizontal + kVertical> bits_;
};

}  // namespace tarvo

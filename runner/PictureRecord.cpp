/*
 * Keeps a run's picture as the field view calls it receives, so it can be replayed or sent to the
 * drawing helper. The lines go in insertion order, with a set to drop repeats. AppendTo writes
 * three fields: the segments as four raw bytes each, the sprite name, and the place as decimal
 * text such as "3 5 1". Read checks those fields and rebuilds a record from them through the same
 * DrawStepLine.
 */
#include "runner/PictureRecord.h"

#include <cstdio>

#include "runner/DrawingWire.h"

namespace tarvo {

void PictureRecord::ClearFieldImage() {
    segments_.clear();
    seen_.clear();
}

// A line drawn again paints the same pixels: only its first drawing counts.
void PictureRecord::DrawStepLine(int x0, int y0, int x1, int y1) {
    // Coordinates are narrowed to one byte each, so a segment packs into the four bytes that Read
    // expects.
    const Segment segment{static_cast<std::uint8_t>(x0), static_cast<std::uint8_t>(y0), static_cast<std::uint8_t>(x1),
                          static_cast<std::uint8_t>(y1)};
    if (seen_.insert(segment).second) segments_.push_back(segment);
}

void PictureRecord::PlayInto(FieldView& view) const {
    view.ClearFieldImage();
    for (const Segment& s : segments_) view.DrawStepLine(s[0], s[1], s[2], s[3]);
    if (!sprite_.empty()) view.ShowSpritePicture(sprite_);
    view.PlaceSprite(place_[0], place_[1], place_[2]);
}

void PictureRecord::AppendTo(std::string& message) const {
    std::string lines;
    for (const Segment& s : segments_) lines.append(s.begin(), s.end());
    AppendField(message, lines);
    AppendField(message, sprite_);
    char place[48];
    std::snprintf(place, sizeof place, "%d %d %d", place_[0], place_[1], place_[2]);
    AppendField(message, place);
}

bool PictureRecord::Read(const std::string fields[3], PictureRecord& record) {
    const std::string& lines = fields[0];
    // Each segment is four bytes, so a length of 10 cannot be a list of segments.
    if (lines.size() % 4 != 0) return false;
    record.ClearFieldImage();
    for (std::size_t i = 0; i < lines.size(); i += 4) {
        const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(lines[i + k]); };
        // Every coordinate must lie on the field. Repeated segments in a message are dropped again
        // by DrawStepLine.
        if (at(0) >= FieldColumns || at(2) >= FieldColumns || at(1) >= FieldRows || at(3) >= FieldRows) return false;
        record.DrawStepLine(at(0), at(1), at(2), at(3));
    }
    record.sprite_ = fields[1];
    int x = 0, y = 0, heading = 0;
    // The place needs all three integers. Text such as "3 5" fails, and the record is then left
    // partly rebuilt.
    if (std::sscanf(fields[2].c_str(), "%d %d %d", &x, &y, &heading) != 3) return false;
    record.place_ = {x, y, heading};
    return true;
}

}  // namespace tarvo

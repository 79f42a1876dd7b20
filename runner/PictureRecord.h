#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/field/Field.h"

namespace tarvo {

// What a picture of a run is made of, kept without drawing anything: each distinct line once,
// in the order it was first drawn, and the sprite's picture and place at the end. Played back
// into the field painter, it gives the very picture the painter would have drawn following
// the run itself, so the drawing can happen in another process.
class PictureRecord : public FieldView {
public:
    using Segment = std::array<std::uint8_t, 4>;  // x0, y0, x1, y1 in grid points

    void ClearFieldImage() override;
    void DrawStepLine(int x0, int y0, int x1, int y1) override;
    void ShowSpritePicture(const std::string& name) override { sprite_ = name; }
    void PlaceSprite(int x, int y, int heading) override { place_ = {x, y, heading}; }
    void RepaintSprite() override {}
    void RepaintField() override {}

    // Calls the view as the run would have: a new field, the lines, the sprite.
    void PlayInto(FieldView& view) const;

    // As the fields of a message, and back; false when the fields make no record.
    void AppendTo(std::string& message) const;
    static bool Read(const std::string fields[3], PictureRecord& record);

private:
    std::vector<Segment> segments_;
    std::set<Segment> seen_;
    std::string sprite_;
    std::array<int, 3> place_{0, 0, 0};
};

}  // namespace tarvo

/*
 * Builds the spoken description from language texts filled with 1-based numbers: position and
 * facing, then the count of marked points, then the last step's line when there is one.
 */
#include "core/field/FieldDescription.h"

#include "core/localisation/FillIn.h"

namespace tarvo {

namespace {
// Converts a 0-based point to the pupil's 1-based "column,row", e.g. (2, 6) gives "3,7".
std::string Point(int x, int y) { return std::to_string(x + 1) + "," + std::to_string(y + 1); }

int MarkedPoints(const Field& field) {
    int marked = 0;
    for (const auto& column : field.Trail)
        for (std::uint8_t cell : column) marked += cell != 0;
    return marked;
}
}  // namespace

std::string DescribeField(const Field& field, const TextOfKey& text) {
    // In the order of the headings.
    static const char* const kFacing[4] = {"FieldEast", "FieldNorth", "FieldWest", "FieldSouth"};
    const Walker& walker = field.GetWalker();
    std::string description = FillIn(text("FieldWalker"), {std::to_string(walker.X + 1), std::to_string(walker.Y + 1),
                                                            text(kFacing[walker.Heading & 3])});
    const int marked = MarkedPoints(field);
    description += "; ";
    // Zero and one point have texts of their own; larger counts are filled into FieldPoints.
    if (marked == 0) description += text("FieldNoPoints");
    else if (marked == 1) description += text("FieldOnePoint");
    else description += FillIn(text("FieldPoints"), {std::to_string(marked)});
    if (const std::optional<StepLine>& line = field.LastStepLine())
        description += "; " + FillIn(text("FieldLastLine"), {Point(line->x0, line->y0), Point(line->x1, line->y1)});
    return description;
}

}  // namespace tarvo

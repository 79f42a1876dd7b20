#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/field/Field.h"

namespace tarvo {

// The words a description is made of: the text of an optional language key, in the
// language's code page.
using TextOfKey = std::function<std::string(std::string_view key)>;

// The field in one sentence, for a pupil who cannot see it: where Tarvo stands and faces, how
// many points are marked and which line the last step drew ("Tarvo at column 4, row 7, facing
// north; 12 points marked; the last step drew a line from 3,7 to 4,7"). Columns and rows are
// counted from 1, as a pupil counts them, the top-left point being column 1, row 1.
std::string DescribeField(const Field& field, const TextOfKey& text);

}  // namespace tarvo

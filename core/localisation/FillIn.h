#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// A language text with each placeholder ("%s", or "%d" for counts) in turn replaced by the next
// value. A value's own placeholder stays as it is, so a pupil's word such as "%s" cannot pull
// later values into it; extra values are dropped and missing ones leave their placeholders.
std::string FillIn(std::string_view format, const std::vector<std::string>& values, std::string_view placeholder = "%s");

}  // namespace tarvo

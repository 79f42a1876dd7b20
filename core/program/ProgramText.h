#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The lines of a program file as the editor loads it: CR LF, a lone CR and a lone LF each end
// a line, a break at the very end starts no further line, and a zero byte ends the text.
std::vector<std::string> SplitProgramText(std::string_view bytes);

// The bytes a program file holds: every line followed by CR LF.
std::string JoinProgramText(const std::vector<std::string>& lines);

}  // namespace tarvo

#pragma once
#include <string>

namespace tarvo {

// The folder that holds a program's Language and examples folders, given the folder of its
// executable: that folder itself when it holds a Language folder (the build tree, a copy of
// the program on a USB stick), else the share/tarvo/ folder of the prefix the program is
// installed under (<prefix>/bin/ gives <prefix>/share/tarvo/). Ends in "/".
std::string DataFolder(const std::string& executableFolder);

}  // namespace tarvo

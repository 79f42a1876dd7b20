/*
 * Turns a program file's bytes into editor lines and back. Splitting accepts CR LF, a lone CR or a
 * lone LF as a break, while joining always writes CR LF, so a split followed by a join makes every
 * break CR LF.
 */
#include "core/program/ProgramText.h"

namespace tarvo {

std::vector<std::string> SplitProgramText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // A CR directly followed by LF is one break: "a\r\nb" gives "a" and "b", with no empty
        // line between them.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string JoinProgramText(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace tarvo

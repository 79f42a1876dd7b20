#pragma once
#include <string>

namespace tarvo {

// Text made safe inside HTML or SVG markup, in element content and in quoted attributes alike.
// Every page and picture the programs write escapes through this one function.
inline std::string EscapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace tarvo

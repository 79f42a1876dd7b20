/*
 * Replaces the placeholders of a format text, in turn, with the given values.
 */
#include "core/localisation/FillIn.h"

namespace tarvo {

std::string FillIn(std::string_view format, const std::vector<std::string>& values, std::string_view placeholder) {
    std::string text;
    std::size_t from = 0;
    for (const std::string& value : values) {
        // The search resumes in the format after the last placeholder, never in the inserted text.
        // So "%s and %s" with the single value "a" gives "a and %s".
        const std::size_t at = format.find(placeholder, from);
        if (at == std::string_view::npos) break;
        text.append(format.substr(from, at - from)).append(value);
        from = at + placeholder.size();
    }
    return text.append(format.substr(from));
}

}  // namespace tarvo

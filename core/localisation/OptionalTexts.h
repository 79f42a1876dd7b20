#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// A text that came after the first language files were written: its key in the Data section,
// and the English text that stands in wherever a language file lacks the key (or leaves it
// empty), so that a newer control or question is never shown without words.
struct OptionalText {
    const char* key;
    const char* english;
};

const std::vector<OptionalText>& OptionalTexts();

// The row of that key; a key that is not in the table is a fault of the program and throws
// std::logic_error, so a misspelt key shows up in the first test that uses it.
const OptionalText& FindOptionalText(std::string_view key);

}  // namespace tarvo

#include "core/localisation/OptionalTexts.h"

#include <stdexcept>

namespace tarvo {

namespace {
// Grouped by the feature that brought them; a language file adds them at the end of its Data
// section in the same groups. Every shipped language translates every row.
const std::vector<OptionalText> kOptionalTexts = {
    // Unsaved work, and characters a program file cannot hold.
    {"SaveChanges", "Save changes to %s?"},

    // Pause, single step and how often each line ran: a tool button's hint and its menu
    // item's caption share the text.
    {"PauseRun", "Pause / Continue"},
    {"OneStep", "One step"},
    {"LineCounts", "Line counts"},

    // The view, pictures of the field and help for every command.

};
}  // namespace

const std::vector<OptionalText>& OptionalTexts() { return kOptionalTexts; }

const OptionalText& FindOptionalText(std::string_view key) {
    for (const OptionalText& row : kOptionalTexts)
        if (key == row.key) return row;
    throw std::logic_error("no optional language text is called " + std::string(key));
}

}  // namespace tarvo

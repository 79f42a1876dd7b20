#include "core/localisation/OptionalTexts.h"

#include <stdexcept>

namespace tarvo {

namespace {
// Grouped by the feature that brought them; a language file adds them at the end of its Data
// section in the same groups. Every shipped language translates every row.
const std::vector<OptionalText> kOptionalTexts = {
    // Unsaved work, and characters a program file cannot hold.
    {"CharNotStored", "The character %s cannot be stored in a program file of this language."},
    {"PasteNotStored", "The text holds %s, which a program file of this language cannot store. Paste the text without such characters?"},
    {"SaveNotStored", "The program holds %s, which a program file of this language cannot store. Change it, then save again."},
    {"SaveChanges", "Save changes to %s?"},
    {"SaveButton", "Save"},
    {"DiscardButton", "Discard"},
    {"CancelButton", "Cancel"},
    {"RestoreProgram", "Tarvo did not end properly last time. Restore the unsaved program %s?"},
    {"RestoreButton", "Restore"},

    // Pause, single step and how often each line ran.

    // The view, pictures of the field and help for every command.

    // The program follows the language.
    {"NameIsKeyword", "The procedure name %s is a command word of this language, so the program keeps its old words."},
};
}  // namespace

const std::vector<OptionalText>& OptionalTexts() { return kOptionalTexts; }

const OptionalText& FindOptionalText(std::string_view key) {
    for (const OptionalText& row : kOptionalTexts)
        if (key == row.key) return row;
    throw std::logic_error("no optional language text is called " + std::string(key));
}

}  // namespace tarvo

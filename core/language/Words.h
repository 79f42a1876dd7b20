#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

constexpr std::size_t MaxWordLength = 30;

// The four words of a split line; a word the line does not supply is empty.
using LineWords = std::array<std::string, 4>;

// Upper-cases a..z, trims blanks (code 32 only) at both ends and collapses runs of blanks.
// Lines of any length are normalised whole.
std::string NormaliseLine(std::string_view line);

// Cuts a normalised line into at most four words of at most 30 characters each; what lies
// beyond the fourth word is dropped, and so is the rest of a word beyond its 30th character.
void SplitWords(std::string_view normalised, LineWords& words);

// A word of a raw line where it stands, with its text as a split line holds it (upper-cased
// and cut to 30 characters): what the checker reads, and where to find it in the line.
struct PlacedWord {
    std::size_t start;
    std::size_t length;
    std::string text;
};

// The (at most four) words of a raw line in their places; blanks are the only separators.
std::vector<PlacedWord> PlaceWords(std::string_view line);

}  // namespace tarvo

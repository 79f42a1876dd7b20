/*
 * Turns raw program lines into the upper-cased words that the checker compares with the keyword
 * table. PlaceWords also records where each word stands in the raw line, so that a word can be
 * replaced there without touching the rest.
 */
#include "core/language/Words.h"

#include <algorithm>

namespace tarvo {

std::string NormaliseLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    bool pendingBlank = false;
    for (char c : line) {
        if (c == ' ') {
            // A blank is remembered only once a character has been written, and written only
            // before the next character, so "  go  on " becomes "GO ON".
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back(' ');
        pendingBlank = false;
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    }
    return out;
}

void SplitWords(std::string_view text, LineWords& words) {
    for (std::string& word : words) {
        const std::size_t blank = text.find(' ');
        std::string_view w = text.substr(0, blank);
        word.assign(w.substr(0, MaxWordLength));
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    }
}

std::vector<PlacedWord> PlaceWords(std::string_view line) {
    std::vector<PlacedWord> words;
    for (std::size_t i = 0; i < line.size() && words.size() < 4;) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = line.find(' ', i);
        if (end == std::string_view::npos) end = line.size();
        // The length is the full raw word, while the text is cut to 30 characters, so an edit at
        // this place replaces the whole raw word.
        std::string text = NormaliseLine(line.substr(i, std::min(end - i, MaxWordLength)));
        words.push_back({i, end - i, std::move(text)});
        i = end;
    }
    return words;
}

}  // namespace tarvo

#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"
#include "core/localisation/Language.h"

namespace tarvo {

// A language a program may be written in: its number in the catalogue, its texts and words.
struct KnownLanguage {
    int number = 0;
    std::string path;  // its file
    LanguageTexts texts;
    Vocabulary vocabulary;
};

// The languages of the catalogue in appFolder that a pupil can choose (a file that cannot be
// read, or has problems, is left out), in catalogue order.
std::vector<KnownLanguage> ReadKnownLanguages(const std::string& appFolder);

// Whether the program is written in the vocabulary's words: the language's checker accepts
// its lines and its "[" and "]" lines. A block still without its closing line does not count
// against it, so a program being written is recognised too.
bool WrittenIn(const std::vector<std::string>& lines, const Vocabulary& vocabulary);

// The first of the languages whose words the program is written in; null when none is.
const KnownLanguage* LanguageOfProgram(const std::vector<std::string>& lines, const std::vector<KnownLanguage>& languages);

// The language of a program opened under the current words, when it is another one: the
// current words do not fit it, and another language's do (the first such in catalogue
// order). Null otherwise.
const KnownLanguage* OtherLanguageOf(const std::vector<std::string>& lines, const Vocabulary& current,
                                     const std::vector<KnownLanguage>& languages);

}  // namespace tarvo

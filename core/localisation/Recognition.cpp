/*
 * Builds the list of languages a pupil can choose from the language menu, keeping only files that
 * can be read and pass the checker. Then it tests a program's lines against each language's
 * vocabulary, in list order, to tell which language the program is written in.
 */
#include "core/localisation/Recognition.h"

#include "core/language/Checker.h"

namespace tarvo {

std::vector<KnownLanguage> ReadKnownLanguages(const std::string& appFolder) {
    std::vector<KnownLanguage> languages;
    // n counts positions in the menu, not kept entries, so a skipped file leaves a gap: with menu
    // files 0 and 2 sound and 1 unreadable, the vector holds numbers 0 and 2.
    const int count = static_cast<int>(ReadLanguageMenu(appFolder).size());
    for (int n = 0; n < count; ++n) {
        const LanguageFile file = FindLanguageFile(appFolder, n);
        if (!file.readable) continue;
        CheckedLanguage checked = ReadCheckedLanguage(file.path);
        if (!checked.Sound()) continue;
        KnownLanguage& language = languages.emplace_back();
        language.number = n;
        language.path = file.path;
        // The keywords are taken from checked.texts before the move on the next line empties it.
        language.vocabulary.SetKeywordTexts(ToKeywordValues(checked.texts));
        language.texts = std::move(checked.texts);
    }
    return languages;
}

bool WrittenIn(const std::vector<std::string>& lines, const Vocabulary& vocabulary) {
    Vocabulary checking = vocabulary;  // the check leaves its comment state behind
    return CheckWords(lines, checking);
}

const KnownLanguage* LanguageOfProgram(const std::vector<std::string>& lines, const std::vector<KnownLanguage>& languages) {
    for (const KnownLanguage& language : languages)
        if (WrittenIn(lines, language.vocabulary)) return &language;
    return nullptr;
}

const KnownLanguage* OtherLanguageOf(const std::vector<std::string>& lines, const Vocabulary& current,
                                     const std::vector<KnownLanguage>& languages) {
    // A program the current words accept stays in them, even when another language's words fit it
    // too.
    if (WrittenIn(lines, current)) return nullptr;
    return LanguageOfProgram(lines, languages);
}

}  // namespace tarvo

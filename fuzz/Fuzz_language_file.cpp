// Any bytes as a language file, read once: never a fault; the texts are those the plain read
// gives and the problems those the check gives; the file has no problem exactly when its keys
// are all there, its code page is known and its words can each be told from the others; and
// then every word reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ScratchFolder.h"
#include "core/language/Vocabulary.h"
#include "core/localisation/CodePage.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"

namespace {

using tarvo::DataKey;

bool PlainUpperWord(const std::string& word) {
    if (word.empty()) return false;
    for (char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 127 || (byte >= 'a' && byte <= 'z')) return false;
    }
    return true;
}

bool AllDifferent(std::initializer_list<const std::string*> words) {
    for (auto i = words.begin(); i != words.end(); ++i)
        for (auto j = i + 1; j != words.end(); ++j)
            if (**i == **j) return false;
    return true;
}

// Whether a language file is fit to use, worked out from the file and its texts on their own.
bool Fit(const std::string& path, const tarvo::LanguageTexts& t) {
    const tarvo::IniFile file(path);
    if (file.Status() != tarvo::ReadStatus::Read || !file.HasKey("General", "Name")) return false;
    for (int i = 0; i < tarvo::DataKeyCount; ++i)
        if (!file.HasKey("Data", tarvo::DataKeyName(static_cast<DataKey>(i)))) return false;
    const std::string codePage = file.ReadString(tarvo::CodePageSection, tarvo::CodePageKey);
    if (!codePage.empty() && !tarvo::FindCodePage(codePage)) return false;
    for (int k = static_cast<int>(DataKey::FStep); k <= static_cast<int>(DataKey::NO_Cond); ++k)
        if (!PlainUpperWord(t[static_cast<DataKey>(k)])) return false;
    for (int k = static_cast<int>(DataKey::FStep); k <= static_cast<int>(DataKey::FThen); ++k) {
        const std::string& word = t[static_cast<DataKey>(k)];
        if (word.size() > 20 || word[0] == '*' || word == "[" || word == "]" || word == "//") return false;
    }
    for (DataKey k : {DataKey::SFProcedure, DataKey::SFRepeat, DataKey::SFCycle})
        if (t[k].size() > 30) return false;
    const std::string& no = t[DataKey::NO_Cond];
    if (no.size() + 1 + std::max(t[DataKey::Cond1].size(), t[DataKey::Cond2].size()) > 12) return false;
    std::vector<const std::string*> slots;
    for (int k = static_cast<int>(DataKey::FStep); k <= static_cast<int>(DataKey::FThen); ++k)
        slots.push_back(&t[static_cast<DataKey>(k)]);
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            if (*slots[i] == *slots[j]) return false;
    return AllDifferent({&t[DataKey::SFProcedure], &t[DataKey::SFRepeat], &t[DataKey::SFCycle]}) &&
           AllDifferent({&t[DataKey::Cond1], &t[DataKey::Cond2], &no});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder("language_file") + "language.lng";
    fuzz::WriteFile(path, data, size);
    const tarvo::CheckedLanguage language = tarvo::ReadCheckedLanguage(path);

    const tarvo::LanguageTexts plain = tarvo::ReadLanguageFile(path);
    if (language.texts.Data != plain.Data || language.texts.Name != plain.Name ||
        language.texts.codePage != plain.codePage || language.texts.Optional != plain.Optional)
        std::abort();
    if (language.problems != tarvo::LanguageProblems(path)) std::abort();
    if (language.Sound() != Fit(path, language.texts)) std::abort();
    if (!language.Sound()) return 0;

    // A sound vocabulary: each keyword is read as its own slot, each condition as its entry.
    tarvo::Vocabulary vocabulary;
    vocabulary.SetKeywordTexts(tarvo::ToKeywordValues(language.texts));
    for (int slot = tarvo::SlotStep; slot <= tarvo::SlotThen; ++slot)
        if (vocabulary.ClassifySlot(vocabulary.Keyword(slot)) != slot) std::abort();
    for (tarvo::ConditionEntry entry : {tarvo::ConditionAtEdge, tarvo::ConditionNotAtEdge, tarvo::ConditionLineAhead,
                                        tarvo::ConditionNoLineAhead}) {
        const std::string& text = vocabulary.Condition(entry);
        const std::size_t blank = text.find(' ');
        tarvo::LineWords words{"WHILE", text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1), ""};
        if (vocabulary.MatchCondition(words) != entry) std::abort();
    }
    return 0;
}

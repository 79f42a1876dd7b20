// Checks a language file against what the keyword table can actually match: program lines are
// upper-cased and split at blanks into words of at most 30 characters, slots keep 20
// characters, a condition is compared on its first 12, and equal slots resolve to the higher.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/language/Vocabulary.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/OptionalTexts.h"

namespace tarvo {

namespace {

// The twelve keyword slots. Equal values among them are reported, because the higher slot takes
// the word.
constexpr DataKey kSlotKeys[] = {
    DataKey::FStep, DataKey::FJump,  DataKey::FRotate, DataKey::FRepeat, DataKey::FEnd,   DataKey::FProcedure,
    DataKey::FExecute, DataKey::FWhile, DataKey::FIf,  DataKey::FElse,   DataKey::FTimes, DataKey::FThen,
};
// The closing words of procedure, repeat and cycle blocks. They must fit a line's word, so their
// limit is MaxLineWordLength rather than the slot length.
constexpr DataKey kEndWordKeys[] = {DataKey::SFProcedure, DataKey::SFRepeat, DataKey::SFCycle};
// All 18 vocabulary values, each checked for a form that a program line could match.
constexpr DataKey kWordKeys[] = {
    DataKey::FStep,    DataKey::FJump,  DataKey::FRotate, DataKey::FRepeat,     DataKey::FEnd,
    DataKey::FProcedure, DataKey::FExecute, DataKey::FWhile, DataKey::FIf,     DataKey::FElse,
    DataKey::FTimes,   DataKey::FThen,  DataKey::SFProcedure, DataKey::SFRepeat, DataKey::SFCycle,
    DataKey::Cond1,    DataKey::Cond2,  DataKey::NO_Cond,
};
// Longest end word a line can carry: the words of a line keep 30 characters.
constexpr std::size_t MaxLineWordLength = 30;

using Problems = std::vector<std::string>;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }
std::string Named(DataKey key) { return DataKeyName(key); }

bool HasLowerCase(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
// Control bytes below the blank and every byte from 127 up are reported, so a Latin-1 letter such
// as é (byte 233) counts.
bool HasNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < ' ' || byte >= 127;
    });
}

void CheckCodePage(const IniFile& file, Problems& problems) {
    const std::string name = file.ReadString(CodePageSection, CodePageKey);
    // An empty name is no problem: like a file without the key, it means Latin-1.
    if (!name.empty() && !FindCodePage(name))
        problems.push_back(std::string(CodePageSection) + "/" + CodePageKey + " " + Quoted(name) +
                           " is no code page this program knows (" + KnownCodePageNames() + "): the texts are read as Latin-1");
}

void CheckMissingKeys(const IniFile& file, Problems& problems) {
    // HasKey tells a missing key from one set to an empty value. Only missing keys are reported
    // here.
    if (!file.HasKey("General", "Name")) problems.push_back("missing key General/Name");
    for (int i = 0; i < DataKeyCount; ++i) {
        const std::string name = DataKeyName(static_cast<DataKey>(i));
        if (!file.HasKey("Data", name)) problems.push_back("missing key Data/" + name);
    }
}

// Each vocabulary value must be one upper-case word of plain ASCII to be matched at all.
void CheckWordForms(const IniFile& file, const LanguageTexts& texts, Problems& problems) {
    for (DataKey key : kWordKeys) {
        const std::string& value = texts[key];
        const std::string what = Named(key) + " " + Quoted(value);
        // Only a key that is present but empty is reported here. A missing key was already
        // reported by CheckMissingKeys, so it is not reported twice.
        if (value.empty() && file.HasKey("Data", Named(key))) problems.push_back(Named(key) + " is empty: it would match lines without words");
        if (HasLowerCase(value)) problems.push_back(what + " has lower-case letters: program lines are upper-cased, so it never matches");
        // Only the blank is tested; a tab or another control byte is caught by HasNonAscii.
        if (value.find(' ') != std::string::npos) problems.push_back(what + " holds a blank: lines are split into words at blanks, so it never matches");
        if (HasNonAscii(value)) problems.push_back(what + " holds characters other than plain ASCII letters, digits and signs");
    }
}

void CheckLengths(const LanguageTexts& texts, Problems& problems) {
    for (DataKey key : kSlotKeys) {
        const std::string& value = texts[key];
        if (value.size() > MaxKeywordLength)
            problems.push_back(Named(key) + " " + Quoted(value) + " is longer than 20 characters: only its first 20 are recognised");
        // Any value that starts with * is reported, not only "*" itself, while [, ] and // must
        // match the whole value.
        if (!value.empty() && (value[0] == '*' || value == "[" || value == "]" || value == "//"))
            problems.push_back(Named(key) + " " + Quoted(value) + " is a fixed word of the language ([, ], // or *...)");
    }
    for (DataKey key : kEndWordKeys)
        if (texts[key].size() > MaxLineWordLength)
            problems.push_back(Named(key) + " " + Quoted(texts[key]) + " is longer than 30 characters: no line can carry it");
}

void CheckClashes(const LanguageTexts& texts, const DataKey* keys, std::size_t count, const std::string& consequence,
                  Problems& problems) {
    // Each pair is compared once (i < j), so three equal values give three reports: (0,1), (0,2)
    // and (1,2). Empty values are skipped.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (!texts[keys[i]].empty() && texts[keys[i]] == texts[keys[j]])
                problems.push_back(Named(keys[i]) + " and " + Named(keys[j]) + " are both " + Quoted(texts[keys[i]]) +
                                   ": " + consequence);
}

void CheckConditions(const LanguageTexts& texts, Problems& problems) {
    const std::string& negation = texts[DataKey::NO_Cond];
    // A negated condition is the negation word, a blank and the condition. For example, "NOT" and
    // "ATEDGE" give "NOT ATEDGE", 10 characters, and it is that whole text that is measured.
    const std::string entries[] = {texts[DataKey::Cond1], negation + " " + texts[DataKey::Cond1],
                                   texts[DataKey::Cond2], negation + " " + texts[DataKey::Cond2]};
    for (const std::string& entry : entries)
        if (entry.size() > MaxConditionTextLength)
            problems.push_back("condition " + Quoted(entry) + " is longer than 12 characters: it never matches");
    const DataKey names[] = {DataKey::Cond1, DataKey::Cond2, DataKey::NO_Cond};
    // The negation is compared with both conditions as well, so a condition spelled like the
    // negation is reported.
    CheckClashes(texts, names, std::size(names), "one condition could never be told from the other", problems);
}

// Why a file could not be read whole.
std::string ReadProblem(const std::string& path, const IniFile& file) {
    std::string why;
    switch (file.Status()) {
        case ReadStatus::Read: break;
        case ReadStatus::Missing: why = "there is no such file"; break;
        case ReadStatus::Folder: why = "it is a folder"; break;
        case ReadStatus::Pipe: why = "it is a pipe"; break;
        case ReadStatus::TooLarge:
            why = "it holds more than " + std::to_string(MaxIniFileSize) + " bytes, far more than any language file";
            break;
        case ReadStatus::CannotOpen:
        // Both failures give the system's message for the kept error number, or a plain phrase
        // when no number was kept.
        case ReadStatus::CannotRead: why = file.ReadError() != 0 ? std::strerror(file.ReadError()) : "the read failed"; break;
    }
    return "cannot read the language file " + path + ": " + why;
}

}  // namespace

CheckedLanguage ReadCheckedLanguage(const std::string& path) {
    const IniFile file(path);
    CheckedLanguage language;
    // Every status but Read stops here, TooLarge included. The texts stay all empty, and only the
    // read problem is given: no key is checked.
    if (file.Status() != ReadStatus::Read) {
        language.problems.push_back(ReadProblem(path, file));
        return language;
    }
    language.texts = TextsOf(file);
    const LanguageTexts& texts = language.texts;
    Problems& problems = language.problems;
    // The problems come out in the order these checks run.
    CheckCodePage(file, problems);
    CheckMissingKeys(file, problems);
    CheckWordForms(file, texts, problems);
    CheckLengths(texts, problems);
    CheckClashes(texts, kSlotKeys, std::size(kSlotKeys), "a word that would be read as the higher slot", problems);
    CheckClashes(texts, kEndWordKeys, std::size(kEndWordKeys), "the closing lines of the blocks could not be told apart", problems);
    CheckConditions(texts, problems);
    return language;
}

// Each call reads and checks the file anew.
std::vector<std::string> LanguageProblems(const std::string& path) { return ReadCheckedLanguage(path).problems; }

std::vector<std::string> MissingOptionalKeys(const std::string& path) {
    const IniFile file(path);
    std::vector<std::string> missing;
    for (const OptionalText& row : OptionalTexts())
        if (file.ReadString("Data", row.key).empty()) missing.push_back(row.key);
    return missing;
}

}  // namespace tarvo

/*
 * Finds language files through the catalogue and turns them into texts, menu names and session
 * settings. A catalogue entry (Files/File<n>) passes through ResolveLanguageFile and
 * ResolveInFolder, which match the name inside the language folder whatever its letter case, and
 * fall back to the folder itself for a name that would lead out of it. TextsOf reads the General,
 * Encoding and Data sections of one IniFile into LanguageTexts. ToKeywordValues and ApplyToSession
 * then move the vocabulary and the messages into a Session. kDataKeyNames must follow DataKey's
 * order, which the static_asserts check by count and by the last entry.
 */
#include "core/localisation/Language.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/io/WholeFile.h"
#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/OptionalTexts.h"

namespace tarvo {

namespace {

// Indexed by a DataKey's value, so entry i is the file's spelling of the key whose value is i.
// Both "OK" and "Ok" are listed; since IniFile ignores key case, both read the same value.
constexpr const char* kDataKeyNames[] = {
    "File", "Edit", "Commands", "Options", "Help", "New", "New0", "New1", "Open", "Save", "Exit",
    "Copy", "Paste", "Cut", "BasicC", "AdvC", "Step", "Jump", "Rotate", "PRepeat", "PProcedure",
    "PExecute", "PWhile", "PIf", "SpeedConfigure", "SetLanguage", "About", "Run", "Stop", "Check",
    "ManualExec", "AutoExec", "MainTitle", "Version", "OK", "Choose_Cond", "Possible_Cond",
    "Choose_Speed", "Ok", "Cancel", "FStep", "FJump", "FRotate", "FRepeat", "FEnd", "FProcedure",
    "FExecute", "FWhile", "FIf", "FElse", "FTimes", "FThen", "SFProcedure", "SFRepeat", "SFCycle",
    "Cond1", "Cond2", "NO_Cond", "StepHelp", "JumpHelp", "RotateHelp", "Msg1", "Msg2", "Msg3",
    "Msg4", "Msg5",
};
static_assert(std::size(kDataKeyNames) == DataKeyCount, "one name per Data key");
static_assert(static_cast<int>(DataKey::Msg5) == DataKeyCount - 1, "Msg5 is the last Data key");

// The vocabulary keys and where each goes in the values handed to the keyword table.
struct VocabularyKey {
    DataKey key;
    // The KeywordValues member that this key fills. ToKeywordValues assigns through it with .*, so
    // one loop fills all 18 fields.
    std::string KeywordValues::*value;
};
constexpr VocabularyKey kVocabularyKeys[] = {
    {DataKey::FStep, &KeywordValues::FStep},           {DataKey::FJump, &KeywordValues::FJump},
    {DataKey::FRotate, &KeywordValues::FRotate},       {DataKey::FRepeat, &KeywordValues::FRepeat},
    {DataKey::FEnd, &KeywordValues::FEnd},             {DataKey::FProcedure, &KeywordValues::FProcedure},
    {DataKey::FExecute, &KeywordValues::FExecute},     {DataKey::FWhile, &KeywordValues::FWhile},
    {DataKey::FIf, &KeywordValues::FIf},               {DataKey::FElse, &KeywordValues::FElse},
    {DataKey::FTimes, &KeywordValues::FTimes},         {DataKey::FThen, &KeywordValues::FThen},
    {DataKey::SFProcedure, &KeywordValues::SFProcedure}, {DataKey::SFRepeat, &KeywordValues::SFRepeat},
    {DataKey::SFCycle, &KeywordValues::SFCycle},       {DataKey::Cond1, &KeywordValues::Cond1},
    {DataKey::Cond2, &KeywordValues::Cond2},           {DataKey::NO_Cond, &KeywordValues::NO_Cond},
};

// ApplyToSession indexes this with n - 1, so message 1 takes Msg1 and message 5 takes Msg5.
constexpr DataKey kMessageKeys[] = {DataKey::Msg1, DataKey::Msg2, DataKey::Msg3, DataKey::Msg4, DataKey::Msg5};

const char* const kCatalogueName = "Language.INI";
// ReadLanguageNames cuts each catalogue name to this many bytes before resolving it.
constexpr std::size_t MaxCatalogueNameLength = 255;

// Only ASCII A to Z is folded; bytes above 127 from any code page are compared as they stand.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// The name under which the folder holds `name`, letter case aside. The exact spelling wins;
// among several other spellings the first in byte order is taken, so the choice is stable.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // An exact spelling skips the folder scan. An error here only leads on to the scan, whose
    // constructor overwrites the error code.
    if (fs::exists(fs::path(folder + name), error)) return name;
    std::optional<std::string> found;
    // The loop stops at the first iteration error and keeps whatever it has found so far; a folder
    // that cannot be opened gives nothing. Example: with "language.ini" and "LANGUAGE.INI" present
    // but no "Language.INI", "LANGUAGE.INI" wins, because upper-case letters sort below lower-case
    // ones.
    for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name) && (!found || entry < *found)) found = entry;
    }
    return found;
}

bool LeadsOutOfFolder(const std::string& name) {
    // A name holding a separator could reach a subfolder or another folder. The caller then uses
    // the folder itself, which reads as an empty file.
    return name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos;
}

std::string ResolveInFolder(const std::string& folder, const std::string& name) {
    if (LeadsOutOfFolder(name)) return folder;
    // When no spelling matches, the name is kept as the catalogue wrote it, so the path of a
    // missing file still shows the listed name.
    return folder + FindIgnoringCase(folder, name).value_or(name);
}

// The code page the file names; Latin-1 where it names none or one not known.
const CodePage& CodePageOf(const IniFile& file) {
    const CodePage* page = FindCodePage(file.ReadString(CodePageSection, CodePageKey));
    return page ? *page : Latin1();
}

}  // namespace

std::string FileKey(int n) { return "File" + std::to_string(n); }

const char* DataKeyName(DataKey key) { return kDataKeyNames[static_cast<std::size_t>(key)]; }

std::string LanguageFolder(const std::string& appFolder) { return appFolder + "Language/"; }

std::string CataloguePath(const std::string& appFolder) {
    const std::string folder = LanguageFolder(appFolder);
    // The catalogue's name is fixed, so unlike a catalogue entry it needs no check against
    // separators.
    return folder + FindIgnoringCase(folder, kCatalogueName).value_or(kCatalogueName);
}

std::string ResolveLanguageFile(const std::string& appFolder, const std::string& name) {
    const std::string folder = LanguageFolder(appFolder);
    // The cut applies to the whole path, so a long appFolder leaves less room for the name. For
    // example, a 250-byte folder path leaves only 5 bytes of the name.
    const std::string path = (folder + name).substr(0, MaxLanguagePathLength);
    // A cut that reaches back into the folder's own path leaves no file name at all.
    if (path.size() <= folder.size()) return folder;
    return ResolveInFolder(folder, path.substr(folder.size()));
}

// The temporary IniFile lives until TextsOf returns, so the reference that TextsOf holds stays
// valid.
LanguageTexts ReadLanguageFile(const std::string& path) { return TextsOf(IniFile(path)); }

LanguageTexts TextsOf(const IniFile& file) {
    LanguageTexts texts;
    texts.Name = file.ReadString("General", "Name");
    texts.Locale = file.ReadString(LocaleSection, LocaleKey);
    texts.codePage = &CodePageOf(file);
    // All 66 keys are read; a key the file lacks becomes the empty string.
    for (int i = 0; i < DataKeyCount; ++i)
        texts.Data[static_cast<std::size_t>(i)] = file.ReadString("Data", kDataKeyNames[i]);
    for (const OptionalText& row : OptionalTexts()) {
        std::string value = file.ReadString("Data", row.key);
        // An empty value is treated like a missing one, so Text falls back to the English text for
        // it.
        if (!value.empty()) texts.Optional.emplace(row.key, std::move(value));
    }
    return texts;
}

std::string LanguageTexts::Text(std::string_view optionalKey) const {
    const OptionalText& row = FindOptionalText(optionalKey);
    const auto given = Optional.find(optionalKey);
    // FindOptionalText runs before the map is looked up, so a key that is not in the table throws
    // even if Optional holds it.
    return given != Optional.end() ? given->second : std::string(row.english);
}

LanguageTexts ReadLanguage(const std::string& appFolder, int n) {
    return ReadLanguageFile(FindLanguageFile(appFolder, n).path);
}

LanguageFile FindLanguageFile(const std::string& appFolder, int n) {
    // IniReadString opens the catalogue anew. An unlisted n gives an empty name, which
    // ResolveLanguageFile turns into the folder.
    const std::string name = IniReadString(CataloguePath(appFolder), "Files", FileKey(n));
    LanguageFile file{ResolveLanguageFile(appFolder, name)};
    // Reading a single byte tells whether the file opens and reads; an empty file reads too.
    const ReadStatus status = ReadWholeFile(file.path, 0).status;
    // TooLarge still counts as readable, because the file opened and gave bytes. Missing, a
    // folder, a pipe and a failed open or read all count as unreadable.
    file.readable = status == ReadStatus::Read || status == ReadStatus::TooLarge;
    return file;
}

std::vector<LanguageName> ReadLanguageNames(const std::string& appFolder) {
    const IniFile catalogue(CataloguePath(appFolder));
    // The cap is applied before the loop. A count of 1000000 gives 65536 entries, and a negative
    // count runs the loop zero times.
    const int count = std::min(StrToInt(catalogue.ReadString("Files", "Files")), MaxLanguages);
    const std::string folder = LanguageFolder(appFolder);
    std::vector<LanguageName> names;
    for (int i = 0; i < count; ++i) {
        const std::string name = catalogue.ReadString("Files", FileKey(i)).substr(0, MaxCatalogueNameLength);
        // A count beyond the File keys gives entries without a file: nothing to read for them.
        if (name.empty()) {
            // The empty entry keeps each position equal to its language number, with Latin-1 as
            // its code page.
            names.push_back({});
            continue;
        }
        // Each listed file is read whole, only for its Name and code page.
        const IniFile file(ResolveInFolder(folder, name));
        names.push_back({file.ReadString("General", "Name"), &CodePageOf(file)});
    }
    return names;
}

std::vector<std::string> ReadLanguageMenu(const std::string& appFolder) {
    std::vector<std::string> names;
    for (LanguageName& entry : ReadLanguageNames(appFolder)) names.push_back(std::move(entry.name));
    return names;
}

KeywordValues ToKeywordValues(const LanguageTexts& texts) {
    KeywordValues values;
    // Each vocabulary text is copied as it stands; an empty text stays empty.
    for (const VocabularyKey& entry : kVocabularyKeys) values.*entry.value = texts[entry.key];
    return values;
}

void ApplyToSession(Session& session, const LanguageTexts& texts) {
    session.vocabulary.SetKeywordTexts(ToKeywordValues(texts));
    for (int n = 1; n <= 5; ++n) session.messages.SetMsg(n, texts[kMessageKeys[n - 1]]);
    // These two are optional texts: where the file lacks them, the English text from the table is
    // used.
    session.messages.wordNotUnderstood = texts.Text("WordNotUnderstood");
    session.messages.blockNotClosed = texts.Text("BlockNotClosed");
}

}  // namespace tarvo

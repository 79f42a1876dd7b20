#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Session.h"
#include "core/language/Vocabulary.h"
#include "core/localisation/CodePage.h"

namespace tarvo {

// The keys of a language file's Data section, in the order in which a language is applied.
enum class DataKey : int {
    File, Edit, Commands, Options, Help, New, New0, New1, Open, Save, Exit, Copy, Paste, Cut,
    BasicC, AdvC, Step, Jump, Rotate, PRepeat, PProcedure, PExecute, PWhile, PIf,
    SpeedConfigure, SetLanguage, About, Run, Stop, Check, ManualExec, AutoExec, MainTitle,
    Version, OK, Choose_Cond, Possible_Cond, Choose_Speed, Ok, Cancel,
    FStep, FJump, FRotate, FRepeat, FEnd, FProcedure, FExecute, FWhile, FIf, FElse, FTimes, FThen,
    SFProcedure, SFRepeat, SFCycle, Cond1, Cond2, NO_Cond,
    StepHelp, JumpHelp, RotateHelp, Msg1, Msg2, Msg3, Msg4, Msg5,
};
constexpr int DataKeyCount = 66;

// The key as the file spells it ("File", "Choose_Cond", "Msg5"). "OK" and "Ok" are two
// entries of the table but one key of the file, since keys ignore letter case.
const char* DataKeyName(DataKey key);

// Everything one language file says. A key of the original 66 that the file lacks is the
// empty text: nothing falls back to another language or to the designed texts. The optional
// texts (see OptionalTexts.h) are the exception: where the file lacks one, its English text
// stands in.
struct LanguageTexts {
    std::string Name;
    // The locale the language is written for (General/Locale: "de", "pt_BR"), which also picks
    // the toolkit's own words (the buttons of its questions, its file dialogs). Empty when the
    // file names none: those words then stay in their built-in English.
    std::string Locale;
    // The code page of the file's texts and of the programs written under the language:
    // Encoding/Codepage, Latin-1 when the file names none (or one this program does not know).
    const CodePage* codePage = &Latin1();
    std::array<std::string, DataKeyCount> Data;
    // Only the optional keys the file gives a non-empty value, by their table spelling.
    std::map<std::string, std::string, std::less<>> Optional;

    const std::string& operator[](DataKey key) const { return Data[static_cast<std::size_t>(key)]; }
    // The file's text for an optional key, else the built-in English one. Throws
    // std::logic_error for a key that is not in the table of optional texts.
    std::string Text(std::string_view optionalKey) const;
};

constexpr std::size_t MaxLanguagePathLength = 255;

// Where a language file names its code page: a section of its own, so that the files written
// before code pages were named read exactly as before.
inline const char* const CodePageSection = "Encoding";
inline const char* const CodePageKey = "Codepage";
// Where a language file names its locale: beside its Name.
inline const char* const LocaleSection = "General";
inline const char* const LocaleKey = "Locale";

// appFolder ends with "/"; an empty appFolder names the working directory.
std::string LanguageFolder(const std::string& appFolder);

// The catalogue under whatever letter case it was saved ("Language.ini", "LANGUAGE.INI"), or
// "Language/Language.INI" under appFolder when there is none yet.
std::string CataloguePath(const std::string& appFolder);

// The file that a catalogue entry names, found whatever the letter case of its name. The path
// is cut to 255 characters first. A name that is empty, "." or "..", or holds "/" or "\",
// would lead elsewhere than to a file of the language folder: it gives the folder itself,
// which is no file and so reads as empty, exactly like a language the catalogue does not list.
std::string ResolveLanguageFile(const std::string& appFolder, const std::string& name);

// The catalogue's key for language n: "File" and n in decimal without leading zeros (File0,
// File9, File10).
std::string FileKey(int n);

// The texts of a language file; one that cannot be read gives all-empty texts.
LanguageTexts ReadLanguageFile(const std::string& path);
// The same, from a language file read already.
class IniFile;
LanguageTexts TextsOf(const IniFile& file);

// Language n as the catalogue lists it (Files/File<n>); an unlisted n reads as all empty.
LanguageTexts ReadLanguage(const std::string& appFolder, int n);

// Where the catalogue puts language n's file, and whether there is a file there that can be
// read. A language the catalogue does not list (or a count beyond its File keys) has the
// language folder as its path, which is no file.
struct LanguageFile {
    std::string path;
    bool readable = false;
};
LanguageFile FindLanguageFile(const std::string& appFolder, int n);

// Languages are numbered with 16 bits, so no catalogue can list more than this many.
constexpr int MaxLanguages = 65536;

// The name of every language 0..count-1 in catalogue order. The count (Files/Files) must be a
// whole number, else ConversionError is thrown before any name is read; a count of 0 or less
// gives none, a count beyond the File keys gives empty names, and a count beyond MaxLanguages
// gives MaxLanguages names (a damaged catalogue must not make the menu endless).
std::vector<std::string> ReadLanguageMenu(const std::string& appFolder);
// The same, each name with the code page its file names, in which the name is written.
struct LanguageName {
    std::string name;
    const CodePage* codePage = &Latin1();
};
std::vector<LanguageName> ReadLanguageNames(const std::string& appFolder);

KeywordValues ToKeywordValues(const LanguageTexts& texts);
// Refills the vocabulary and the five messages from the language.
void ApplyToSession(Session& session, const LanguageTexts& texts);

// A language file read once: its texts, and what is wrong with it, one readable sentence per
// problem (empty: nothing). A file that cannot be read whole (missing, a folder, a pipe, more
// than MaxIniFileSize bytes, a failed read) has all-empty texts and that one problem; any
// other file has its texts and the problems of its keys: an unknown code page name, missing
// keys, and vocabulary values that can never be matched or that clash.
struct CheckedLanguage {
    LanguageTexts texts;
    std::vector<std::string> problems;
    bool Sound() const { return problems.empty(); }
};
CheckedLanguage ReadCheckedLanguage(const std::string& path);

// The problems of ReadCheckedLanguage.
std::vector<std::string> LanguageProblems(const std::string& path);
// The optional keys the file does not give, in table order: no problem, since their English
// texts stand in, but worth a note to whoever translates the file.
std::vector<std::string> MissingOptionalKeys(const std::string& path);

}  // namespace tarvo

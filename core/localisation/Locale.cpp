/*
 * Picks the catalogue language that suits the user's locale. MessagesLocale takes the locale from
 * the environment, LocaleFit scores one file's Locale value against it, and LanguageForLocale
 * walks the catalogue's File keys in order. It keeps the first best score and stops at the first
 * exact match.
 */
#include "core/localisation/Locale.h"

#include <algorithm>

#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"

namespace tarvo {

namespace {
// Lower case, "-" as "_": "pt-BR" and "pt_br" are one tag.
std::string Normalised(const std::string& tag) {
    std::string out = tag;
    for (char& c : out) {
        // Only ASCII letters are lowered.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '-') c = '_';
    }
    return out;
}

// "pt_br" gives "pt"; a tag without "_" is returned whole.
std::string LanguagePart(const std::string& tag) { return tag.substr(0, tag.find('_')); }
}  // namespace

std::string MessagesLocale(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        // An unset or empty variable passes on to the next, so LANG is read only when both LC_ALL
        // and LC_MESSAGES are unset or empty.
        if (!value || !*value) continue;
        std::string locale = value;
        // The cut is made at whichever of "." or "@" comes first: "de_AT@euro" gives "de_AT".
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") return {};
        return locale;
    }
    return {};
}

int LocaleFit(const std::string& declared, const std::string& user) {
    const std::string file = Normalised(declared);
    const std::string mine = Normalised(user);
    if (file.empty() || mine.empty() || LanguagePart(file) != LanguagePart(mine)) return 0;
    if (file == mine) return 2;
    // File "pt" and user "pt_br" give 1; file "pt_pt" and user "pt_br" give 0, since a differing
    // territory does not fit.
    return file.find('_') == std::string::npos ? 1 : 0;
}

std::optional<int> LanguageForLocale(const std::string& appFolder, const Environment& environment) {
    const std::string user = MessagesLocale(environment);
    if (user.empty()) return std::nullopt;
    const IniFile catalogue(CataloguePath(appFolder));
    // A damaged count is reported where the language menu is built; here it lists nothing.
    const int count = std::min(ParseInteger(catalogue.ReadString("Files", "Files")).value_or(0), MaxLanguages);
    std::optional<int> best;
    int bestFit = 0;
    // The loop ends once a fit of 2 is found. Only a strictly better fit replaces best, so among
    // equal fits the first one is kept.
    for (int n = 0; n < count && bestFit < 2; ++n) {
        const std::string name = catalogue.ReadString("Files", FileKey(n));
        if (name.empty()) continue;
        // Each listed file is opened anew just to read its Locale.
        const int fit = LocaleFit(IniReadString(ResolveLanguageFile(appFolder, name), LocaleSection, LocaleKey), user);
        if (fit > bestFit) {
            best = n;
            bestFit = fit;
        }
    }
    return best;
}

}  // namespace tarvo

#pragma once
#include <optional>
#include <string>

#include "core/localisation/Places.h"

namespace tarvo {

// The locale the user reads messages in, as the C library picks it: LC_ALL, else
// LC_MESSAGES, else LANG, the first one set to something. The codeset and modifier are
// dropped ("de_AT.UTF-8@euro" gives "de_AT"). Empty for the "C" and "POSIX" locales and when
// nothing is set: they name no language.
std::string MessagesLocale(const Environment& environment);

// How well a language file's Locale value ("de", "de_AT", "pt-BR") fits the user's locale,
// letter case aside and "-" taken as "_": 2 when language and territory are the same, 1 when
// the languages are the same and the file names no territory, 0 otherwise (also for an empty
// value, and for a territory that differs: "pt_BR" does not fit "pt_PT").
int LocaleFit(const std::string& declared, const std::string& user);

// The language of the catalogue under appFolder that fits the user's locale best; among
// equally good ones the first in the catalogue. Nothing when no file declares a locale that
// fits, or when the user's locale names no language.
std::optional<int> LanguageForLocale(const std::string& appFolder, const Environment& environment);

}  // namespace tarvo

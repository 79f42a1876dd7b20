// A catalogue and language files made from any bytes, and any locale: the language menu, the
// names with their code pages and the language picked for the locale are read without fault
// and agree with each other.
#include <fuzzer/FuzzedDataProvider.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/Locale.h"

namespace {
// Names a catalogue may give, in other letter cases too, as files of the language folder.
const char* const kFileNames[] = {"a.lng", "B.LNG", "Cee.lng"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string app = fuzz::ScratchFolder("catalogue");
    const std::string folder = app + "Language/";
    mkdir(folder.c_str(), 0700);
    const std::string locale = in.ConsumeRandomLengthString(24);
    const bool viaLcAll = in.ConsumeBool();
    fuzz::WriteFile(folder + "Language.INI", in.ConsumeRandomLengthString(1024));
    for (const char* name : kFileNames) fuzz::WriteFile(folder + name, in.ConsumeRandomLengthString(1024));

    std::vector<tarvo::LanguageName> names;
    bool countIsNumber = true;
    try {
        names = tarvo::ReadLanguageNames(app);
    } catch (const tarvo::ConversionError&) {
        countIsNumber = false;
    }
    if (names.size() > static_cast<std::size_t>(tarvo::MaxLanguages)) std::abort();
    // A count of thousands walks the catalogue as often; the menu is read again for the smaller.
    if (countIsNumber && names.size() <= 256) {
        const std::vector<std::string> menu = tarvo::ReadLanguageMenu(app);
        if (menu.size() != names.size()) std::abort();
        for (std::size_t n = 0; n < menu.size(); ++n) {
            if (menu[n] != names[n].name || !names[n].codePage) std::abort();
            // The menu's name is the one the language itself gives when it is chosen.
            if (n < 8 && tarvo::ReadLanguage(app, static_cast<int>(n)).Name != menu[n]) std::abort();
        }
    }

    const tarvo::Environment environment = [&](const char* variable) -> const char* {
        const std::string wanted = viaLcAll ? "LC_ALL" : "LANG";
        return wanted == variable ? locale.c_str() : nullptr;
    };
    const std::optional<int> chosen = tarvo::LanguageForLocale(app, environment);
    if (!chosen) return 0;
    // The language picked is one the menu lists, and its file declares a locale that fits.
    if (*chosen < 0 || (countIsNumber && static_cast<std::size_t>(*chosen) >= names.size())) std::abort();
    const tarvo::LanguageFile file = tarvo::FindLanguageFile(app, *chosen);
    const std::string declared = tarvo::IniReadString(file.path, "General", "Locale", "");
    if (tarvo::LocaleFit(declared, tarvo::MessagesLocale(environment)) == 0) std::abort();
    return 0;
}

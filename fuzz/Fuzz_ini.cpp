// Any bytes as a language file or catalogue: read without fault, and a written key reads back.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ScratchFolder.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string app = fuzz::ScratchFolder("ini");
    const std::string languageFolder = app + "Language/";
    mkdir(languageFolder.c_str(), 0700);
    const std::string file = languageFolder + "Language.INI";
    fuzz::WriteFile(file, data, size);

    tarvo::LanguageTexts texts = tarvo::ReadLanguageFile(file);
    for (const std::string& value : texts.Data)
        if (value.size() > 2047) std::abort();
    tarvo::LanguageProblems(file);
    const tarvo::Settings settings(app, true, "");
    settings.SavedLanguageText();
    tarvo::ReadLanguage(app, 0);
    try {
        // A huge count would list that many languages; the catalogues here stay small.
        if (size < 4096) tarvo::ReadLanguageMenu(app);
    } catch (const std::exception&) {
    }

    try {
        settings.SaveLanguage(7);
    } catch (const tarvo::IniWriteError&) {
        return 0;
    }
    if (tarvo::IniReadString(file, "Current", "Lang", "") != "7") std::abort();
    if (settings.SavedLanguageText() != "7") std::abort();
    return 0;
}

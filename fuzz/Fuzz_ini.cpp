// Any bytes as a language file or catalogue: read without fault, and a written key reads back.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/Settings.h"

namespace {

// The catalogue is written atomically, which waits for the disk at every run; in a memory
// file system, where there is one, the fuzzer keeps its pace.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string name = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tarvo-fuzz-ini-XXXXXX";
        const char* made = mkdtemp(name.data());
        if (!made) std::abort();
        return std::string(made) + "/";
    }();
    return folder;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string app = Folder();
    const std::string languageFolder = app + "Language/";
    mkdir(languageFolder.c_str(), 0700);
    const std::string file = languageFolder + "Language.INI";
    Write(file, data, size);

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

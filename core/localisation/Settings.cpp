#include "core/localisation/Settings.h"

#include "core/io/Files.h"
#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"

namespace tarvo {

namespace {
constexpr const char* kUserFileName = "settings.ini";

}  // namespace

Settings::Settings(std::string dataFolder, bool besideProgram, std::string userConfigFolder)
    : catalogue_(CataloguePath(dataFolder)) {
    // Writing the catalogue replaces it through a new file in its folder, so both must allow it.
    inCatalogue_ = besideProgram && Writable(LanguageFolder(dataFolder)) &&
                   (!Exists(catalogue_) || Writable(catalogue_));
    file_ = inCatalogue_ || userConfigFolder.empty() ? catalogue_ : userConfigFolder + kUserFileName;
}

std::optional<std::string> Settings::Read(const std::string& section, const std::string& key) const {
    for (const std::string* path : {&file_, &catalogue_}) {
        const IniFile file(*path);
        if (file.HasKey(section, key)) return file.ReadString(section, key);
    }
    return std::nullopt;
}

void Settings::Write(const std::string& section, const std::string& key, const std::string& value) const {
    // Only the user's own folder is made; the program's folders are never created here.
    const bool userFile = file_ != catalogue_;
    if (userFile && !MakeFolders(file_.substr(0, file_.rfind('/') + 1))) throw IniWriteError(file_);
    IniWriteString(file_, section, key, value);
}

int Settings::SavedZoom(int maxZoom) const {
    const std::optional<std::int32_t> k = ParseInteger(Read("View", "Zoom").value_or("1"));
    return k && *k >= 1 && *k <= maxZoom ? *k : 1;
}

}  // namespace tarvo

#include "core/localisation/Settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"

namespace tarvo {

namespace {
constexpr const char* kUserFileName = "settings.ini";

// May be written by this process, and is meant to be: a file or folder without any write
// permission bit counts as read-only even for the administrator, who could write it anyway.
bool Writable(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Makes the folder and the folders above it that are missing; false when one cannot be made.
bool MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}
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

}  // namespace tarvo

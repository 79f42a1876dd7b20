#include "core/localisation/Places.h"

#include <cstdlib>

#include "core/io/Files.h"

namespace tarvo {

std::string DataFolder(const std::string& executableFolder) {
    std::string folder = executableFolder.empty() ? "./" : executableFolder;
    if (folder.back() != '/') folder += '/';
    if (IsFolder(folder + "Language")) return folder;

    // The prefix is the executable's folder without its last name; a folder that ends in "."
    // or ".." has no name to drop, so the prefix is reached through "..".
    const std::string trimmed = folder.substr(0, folder.size() - 1);
    if (trimmed.empty()) return "/share/tarvo/";
    const std::size_t slash = trimmed.rfind('/');
    const std::string last = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    const std::string prefix = last == "." || last == ".." || last.empty()
                                   ? folder + "../"
                                   : trimmed.substr(0, slash == std::string::npos ? 0 : slash + 1);
    return prefix + "share/tarvo/";
}

ProgramPlaces FindProgramPlaces(const std::string& executableFolder) {
    std::string folder = executableFolder.empty() ? "./" : executableFolder;
    if (folder.back() != '/') folder += '/';
    const std::string data = DataFolder(folder);
    return {data, data == folder};
}

Environment ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

namespace {
bool Absolute(const char* path) { return path && path[0] == '/'; }

std::string WithSlash(std::string folder) { return folder.back() == '/' ? folder : folder + '/'; }

// $variable when it is absolute, else HOME followed by the fallback, else nothing.
std::string BaseFolder(const Environment& environment, const char* variable, const char* fallback) {
    if (const char* value = environment(variable); Absolute(value)) return WithSlash(value);
    if (const char* home = environment("HOME"); Absolute(home)) return WithSlash(home) + fallback;
    return {};
}

std::string TarvoFolderIn(const std::string& base) { return base.empty() ? base : base + "tarvo/"; }
}  // namespace

UserFolders FindUserFolders(const Environment& environment) {
    return {TarvoFolderIn(BaseFolder(environment, "XDG_CONFIG_HOME", ".config/")),
            TarvoFolderIn(BaseFolder(environment, "XDG_DATA_HOME", ".local/share/"))};
}

}  // namespace tarvo

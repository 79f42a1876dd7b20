#include "runner/DataFolder.h"

#include <sys/stat.h>

namespace tarvo {

std::string DataFolder(const std::string& executableFolder) {
    std::string folder = executableFolder.empty() ? "./" : executableFolder;
    if (folder.back() != '/') folder += '/';
    struct stat info {};
    if (stat((folder + "Language").c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return folder;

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

}  // namespace tarvo

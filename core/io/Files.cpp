/*
 * Answers questions about names on disk through stat and access, and makes the folders a path
 * needs, shortest prefix first.
 */
#include "core/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvo {

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Writable(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

bool MakeFolders(const std::string& path) {
    // Searching from index 1 never tries to make the root for a leading "/"; EEXIST counts as
    // made, even when a file stands at that prefix.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace tarvo

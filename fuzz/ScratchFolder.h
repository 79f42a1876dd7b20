// A scratch folder for one fuzzing process, made on first use and removed when the process
// ends, so that runs leave nothing behind. Files that are written atomically wait for the disk
// at every write; in a memory file system, where there is one, the fuzzer keeps its pace.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline std::string& ScratchPath() {
    static std::string path;
    return path;
}

inline void RemoveScratch() {
    std::error_code ignored;
    if (!ScratchPath().empty()) std::filesystem::remove_all(ScratchPath(), ignored);
}

// The folder, ending in "/".
inline const std::string& ScratchFolder(const char* purpose) {
    static const std::string folder = [purpose] {
        std::string name = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tarvo-fuzz-" +
                           purpose + "-XXXXXX";
        const char* made = mkdtemp(name.data());
        if (!made) std::abort();
        ScratchPath() = made;
        std::atexit(RemoveScratch);
        return std::string(made) + "/";
    }();
    return folder;
}

inline void WriteFile(const std::string& path, const void* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

inline void WriteFile(const std::string& path, const std::string& bytes) { WriteFile(path, bytes.data(), bytes.size()); }

}  // namespace fuzz

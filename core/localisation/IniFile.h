#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/io/WholeFile.h"

namespace tarvo {

// A value is read as at most this many characters, whatever the file holds.
constexpr std::size_t MaxIniValueLength = 2047;
// The most an INI file (a language file, the catalogue, the user's settings) may hold: the
// shipped language files hold about 6 KB, so 1 MiB is far above any real one, yet a damaged
// or hostile file (a 10 GiB sparse file, /dev/zero) is refused after reading that much
// instead of filling the memory.
constexpr std::size_t MaxIniFileSize = 1024 * 1024;

// A write that the file system refused: "Unable to write to %s" with the file's path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::string& path);
};

// One INI file as it stood when it was read. Section and key names are compared without
// regard to ASCII letter case; values are the rest of the line after the first "=", without
// the blanks and tabs around them, kept byte for byte (no quotes removed, no escapes, no
// continuation lines). A file that is missing or cannot be read, or that holds more than
// MaxIniFileSize bytes, is an empty file; one that is there but cannot be read whole is never
// written over.
class IniFile {
public:
    explicit IniFile(const std::string& path);
    // Text read already (at most MaxIniFileSize bytes of it): it has no file, so it can be read
    // but never written.
    struct FromText {};
    IniFile(FromText, const std::string& bytes);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    bool Exists() const;
    // The file is there, but larger than MaxIniFileSize: it reads as empty.
    bool TooLarge() const;
    // How reading the file went, with the system's error number where the open or a read failed.
    ReadStatus Status() const;
    int ReadError() const;
    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const;
    // Replaces or adds the key (and its section) and writes the whole file atomically
    // (WriteFileAtomically), keeping comments, the order of the other keys and the file's line
    // ends. A refused or failed write throws IniWriteError and leaves the file as it was.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Each call opens the file anew and keeps nothing.
std::string IniReadString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& defaultValue = "");
void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

}  // namespace tarvo

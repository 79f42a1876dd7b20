#pragma once
#include <cstddef>
#include <string>

namespace tarvo {

// Names one key of one INI file and reads or writes its value on demand. It holds no open file
// and no value: every read and every write opens the file anew, so callers may change Key (and
// Section, FileName) between reads and always see what the file holds at that moment.
class TINITool {
public:
    static constexpr std::size_t MaxNameLength = 255;

    const std::string& Section() const { return section_; }
    void SetSection(const std::string& section) { section_ = section.substr(0, MaxNameLength); }

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }

    const std::string& Key() const { return key_; }
    void SetKey(const std::string& key) { key_ = key.substr(0, MaxNameLength); }

    // The value of Section/Key, or the empty text when the file, section or key is missing.
    std::string KeyValor() const;
    // Writes the value and flushes the file; throws IniWriteError when the write is refused.
    void SetKeyValor(const std::string& value);

private:
    std::string fileName_;
    std::string key_;
    std::string section_;
};

}  // namespace tarvo

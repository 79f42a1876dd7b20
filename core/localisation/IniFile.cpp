#include "core/localisation/IniFile.h"

#include <SimpleIni.h>

#include "core/io/AtomicWrite.h"
#include "core/io/WholeFile.h"

namespace tarvo {

namespace {

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A value is one line of the file: anything from a line break on cannot be stored.
std::string OneLine(const std::string& value) {
    return value.substr(0, value.find_first_of("\r\n"));
}

}  // namespace

IniWriteError::IniWriteError(const std::string& path) : std::runtime_error("Unable to write to " + path) {}

struct IniFile::Impl {
    // Single-byte text, one value per key, no "<<<" multi-line values: bytes stay bytes.
    CSimpleIniA ini{false, false, false};
    std::string path;
    bool exists = false;
    bool unreadable = false;
    bool tooLarge = false;
    bool crlf = false;
    ReadStatus status = ReadStatus::Read;
    int error = 0;
};

IniFile::IniFile(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->ini.SetSpaces(false);
    // A folder in place of the file, or a file that is there but may not be read, reads as
    // empty like a missing one, but must not be overwritten.
    const FileContents file = ReadWholeFile(path, MaxIniFileSize);
    impl_->unreadable = !file.Ok() && file.status != ReadStatus::Missing;
    impl_->tooLarge = file.status == ReadStatus::TooLarge;
    impl_->status = file.status;
    impl_->error = file.error;
    if (!file.Ok()) return;
    impl_->exists = true;
    impl_->crlf = file.bytes.find("\r\n") != std::string::npos;
    if (impl_->ini.LoadData(file.bytes) < 0) impl_->ini.Reset();
}

IniFile::IniFile(FromText, const std::string& bytes) : impl_(std::make_unique<Impl>()) {
    impl_->ini.SetSpaces(false);
    impl_->unreadable = true;  // nothing to write to
    impl_->exists = true;
    if (impl_->ini.LoadData(bytes.substr(0, MaxIniFileSize)) < 0) impl_->ini.Reset();
}

IniFile::~IniFile() = default;

bool IniFile::Exists() const { return impl_->exists; }

bool IniFile::TooLarge() const { return impl_->tooLarge; }

ReadStatus IniFile::Status() const { return impl_->status; }

int IniFile::ReadError() const { return impl_->error; }

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    std::string text = value != nullptr ? std::string(value) : defaultValue;
    if (text.size() > MaxIniValueLength) text.resize(MaxIniValueLength);
    return text;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // Writing what little we know over a file we could not read would lose the rest of it.
    if (impl_->unreadable) throw IniWriteError(impl_->path);
    if (impl_->ini.SetValue(section.c_str(), key.c_str(), OneLine(value).c_str()) < 0)
        throw IniWriteError(impl_->path);
    std::string text;
    if (impl_->ini.Save(text) < 0) throw IniWriteError(impl_->path);
    if (impl_->crlf) text = WithCrLf(text);
    if (WriteFileAtomically(impl_->path, text) != WriteStatus::Written) throw IniWriteError(impl_->path);
    impl_->exists = true;
}

std::string IniReadString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& defaultValue) {
    return IniFile(path).ReadString(section, key, defaultValue);
}

void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
    IniFile(path).WriteString(section, key, value);
}

}  // namespace tarvo

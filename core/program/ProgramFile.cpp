#include "core/program/ProgramFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/program/ProgramText.h"

namespace tarvo {

namespace {
const char* const kExtension = ".trv";

[[noreturn]] void Fail(const char* format, const std::string& path) {
    std::string text = format;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, path);
    throw ProgramFileError(text);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting whether everything written reached the file.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads at most limit bytes; false when reading fails.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// The length of the text once every lone CR or LF has become a CR LF pair.
std::size_t NormalisedLength(std::string_view text) {
    std::size_t length = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pairStart = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool pairEnd = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\r' || text[i] == '\n') && !pairStart && !pairEnd) ++length;
    }
    return length;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A replaced file keeps its permissions; a new one gets those the user's mask allows.
mode_t ModeFor(const struct stat* existing) {
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file the name stands for: a link is followed, so that the link itself stays.
std::string Resolve(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}
}  // namespace

std::string WithProgramExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t found = path.find(kExtension, nameStart);
    std::string result(path.substr(0, found));
    result += kExtension;
    return result;
}

void StripFolder(std::string& path) {
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/')) path.erase(0, slash + 1);
}

std::vector<std::string> ReadProgramFile(const std::string& path) {
    // Not waiting at the open: a pipe without a writer would hold the window for ever. A pipe
    // is no program file, and a device with nothing to give at once fails the read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode))
        Fail("Cannot open file %s", path);
    // Text beyond the capacity is refused anyway, so a huge file is never read whole.
    std::string bytes;
    if (!ReadUpTo(file.Get(), EditorCapacity + 1, bytes)) Fail("Cannot open file %s", path);
    const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
    if (NormalisedLength(text) > EditorCapacity) throw ProgramFileError("Text exceeds memo capacity");
    return SplitProgramText(text);
}

void WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    const std::string target = Resolve(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // A folder, or a file nobody may write, is not replaced (the permission bits count, so
    // that even the administrator does not overwrite a read-only program).
    if (exists && (S_ISDIR(info.st_mode) || (info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        Fail("Cannot create file %s", path);

    std::string temporary = FolderOf(target) + "/.tarvo-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) Fail("Cannot create file %s", path);
    const bool written = ::fchmod(file.Get(), ModeFor(exists ? &info : nullptr)) == 0 &&
                         WriteAll(file.Get(), JoinProgramText(lines)) && ::fsync(file.Get()) == 0 && file.Close();
    if (!written) {
        ::unlink(temporary.c_str());
        throw ProgramFileError("Stream write error");
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        Fail("Cannot create file %s", path);
    }
}

}  // namespace tarvo

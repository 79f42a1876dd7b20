#include "core/io/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/io/Descriptor.h"

namespace tarvo {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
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

// A device (/dev/null, a terminal) or a pipe cannot be replaced by a new file, and must not
// be: renaming over /dev/null would leave a plain file in its place for every program on the
// machine. The bytes are written into it as it is; a pipe without a reader is refused at once.
WriteStatus WriteInPlace(const std::string& target, std::string_view bytes) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) return WriteStatus::CannotCreate;
    return WriteAll(file.Get(), bytes) && file.Close() ? WriteStatus::Written : WriteStatus::CannotWrite;
}

}  // namespace

WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = Resolve(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // The permission bits count, not only what access() says: the administrator may write
    // anything, but must not overwrite a file that was made read-only.
    if (exists && (S_ISDIR(info.st_mode) || (info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return WriteStatus::CannotCreate;
    if (exists && !S_ISREG(info.st_mode)) return WriteInPlace(target, bytes);

    std::string temporary = FolderOf(target) + "/.tarvo-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) return WriteStatus::CannotCreate;
    const bool written = ::fchmod(file.Get(), ModeFor(exists ? &info : nullptr)) == 0 && WriteAll(file.Get(), bytes) &&
                         ::fsync(file.Get()) == 0 && file.Close();
    if (!written) {
        ::unlink(temporary.c_str());
        return WriteStatus::CannotWrite;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return WriteStatus::CannotCreate;
    }
    return WriteStatus::Written;
}

}  // namespace tarvo

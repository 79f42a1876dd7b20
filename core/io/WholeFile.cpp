#include "core/io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/io/Descriptor.h"

namespace tarvo {

namespace {

constexpr std::size_t kFirstBlock = 4096;

FileContents Refused(ReadStatus status, int error = 0) {
    FileContents contents;
    contents.status = status;
    contents.error = error;
    return contents;
}

// Reads until the end or until `wanted` bytes have come; false when a read fails (errno says
// why). The block starts at the expected size; beyond it (a device, a file that grows while
// it is read) it grows only as bytes really arrive, doubling, so that a big answer is not
// copied again and again.
bool ReadUpTo(int fd, std::size_t wanted, std::size_t expected, std::string& bytes) {
    bytes.resize(std::min(wanted, expected));
    std::size_t got = 0;
    while (got < wanted) {
        if (got == bytes.size()) bytes.resize(got + std::min(std::max(got, kFirstBlock), wanted - got));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

}  // namespace

FileContents ReadWholeFile(const std::string& path, std::size_t limit) {
    // Not waiting at the open: a pipe without a writer would hold the caller for ever.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
        return Refused(errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::CannotOpen, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return Refused(ReadStatus::CannotOpen, errno);
    if (S_ISDIR(info.st_mode)) return Refused(ReadStatus::Folder);
    if (S_ISFIFO(info.st_mode)) return Refused(ReadStatus::Pipe);

    // One byte beyond the limit tells a file that is too large from one that just fits.
    const std::size_t wanted = limit == NoReadLimit ? limit : limit + 1;
    // A regular file says its size, and one more byte leaves room for the read that finds its
    // end.
    const std::size_t expected =
        S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : kFirstBlock;
    FileContents contents;
    if (!ReadUpTo(file.Get(), wanted, expected, contents.bytes)) return Refused(ReadStatus::CannotRead, errno);
    if (contents.bytes.size() > limit) {
        contents.status = ReadStatus::TooLarge;
        contents.bytes.resize(limit);
    }
    return contents;
}

}  // namespace tarvo

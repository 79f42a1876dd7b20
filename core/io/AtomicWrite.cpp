#include "core/io/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>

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

// A new temporary file beside the target, made with 0666 so that the kernel applies the
// user's mask to it: asking the mask with umask() would set it for a moment, and a write on
// another thread could then make its file with no mask at all.
Descriptor MakeTemporary(const std::string& folder, std::string& name) {
    static thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.tarvo-";
        for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.Get() >= 0 || errno != EEXIST) return file;
    }
    return Descriptor(-1);
}

// The file the name stands for, and whether something is there (then info says what): a link
// is followed, so that the link itself stays. A name that is no link is asked about once.
bool Resolve(const std::string& path, std::string& target, struct stat& info) {
    target = path;
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISLNK(info.st_mode)) return true;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    return ::stat(target.c_str(), &info) == 0;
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
    AtomicWriteBatch batch;
    batch.Add(path, bytes);
    return batch.Commit().front();
}

AtomicWriteBatch::~AtomicWriteBatch() {
    for (const Disk& disk : disks_) ::close(disk.descriptor);
    for (const Entry& entry : entries_)
        if (!entry.temporary.empty()) ::unlink(entry.temporary.c_str());
}

void AtomicWriteBatch::Add(const std::string& path, std::string_view bytes) {
    Entry& entry = entries_.emplace_back(Entry{WriteStatus::Written, {}, {}, 0});
    struct stat info {};
    const bool exists = Resolve(path, entry.target, info);
    // The permission bits count, not only what access() says: the administrator may write
    // anything, but must not overwrite a file that was made read-only.
    if (exists && (S_ISDIR(info.st_mode) || (info.st_mode & 0222) == 0 || ::access(entry.target.c_str(), W_OK) != 0)) {
        entry.status = WriteStatus::CannotCreate;
        return;
    }
    if (exists && !S_ISREG(info.st_mode)) {
        entry.status = WriteInPlace(entry.target, bytes);
        return;
    }

    std::string temporary;
    Descriptor file = MakeTemporary(FolderOf(entry.target), temporary);
    struct stat made {};
    if (file.Get() < 0 || ::fstat(file.Get(), &made) != 0) {
        if (file.Get() >= 0) ::unlink(temporary.c_str());
        entry.status = WriteStatus::CannotCreate;
        return;
    }
    entry.temporary = temporary;
    entry.disk = 0;
    while (entry.disk < disks_.size() && disks_[entry.disk].device != made.st_dev) ++entry.disk;
    // The first temporary on a file system stays open until the batch waits for the disk.
    const bool first = entry.disk == disks_.size();
    // A replaced file keeps its permissions; a new one has those the user's mask allows.
    bool written = (!exists || ::fchmod(file.Get(), info.st_mode & 07777) == 0) && WriteAll(file.Get(), bytes);
    if (written && first) {
        disks_.push_back({made.st_dev, ::dup(file.Get()), 0});
        written = disks_.back().descriptor >= 0;
    }
    written = file.Close() && written;
    if (!written) {
        ::unlink(temporary.c_str());
        entry.temporary.clear();
        entry.status = WriteStatus::CannotWrite;
        return;
    }
    ++disks_[entry.disk].waiting;
}

std::vector<WriteStatus> AtomicWriteBatch::Commit() {
    std::vector<bool> onDisk;
    for (const Disk& disk : disks_) {
        // One file waits for itself alone; several wait for their whole file system at once.
        const bool synced = disk.waiting == 0 || (disk.waiting == 1 ? ::fsync(disk.descriptor) == 0
                                                                    : ::syncfs(disk.descriptor) == 0);
        onDisk.push_back(::close(disk.descriptor) == 0 && synced);
    }
    disks_.clear();
    std::vector<WriteStatus> statuses;
    for (Entry& entry : entries_) {
        if (!entry.temporary.empty()) {
            if (!onDisk[entry.disk]) entry.status = WriteStatus::CannotWrite;
            else if (::rename(entry.temporary.c_str(), entry.target.c_str()) != 0) entry.status = WriteStatus::CannotCreate;
            if (entry.status != WriteStatus::Written) ::unlink(entry.temporary.c_str());
        }
        statuses.push_back(entry.status);
    }
    entries_.clear();
    return statuses;
}

}  // namespace tarvo

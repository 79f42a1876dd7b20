#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// How writing a file went.
enum class WriteStatus {
    Written,
    // No file could be made or replaced at the name: a folder stands there, the file may not
    // be written, the folder is missing or may not receive a new file.
    CannotCreate,
    // The new file was made, but not all of the bytes reached it (a full disk).
    CannotWrite,
};

// Replaces the file's whole content by the bytes, all or nothing: they go to a temporary file
// in the same folder, which takes the name only once it is complete and on disk, so a failed
// write leaves the old file as it was. A link is followed and stays a link; a replaced file
// keeps its permissions, a new one gets those the user's mask allows. A file without any
// write permission bit is never replaced, not even by the administrator. A device or a pipe
// standing at the name is written into, never replaced.
[[nodiscard]] WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes);

// Many files written as WriteFileAtomically writes one, that wait for the disk together: each
// file's bytes go to its temporary at once, and Commit waits once for each file system they
// are on before any temporary takes its name. Waiting for the disk is what a small file costs
// most (a run's pictures: a thousand waits took seconds of wall time and half a second of the
// system's time), and one wait covers them all.
class AtomicWriteBatch {
public:
    AtomicWriteBatch() = default;
    // Temporaries never committed are removed; their names keep what they held.
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;

    // Writes the bytes to a temporary beside the file (into a device or a pipe at once). Files
    // take their names in the order they were added: of two for one name, the later stays.
    void Add(const std::string& path, std::string_view bytes);
    // Waits until every temporary is on disk, then gives each its name. The status of each
    // Add since the last Commit, in the order of the Adds; the batch is empty again.
    std::vector<WriteStatus> Commit();

private:
    // One open temporary on each file system the batch writes to, opened before any of the
    // batch's bytes there were written, so that waiting on it also reports a write that failed
    // in between; with one file waiting there it waits for that file alone.
    struct Disk {
        dev_t device;
        int descriptor;
        std::size_t waiting;
    };
    // A file's bytes waiting in their temporary for the disk and their name, or already done.
    struct Entry {
        WriteStatus status;
        std::string temporary;  // empty: nothing waits
        std::string target;
        std::size_t disk;
    };

    std::vector<Entry> entries_;
    std::vector<Disk> disks_;
};

}  // namespace tarvo

#pragma once
#include <cstddef>
#include <limits>
#include <string>

namespace tarvo {

// How reading a whole file went.
enum class ReadStatus {
    Read,        // bytes hold the whole file
    TooLarge,    // the file holds more than the limit; bytes hold its first `limit` bytes
    Missing,     // nothing stands at the name (or a folder on the way is missing)
    Folder,      // a folder stands at the name
    Pipe,        // a pipe: refused at once, since reading it would wait for a writer
    CannotOpen,  // anything else that refuses the open (no permission, a socket, ...)
    CannotRead,  // the open worked but a read failed, or a device had nothing to give at once
};

struct FileContents {
    ReadStatus status = ReadStatus::Read;
    std::string bytes;
    int error = 0;  // the system's error number when the open or a read failed

    bool Ok() const { return status == ReadStatus::Read; }
};

constexpr std::size_t NoReadLimit = std::numeric_limits<std::size_t>::max();

// Reads the file at path whole, but never more than one byte beyond the limit: a file too
// large for its reader is not read in full only to be refused. Nothing waits: a pipe is
// refused and a device that has nothing to give at once fails the read.
FileContents ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace tarvo

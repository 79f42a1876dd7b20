#pragma once
#include <string>
#include <string_view>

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

}  // namespace tarvo

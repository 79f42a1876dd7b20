#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/WholeFile.h"

namespace tarvo {

// The most text the editor takes from a file, line breaks counted as CR LF pairs.
constexpr std::size_t EditorCapacity = 1024 * 1024;
// The short name of the current program file, and the full name it is taken from, are cut here.
constexpr std::size_t MaxFileNameLength = 255;

// A program file (or a picture) that cannot be read or written. The text is the English one:
// "Cannot open file %s", "Text exceeds memo capacity", "Cannot create file %s" or
// "Stream write error", %s being the path; the reason and the path let a window say the same
// in the pupil's language.
class ProgramFileError : public std::runtime_error {
public:
    enum class Reason { CannotOpen, TooLarge, CannotCreate, CannotWrite };
    ProgramFileError(Reason reason, const std::string& path);

    Reason reason() const { return reason_; }
    const std::string& path() const { return path_; }
    // The English text of the reason, with %s where the path goes.
    static const char* EnglishText(Reason reason);

private:
    Reason reason_;
    std::string path_;
};

// The name a program is saved under: from the first ".trv" (exact case) of the name's last
// component on, everything is replaced by ".trv"; without one, ".trv" is appended. Folders
// are left alone, even when their names hold ".trv".
std::string WithProgramExtension(std::string_view path);

// Removes the folders from a path: while it holds a "/", everything up to and including the
// first one is deleted.
void StripFolder(std::string& path);

// The bytes of a program file that the editor takes: those before the first zero byte. The
// file is refused as TooLarge when that text, with every lone CR or LF counted as the CR LF
// pair it becomes, exceeds EditorCapacity; a pipe is refused at once (ReadWholeFile).
FileContents ReadProgramBytes(const std::string& path);

// The lines of a program file, as the editor loads it (see SplitProgramText). Throws
// ProgramFileError with the pupil's text when ReadProgramBytes refuses the file.
std::vector<std::string> ReadProgramFile(const std::string& path);

// Writes the lines, each ended by CR LF, to the file, all or nothing (WriteFileAtomically).
void WriteProgramFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace tarvo

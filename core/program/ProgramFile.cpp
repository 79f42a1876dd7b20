/*
 * Reads and writes pupils' .trv program files. ReadProgramBytes caps a file at the editor's
 * capacity, counting each line break as a CR LF pair, and cuts the text at the first zero byte.
 * ReadProgramFile turns a failed or oversized read into a ProgramFileError and splits the text
 * into lines. WriteProgramFile joins the lines and writes them atomically. Each error's message is
 * its English template with the path put in.
 */
#include "core/program/ProgramFile.h"

#include "core/io/AtomicWrite.h"
#include "core/program/ProgramText.h"

namespace tarvo {

namespace {
const char* const kExtension = ".trv";

// Only the first "%s" is replaced. The TooLarge and CannotWrite templates have none, so their
// message is used unchanged.
std::string Composed(ProgramFileError::Reason reason, const std::string& path) {
    std::string text = ProgramFileError::EnglishText(reason);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, path);
    return text;
}

// The length of the text once every lone CR or LF has become a CR LF pair.
std::size_t NormalisedLength(std::string_view text) {
    // Each lone CR or LF adds one byte. For example, "a\nb\r\nc\r" has 7 bytes, and its lone LF
    // and trailing CR make 9.
    std::size_t length = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pairStart = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool pairEnd = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\r' || text[i] == '\n') && !pairStart && !pairEnd) ++length;
    }
    return length;
}
}  // namespace

ProgramFileError::ProgramFileError(Reason reason, const std::string& path)
    : std::runtime_error(Composed(reason, path)), reason_(reason), path_(path) {}

const char* ProgramFileError::EnglishText(Reason reason) {
    switch (reason) {
        case Reason::CannotOpen: return "Cannot open file %s";
        case Reason::TooLarge: return "Text exceeds memo capacity";
        case Reason::CannotCreate: return "Cannot create file %s";
        case Reason::CannotWrite: return "Stream write error";
    }
    // Reached only for a value outside the four reasons.
    return "";
}

// The search for ".trv" starts at the file name, so a folder name cannot match. "dir/prog.trv.bak"
// becomes "dir/prog.trv", "a.trv/prog" becomes "a.trv/prog.trv", and "prog" becomes "prog.trv".
std::string WithProgramExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t found = path.find(kExtension, nameStart);
    std::string result(path.substr(0, found));
    result += kExtension;
    return result;
}

void StripFolder(std::string& path) {
    // Everything up to each slash is removed: "a/b/c.trv" becomes "c.trv", and a path ending in
    // "/" becomes empty.
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/')) path.erase(0, slash + 1);
}

FileContents ReadProgramBytes(const std::string& path) {
    // A text that fits ends, with the zero byte that may end it, within the first capacity + 1
    // bytes: a larger file is taken only when a zero byte among them ends its text early.
    FileContents file = ReadWholeFile(path, EditorCapacity + 1);
    // Any other failed read is passed on unchanged.
    if (file.status != ReadStatus::Read && file.status != ReadStatus::TooLarge) return file;
    const std::size_t zero = file.bytes.find('\0');
    if (zero != std::string::npos) {
        file.bytes.resize(zero);
        file.status = ReadStatus::Read;
    }
    // The limit applies to the length with CR LF pairs, so a file of lone LFs can pass the byte
    // cap and still be too large.
    if (file.status == ReadStatus::Read && NormalisedLength(file.bytes) > EditorCapacity)
        file.status = ReadStatus::TooLarge;
    return file;
}

std::vector<std::string> ReadProgramFile(const std::string& path) {
    const FileContents file = ReadProgramBytes(path);
    // TooLarge is tested first so it gets its own message; every other failed read is reported as
    // CannotOpen.
    if (file.status == ReadStatus::TooLarge) throw ProgramFileError(ProgramFileError::Reason::TooLarge, path);
    if (!file.Ok()) throw ProgramFileError(ProgramFileError::Reason::CannotOpen, path);
    return SplitProgramText(file.bytes);
}

void WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    switch (WriteFileAtomically(path, JoinProgramText(lines))) {
        case WriteStatus::Written: return;
        case WriteStatus::CannotCreate: throw ProgramFileError(ProgramFileError::Reason::CannotCreate, path);
        case WriteStatus::CannotWrite: throw ProgramFileError(ProgramFileError::Reason::CannotWrite, path);
    }
}

}  // namespace tarvo

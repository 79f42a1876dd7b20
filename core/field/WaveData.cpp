/*
 * Keeps a clip's bytes in one vector and moves them to and from the stored form, a little-endian
 * 32-bit signed size followed by the bytes, or loads a whole file. Every reading path empties the
 * clip first and installs the new bytes only once all have arrived, so a failure leaves the clip
 * empty.
 */
#include "core/field/WaveData.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "core/io/WholeFile.h"

namespace tarvo {

namespace {

const char* const kReadError = "Stream read error";
const char* const kWriteError = "Stream write error";

// A damaged size field may claim up to 2 GiB; growing the block as the bytes really arrive
// keeps a short stream from costing a huge allocation before the read fails.
constexpr std::size_t kReadChunk = 64 * 1024;

// Assembles the size least significant byte first: 10 27 00 00 gives 10000. A set top bit makes it
// negative, which ReadData treats as empty.
std::int32_t ReadSize(std::istream& in) {
    unsigned char raw[4];
    if (!in.read(reinterpret_cast<char*>(raw), sizeof raw)) throw std::runtime_error(kReadError);
    const std::uint32_t value = static_cast<std::uint32_t>(raw[0]) |
                                static_cast<std::uint32_t>(raw[1]) << 8 |
                                static_cast<std::uint32_t>(raw[2]) << 16 |
                                static_cast<std::uint32_t>(raw[3]) << 24;
    return static_cast<std::int32_t>(value);
}

void WriteSize(std::ostream& out, std::int32_t size) {
    const auto value = static_cast<std::uint32_t>(size);
    const char raw[4] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF),
                         static_cast<char>(value >> 16 & 0xFF),
                         static_cast<char>(value >> 24 & 0xFF)};
    out.write(raw, sizeof raw);
}

// Wraps a reason with the file's path, the form all of LoadFromFile's errors take.
std::runtime_error InOutError(const std::string& path, const std::string& reason) {
    return std::runtime_error("I/O error reading '" + path + "': " + reason);
}

}  // namespace

void TPersistent::Assign(const TPersistent* source) {
    // A null source is named "nil" in the message.
    const char* from = source ? source->ClassName() : "nil";
    throw std::runtime_error(std::string("Cannot assign a ") + from + " to a " + ClassName());
}

void TWaveData::Clear() {
    // Release the block as well: a cleared clip owns nothing.
    std::vector<std::uint8_t>().swap(bytes_);
}

void TWaveData::SetData(std::int32_t n, const void* source) {
    std::vector<std::uint8_t> copy;
    if (n > 0) {
        if (!source) throw std::invalid_argument("TWaveData::SetData: no source for the bytes");
        const auto* first = static_cast<const std::uint8_t*>(source);
        // Copy before letting go of the old block, so a source inside it stays valid.
        copy.assign(first, first + n);
    }
    // The old bytes go with copy when it leaves scope; n <= 0 leaves bytes_ empty.
    bytes_.swap(copy);
}

void TWaveData::Assign(const TPersistent* source) {
    if (!source) {
        Clear();
        return;
    }
    if (const auto* wave = dynamic_cast<const TWaveData*>(source)) {
        // Assigning a clip to itself changes nothing.
        if (wave != this) SetData(wave->Size(), wave->Bytes());
        return;
    }
    TPersistent::Assign(source);
}

void TWaveData::ReadData(std::istream& in) {
    Clear();
    const std::int32_t size = ReadSize(in);
    if (size <= 0) return;
    std::vector<std::uint8_t> block;
    const auto wanted = static_cast<std::size_t>(size);
    // Grows in 64 KiB pieces: a size of 150000 reads 65536, 65536, then 18928 bytes.
    while (block.size() < wanted) {
        const std::size_t start = block.size();
        const std::size_t piece = std::min(kReadChunk, wanted - start);
        block.resize(start + piece);
        if (!in.read(reinterpret_cast<char*>(block.data() + start),
                     static_cast<std::streamsize>(piece)))
            throw std::runtime_error(kReadError);
    }
    // Installed only after every piece has been read; a throw above leaves the clip as Clear left
    // it.
    bytes_.swap(block);
}

void TWaveData::WriteData(std::ostream& out) const {
    WriteSize(out, Size());
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(Size()));
    // One check after both writes: a failed stream stays failed, so a lost size or byte shows
    // here.
    if (!out) throw std::runtime_error(kWriteError);
}

void TWaveData::LoadFromFile(const std::string& path) {
    Clear();
    // The size field of the stored form is a signed 32-bit number.
    FileContents file = ReadWholeFile(path, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    // Only a read file goes on. A missing one returns with the clip already empty, and every other
    // status throws with the path and a reason.
    switch (file.status) {
        case ReadStatus::Read: break;
        case ReadStatus::Missing: return;
        case ReadStatus::TooLarge: throw InOutError(path, "the file is too large for a clip");
        case ReadStatus::Folder: throw InOutError(path, "it is a folder");
        case ReadStatus::Pipe: throw InOutError(path, "it is a pipe");
        case ReadStatus::CannotOpen: throw InOutError(path, std::strerror(file.error));
        case ReadStatus::CannotRead: throw InOutError(path, "the file could not be read");
    }
    bytes_.assign(file.bytes.begin(), file.bytes.end());
}

}  // namespace tarvo

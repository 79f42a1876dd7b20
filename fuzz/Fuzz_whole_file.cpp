// Any bytes as a file, read whole under any limit: what the bounded reader gives agrees with a
// plain read of the same file, cut at the limit, and a file over the limit is never read in
// full.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchFolder.h"
#include "core/io/WholeFile.h"

namespace {
std::string PlainRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string file = fuzz::ScratchFolder("whole_file") + "file";
    // The first two bytes choose the limit: around the file's size, where an error by one
    // shows, or anywhere below it; the rest is the file.
    const unsigned choice = data[0] | (unsigned{data[1]} << 8);
    data += 2;
    size -= 2;
    fuzz::WriteFile(file, data, size);
    const std::string plain = PlainRead(file);
    if (plain.size() != size) std::abort();

    std::size_t limit = 0;
    switch (choice % 4) {
        case 0: limit = tarvo::NoReadLimit; break;
        case 1: limit = size + (choice >> 2) % 3 - 1 + (size == 0); break;  // size - 1 .. size + 1
        case 2: limit = size == 0 ? 0 : (choice >> 2) % size; break;
        default: limit = choice >> 2; break;
    }
    const tarvo::FileContents read = tarvo::ReadWholeFile(file, limit);
    if (size <= limit) {
        if (read.status != tarvo::ReadStatus::Read || read.bytes != plain) std::abort();
    } else {
        if (read.status != tarvo::ReadStatus::TooLarge || read.bytes != plain.substr(0, limit)) std::abort();
    }
    if (read.bytes.size() > limit) std::abort();
    return 0;
}

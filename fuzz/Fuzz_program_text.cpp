// Bytes to program lines: any bytes split without fault, and lines written out come back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/program/ProgramText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tarvo::SplitProgramText(bytes);
    for (const std::string& line : lines)
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) std::abort();
    if (tarvo::SplitProgramText(tarvo::JoinProgramText(lines)) != lines) std::abort();
    return 0;
}

// The whole-number conversion against its rules, written out a second, simpler way.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/language/IntegerText.h"

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The reference rules: optional leading spaces, then either a hex prefix with 1 to 8 digits, or a
// signed decimal that fits in 32 bits.
std::optional<std::int32_t> ByTheRules(std::string s) {
    // Only leading spaces are dropped; a trailing space fails the digit check. A text of only
    // spaces becomes empty.
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    std::size_t prefix = 0;
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) prefix = 1;
    else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) prefix = 2;
    if (prefix) {
        const std::string digits = s.substr(prefix);
        // Eight digits are read as an unsigned 32-bit value and wrap to the signed one, so
        // "$FFFFFFFF" gives -1.
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        for (char c : digits)
            if (!IsHex(c)) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)));
    }
    std::size_t first = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // An empty text or a lone sign is rejected.
    if (first == s.size()) return std::nullopt;
    for (std::size_t i = first; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
    const std::size_t significant = s.find_first_not_of('0', first);
    // Leading zeros don't count, so "-00002147483648" passes with 10 significant digits. More than
    // 10 would be rejected before strtoll could overflow.
    if (significant != std::string::npos && s.size() - significant > 10) return std::nullopt;
    const long long value = std::strtoll(s.c_str(), nullptr, 10);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) return 0;
    // Any difference, in acceptance or in value, aborts so the fuzzer keeps the input.
    if (tarvo::ParseInteger(text) != ByTheRules(text)) std::abort();
    return 0;
}

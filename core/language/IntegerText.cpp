/*
 * Parses whole numbers from text, accepting hexadecimal after "$", "X" or "0X", or signed decimal;
 * StrToInt turns a failed parse into ConversionError.
 */
#include "core/language/IntegerText.h"

namespace tarvo {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    // At most eight digits fit in 32 bits, so the unsigned sum cannot overflow; "FFFFFFFF" becomes
    // -1.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
}
}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
    // Blank or all-blank text gives no value.
    if (text.empty()) return std::nullopt;
    if (text[0] == '$') return ParseHex(text.substr(1));
    // "-$10" skips these prefixes and fails on "$" in the decimal loop.
    if (text[0] == 'X' || text[0] == 'x') return ParseHex(text.substr(1));
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'X' || text[1] == 'x')) return ParseHex(text.substr(2));

    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound admits magnitude 2147483648 for "-2147483648", and the check after negation
        // rejects that value unsigned; stopping early keeps long digit runs from overflowing the
        // int64.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = ParseInteger(text)) return *value;
    throw ConversionError(text);
}

}  // namespace tarvo

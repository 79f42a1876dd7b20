#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvo {

// The one conversion of text to a whole number used wherever a pupil or a file gives one:
// blanks in front are skipped, then an optional sign and decimal digits within the signed 32-bit range, or, without a sign,
// one to eight hexadecimal digits after "$", "X" or "0X" (either case), taken as 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The error of a text that is not a whole number: "'%s' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

// ParseInteger, failing with ConversionError.
std::int32_t StrToInt(std::string_view text);

}  // namespace tarvo

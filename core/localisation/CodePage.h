#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// A single-byte code page: what character each of the 256 bytes of a program or language file
// stands for. Bytes below 128 are ASCII in every code page, so keywords, digits and the fixed
// words of the language mean the same whichever code page a language names.
class CodePage {
public:
    struct Difference {
        unsigned char byte;
        char32_t character;
    };
    // Latin-1 with the given bytes standing for other characters.
    template <std::size_t N>
    CodePage(const char* name, const Difference (&differences)[N]) : name_(name) {
        for (std::size_t b = 0; b < table_.size(); ++b) table_[b] = static_cast<char32_t>(b);
        for (const Difference& d : differences) table_[d.byte] = d.character;
    }
    explicit CodePage(const char* name) : name_(name) {
        for (std::size_t b = 0; b < table_.size(); ++b) table_[b] = static_cast<char32_t>(b);
    }

    const char* Name() const { return name_; }
    char32_t Character(unsigned char byte) const { return table_[byte]; }
    // The byte that stands for the character; none where the code page cannot hold it.
    std::optional<unsigned char> Byte(char32_t character) const;
    // The character as this code page can hold it: itself, or the other form of the same letter
    // (s and t with a comma below or with a cedilla are one letter to a reader of Romanian);
    // none where the code page holds neither.
    std::optional<char32_t> StorableForm(char32_t character) const;
    // The bytes as UTF-8, for output that is read outside the program.
    std::string ToUtf8(const std::string& bytes) const;

private:
    const char* name_;
    std::array<char32_t, 256> table_{};
};

// ISO-8859-1, the code page of a language file that names none.
const CodePage& Latin1();

// The code page of that name ("ISO-8859-16"), letter case aside; null for a name it does not know.
const CodePage* FindCodePage(std::string_view name);

// The names of the code pages a language file may give, separated by ", ".
std::string KnownCodePageNames();

// A character as UTF-8.
std::string Utf8(char32_t character);

}  // namespace tarvo

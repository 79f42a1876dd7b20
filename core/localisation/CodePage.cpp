/*
 * Maps the bytes of single-byte code pages to Unicode characters and back, for Latin-1 and two
 * pages built as Latin-1 with a table of differing bytes. Byte searches a page's table for a
 * character; StorableForm falls back to the other form of a Romanian s or t when the exact one has
 * no byte; ToUtf8 and Utf8 turn bytes into UTF-8. FindCodePage finds a page by name or alias,
 * letter case aside, and each page is built once, on first use.
 */
#include "core/localisation/CodePage.h"

#include <algorithm>
#include <cstddef>

namespace tarvo {

namespace {

// Where ISO-8859-15 differs from Latin-1: the euro sign and the letters of French and Finnish
// in place of seldom used signs.
constexpr CodePage::Difference kIso8859_15[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

// Where ISO-8859-16 (South-Eastern European: Romanian with s and t comma below) differs
// from Latin-1.
constexpr CodePage::Difference kIso8859_16[] = {
    {0xA1, 0x0104}, {0xA2, 0x0105}, {0xA3, 0x0141}, {0xA4, 0x20AC}, {0xA5, 0x201E}, {0xA6, 0x0160},
    {0xA8, 0x0161}, {0xAA, 0x0218}, {0xAC, 0x0179}, {0xAE, 0x017A}, {0xAF, 0x017B}, {0xB2, 0x010C},
    {0xB3, 0x0142}, {0xB4, 0x017D}, {0xB5, 0x201D}, {0xB8, 0x017E}, {0xB9, 0x010D}, {0xBA, 0x0219},
    {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}, {0xBF, 0x017C}, {0xC3, 0x0102}, {0xC5, 0x0106},
    {0xD0, 0x0110}, {0xD1, 0x0143}, {0xD5, 0x0150}, {0xD7, 0x015A}, {0xD8, 0x0170}, {0xDD, 0x0118},
    {0xDE, 0x021A}, {0xE3, 0x0103}, {0xE5, 0x0107}, {0xF0, 0x0111}, {0xF1, 0x0144}, {0xF5, 0x0151},
    {0xF7, 0x015B}, {0xF8, 0x0171}, {0xFD, 0x0119}, {0xFE, 0x021B},
};

// Holds a reference, so an entry may only name a page that outlives it, such as the function-local
// statics below.
struct Named {
    const char* alias;
    const CodePage& page;
};

const CodePage& Iso8859_15() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const CodePage page("ISO-8859-15", kIso8859_15);
    return page;
}
const CodePage& Iso8859_16() {
    static const CodePage page("ISO-8859-16", kIso8859_16);
    return page;
}

// The same letter with a comma below and with a cedilla, both ways.
constexpr std::pair<char32_t, char32_t> kSameLetter[] = {
    {0x0218, 0x015E}, {0x0219, 0x015F}, {0x021A, 0x0162}, {0x021B, 0x0163},  // Ș ș Ț ț / Ş ş Ţ ţ
};

// Folds only ASCII a..z, so names compare without regard to case only in ASCII letters.
char FoldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace

std::optional<unsigned char> CodePage::Byte(char32_t character) const {
    // Every code page here keeps the bytes below 0xA0 as they are in Latin-1.
    if (character < 0xA0) return static_cast<unsigned char>(character);
    // Bytes below 0xA0 were answered above, so the search starts there. Where two bytes stand for
    // the same character, the lowest byte is returned.
    for (std::size_t b = 0xA0; b < table_.size(); ++b)
        if (table_[b] == character) return static_cast<unsigned char>(b);
    return std::nullopt;
}

std::optional<char32_t> CodePage::StorableForm(char32_t character) const {
    // The exact character is preferred; the other form of the letter is tried only when the page
    // has no byte for it.
    if (Byte(character)) return character;
    for (const auto& [comma, cedilla] : kSameLetter) {
        if (character == comma && Byte(cedilla)) return cedilla;
        if (character == cedilla && Byte(comma)) return comma;
    }
    return std::nullopt;
}

std::string CodePage::ToUtf8(const std::string& bytes) const {
    std::string out;
    out.reserve(bytes.size());
    // Each byte is decoded through this page's table and then encoded. The reserve is only a lower
    // bound, because a character above 0x7F takes two or three bytes.
    for (unsigned char c : bytes) out += Utf8(Character(c));
    return out;
}

std::string Utf8(char32_t c) {
    std::string out;
    // The branch depends on the size of the code point: for 0xE9 the second branch gives
    // 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9, the two bytes C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

const CodePage& Latin1() {
    // Built without differences, so every byte stands for the character with the same number.
    static const CodePage page("ISO-8859-1");
    return page;
}

const CodePage* FindCodePage(std::string_view name) {
    // Rebuilt on each call, but each entry refers to a static page, so the returned pointer stays
    // valid after the call.
    const Named known[] = {
        {"ISO-8859-1", Latin1()},       {"Latin-1", Latin1()},      {"ISO-8859-15", Iso8859_15()},
        {"Latin-9", Iso8859_15()},      {"ISO-8859-16", Iso8859_16()}, {"Latin-10", Iso8859_16()},
    };
    for (const Named& entry : known)
        if (SameName(entry.alias, name)) return &entry.page;
    return nullptr;
}

// A fixed text that is kept in step with the aliases in FindCodePage by hand.
std::string KnownCodePageNames() { return "ISO-8859-1 (Latin-1), ISO-8859-15 (Latin-9), ISO-8859-16 (Latin-10)"; }

}  // namespace tarvo

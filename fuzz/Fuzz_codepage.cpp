// The code-page tables: every byte of every known code page comes back from its character, and
// for any character Byte, StorableForm and ToUtf8 agree with each other.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/localisation/CodePage.h"

namespace {

// Every code page a language file may name; a name that is no longer known is a fault here.
const std::array<const tarvo::CodePage*, 3>& KnownPages() {
    static const std::array<const tarvo::CodePage*, 3> pages = [] {
        const std::array<const tarvo::CodePage*, 3> found{
            tarvo::FindCodePage("ISO-8859-1"), tarvo::FindCodePage("iso-8859-15"), tarvo::FindCodePage("ISO-8859-16")};
        for (const tarvo::CodePage* page : found)
            if (!page) std::abort();
        return found;
    }();
    return pages;
}

// Decodes one UTF-8 sequence at text[at], moving at past it; false for a malformed one.
bool DecodeUtf8(const std::string& text, std::size_t& at, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return false;
    out = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return false;
        out = (out << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

void CheckBytes(const tarvo::CodePage& page) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::optional<unsigned char> back = page.Byte(page.Character(byte));
        if (!back || *back != byte) std::abort();
        if (b < 0x80 && page.Character(byte) != static_cast<char32_t>(b)) std::abort();
    }
}

void CheckCharacter(const tarvo::CodePage& page, char32_t c) {
    const std::optional<unsigned char> byte = page.Byte(c);
    const std::optional<char32_t> storable = page.StorableForm(c);
    if (byte && (page.Character(*byte) != c || !storable || *storable != c)) std::abort();
    if (storable && !page.Byte(*storable)) std::abort();
    if (!byte && storable && *storable == c) std::abort();
    // A stored form is the same letter in its other form, which stores as itself.
    if (storable && page.StorableForm(*storable) != storable) std::abort();
}

void CheckText(const tarvo::CodePage& page, const std::string& bytes) {
    const std::string utf8 = page.ToUtf8(bytes);
    std::size_t at = 0;
    for (unsigned char b : bytes) {
        char32_t c = 0;
        if (at >= utf8.size() || !DecodeUtf8(utf8, at, c) || c != page.Character(b)) std::abort();
    }
    if (at != utf8.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool tablesChecked = [] {
        for (const tarvo::CodePage* page : KnownPages()) CheckBytes(*page);
        return true;
    }();
    (void)tablesChecked;
    FuzzedDataProvider in(data, size);
    while (in.remaining_bytes() >= 4) {
        const char32_t c = in.ConsumeIntegral<std::uint32_t>() % 0x110000;
        for (const tarvo::CodePage* page : KnownPages()) CheckCharacter(*page, c);
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const tarvo::CodePage* page : KnownPages()) CheckText(*page, bytes);
    return 0;
}

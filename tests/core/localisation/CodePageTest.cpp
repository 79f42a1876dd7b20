/*
 * Tests the three single-byte code pages and how a language file picks one. FindCodePage finds a
 * page by name in any letter case and returns nullptr for an unknown or empty name. Character maps
 * a byte to a character, and Byte maps it back or gives an empty optional when the page cannot
 * hold the character. ReadLanguageFile uses Latin1 when the file names no code page or an unknown
 * one, and LanguageProblems explains the unknown name.
 */
#include <gtest/gtest.h>

#include "core/localisation/CodePage.h"
#include "core/localisation/Language.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// Byte(Character(b)) giving b back for all 256 bytes means no two bytes share a character; bytes 0
// to 127 must equal their ASCII codes.
const char* const kNames[] = {"ISO-8859-1", "ISO-8859-15", "ISO-8859-16"};

TEST(CodePages, EveryByteHasOneCharacterAndBack) {
    for (const char* name : kNames) {
        const CodePage* page = FindCodePage(name);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_STREQ(page->Name(), name);
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            EXPECT_EQ(page->Byte(page->Character(byte)), byte) << name << " byte " << b;
            if (b < 128) {
                EXPECT_EQ(page->Character(byte), static_cast<char32_t>(b)) << "ASCII is the same in " << name;
            }
        }
    }
}

TEST(CodePages, RomanianLettersAndTheEuroSign) {
    const CodePage& latin1 = Latin1();
    const CodePage& latin9 = *FindCodePage("iso-8859-15");
    const CodePage& romanian = *FindCodePage("Iso-8859-16");
    // One row per check: the page, a character, and the byte it must map to, or -1 when Byte must
    // return no value.
    const struct {
        const CodePage& page;
        char32_t character;
        int byte;  // -1: the code page cannot hold it
    } cases[] = {
        {romanian, U'ă', 0xE3}, {romanian, U'â', 0xE2}, {romanian, U'î', 0xEE}, {romanian, U'ș', 0xBA},
        {romanian, U'ț', 0xFE}, {romanian, U'Ș', 0xAA}, {romanian, U'Ț', 0xDE}, {romanian, U'€', 0xA4},
        {romanian, U'ş', -1},   {romanian, U'ñ', -1},   {latin1, U'é', 0xE9},   {latin1, U'ș', -1},
        {latin1, U'€', -1},     {latin1, U'ж', -1},     {latin9, U'€', 0xA4},   {latin9, U'œ', 0xBD},
        {latin9, U'¤', -1},     {latin9, U'ñ', 0xF1},
    };
    for (const auto& c : cases) {
        const auto byte = c.page.Byte(c.character);
        // An empty optional becomes -1, so held and unheld characters are compared as one int.
        EXPECT_EQ(byte ? int(*byte) : -1, c.byte) << c.page.Name() << " U+" << std::hex << unsigned(c.character);
    }
    // ToUtf8 converts byte by byte through the page, so the same byte 0xBA is "ș" in ISO-8859-16
    // but "º" in Latin-1; ASCII passes through unchanged.
    EXPECT_EQ(romanian.ToUtf8("\xBA\xFE\xE3 A"), "ș" "ț" "ă A");
    EXPECT_EQ(latin1.ToUtf8("\xBA\xE9"), "º" "é");
    EXPECT_EQ(FindCodePage("ISO-8859-2"), nullptr);
    EXPECT_EQ(FindCodePage(""), nullptr);
}

// s and t with a cedilla are what many keyboards type for the Romanian letters with a comma.
TEST(CodePages, TheOtherFormOfTheSameLetterIsTaken) {
    // StorableForm swaps the cedilla forms of s and t for the comma-below letters ISO-8859-16
    // holds, and keeps any character the page already holds. Latin-1 holds neither form and
    // returns no value.
    const CodePage& romanian = *FindCodePage("ISO-8859-16");
    EXPECT_EQ(romanian.StorableForm(U'ş'), U'ș');
    EXPECT_EQ(romanian.StorableForm(U'Ţ'), U'Ț');
    EXPECT_EQ(romanian.StorableForm(U'ț'), U'ț');
    EXPECT_EQ(romanian.StorableForm(U'A'), U'A');
    EXPECT_EQ(Latin1().StorableForm(U'ș'), std::nullopt);
    EXPECT_EQ(Latin1().StorableForm(U'ţ'), std::nullopt);
}

// The Encoding key is found whatever its letter case. An unknown name falls back to Latin-1, and
// the first problem lists every known page.
TEST(CodePages, ALanguageFileNamesItsCodePageOrReadsAsLatin1) {
    TempFolder folder;
    const std::string head = "[General]\r\nName=X\r\n";
    EXPECT_EQ(ReadLanguageFile(folder.Write("none.lng", head)).codePage, &Latin1());
    EXPECT_STREQ(ReadLanguageFile(folder.Write("ro.lng", head + "[Encoding]\r\ncodepage=iso-8859-16\r\n")).codePage->Name(),
                 "ISO-8859-16");
    const std::string unknown = folder.Write("odd.lng", head + "[Encoding]\r\nCodepage=KOI8-R\r\n");
    EXPECT_EQ(ReadLanguageFile(unknown).codePage, &Latin1());
    const std::vector<std::string> problems = LanguageProblems(unknown);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(),
              "Encoding/Codepage 'KOI8-R' is no code page this program knows (ISO-8859-1 (Latin-1), ISO-8859-15 "
              "(Latin-9), ISO-8859-16 (Latin-10)): the texts are read as Latin-1");
}

}  // namespace
}  // namespace tarvo

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/WholeFile.h"
#include "core/localisation/Recognition.h"
#include "core/program/ProgramText.h"

namespace tarvo {
namespace {

// The Language folder as it is installed beside the programs, and the shipped examples.
const std::string kAppFolder = std::string(TARVO_SOURCE_DIR) + "/resources/";
const std::string kExamples = std::string(TARVO_SOURCE_DIR) + "/examples/";

std::string NameOf(const KnownLanguage* language);

const KnownLanguage& Named(const std::vector<KnownLanguage>& languages, const std::string& name) {
    for (const KnownLanguage& language : languages)
        if (NameOf(&language) == name) return language;
    throw std::runtime_error("no shipped language is called " + name);
}

// A language by its file's name, as the examples' folders are named.
std::string NameOf(const KnownLanguage* language) {
    return language ? std::filesystem::path(language->path).stem().string() : "(none)";
}

TEST(Recognition, EveryShippedLanguageCanBeChosen) {
    const std::vector<KnownLanguage> languages = ReadKnownLanguages(kAppFolder);
    ASSERT_EQ(languages.size(), 5u);
    for (std::size_t i = 0; i < languages.size(); ++i) EXPECT_EQ(languages[i].number, static_cast<int>(i));
}

// Each example, opened under any other shipped language, is told to be in its own; opened
// under its own, it is nobody else's.
TEST(Recognition, EveryExampleIsKnownByItsOwnLanguageOnly) {
    const std::vector<KnownLanguage> languages = ReadKnownLanguages(kAppFolder);
    int seen = 0;
    for (const auto& folder : std::filesystem::directory_iterator(kExamples)) {
        const std::string own = folder.path().filename().string();
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            const std::vector<std::string> lines = SplitProgramText(ReadWholeFile(file.path().string(), 1 << 20).bytes);
            for (const KnownLanguage& current : languages) {
                const KnownLanguage* found = OtherLanguageOf(lines, current.vocabulary, languages);
                EXPECT_EQ(NameOf(found), NameOf(&current) == own ? "(none)" : own)
                    << file.path() << " opened in " << NameOf(&current);
            }
            ++seen;
        }
    }
    EXPECT_GE(seen, 30);
}

TEST(Recognition, GoesByTheWordsOfTheLines) {
    const std::vector<KnownLanguage> languages = ReadKnownLanguages(kAppFolder);
    const Vocabulary& romanian = Named(languages, "Romana").vocabulary;
    // A German program still being written: its repeat has no closing line yet.
    EXPECT_EQ(NameOf(OtherLanguageOf({"[", "WIEDERHOLE 4 MAL", "schritt", "]"}, romanian, languages)), "Deutsch");
    // A word no language knows leaves the program where it is, as does a program that every
    // language reads alike.
    EXPECT_EQ(OtherLanguageOf({"[", "SCHRITT", "STPE", "]"}, romanian, languages), nullptr);
    EXPECT_EQ(OtherLanguageOf({"[", "", "", "]"}, romanian, languages), nullptr);
    // Several languages' words fit it: the first in the catalogue's order is taken.
    EXPECT_EQ(NameOf(LanguageOfProgram({"[", "// hello", "]"}, languages)), "Romana");
    EXPECT_EQ(LanguageOfProgram({"[", "STPE", "]"}, languages), nullptr);
    EXPECT_EQ(LanguageOfProgram({}, languages), nullptr) << "no \"[\" line: no language's program";
}

}  // namespace
}  // namespace tarvo

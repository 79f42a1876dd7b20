// The language of a first start follows the user's locale, when a language file declares it.
#include <gtest/gtest.h>

#include <map>

#include "core/localisation/Locale.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// The lambda owns a copy of the map, so the c_str pointers it returns stay valid while the
// Environment lives. An unknown name gives nullptr.
Environment With(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(LocaleTest, TheMessagesLocaleIsReadAsTheCLibraryReadsIt) {
    const struct {
        const char* name;
        std::map<std::string, std::string> variables;
        std::string locale;
    } cases[] = {
        {"LANG alone", {{"LANG", "de_AT.UTF-8"}}, "de_AT"},
        {"LC_MESSAGES over LANG", {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr_FR"},
        {"LC_ALL over both", {{"LANG", "en_GB"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ro_RO.UTF-8"}}, "ro_RO"},
        {"an empty variable is passed over", {{"LANG", "es_ES.UTF-8"}, {"LC_ALL", ""}}, "es_ES"},
        {"a modifier is dropped", {{"LANG", "de_DE@euro"}}, "de_DE"},
        {"language alone", {{"LANG", "ro"}}, "ro"},
        {"the C locale names no language", {{"LANG", "C.UTF-8"}}, ""},
        {"nor does POSIX, even over LANG", {{"LANG", "de_DE"}, {"LC_ALL", "POSIX"}}, ""},
        {"nothing set", {}, ""},
    };
    // Precedence is LC_ALL, then LC_MESSAGES, then LANG. An empty value is skipped, codeset and
    // modifier are dropped, and C or POSIX yield "".
    for (const auto& c : cases) EXPECT_EQ(MessagesLocale(With(c.variables)), c.locale) << c.name;
}

TEST(LocaleTest, ADeclaredLocaleFitsByLanguageAndTerritory) {
    const struct {
        const char *declared, *user;
        int fit;
    } cases[] = {
        {"de", "de_AT", 1}, {"de_AT", "de_AT", 2}, {"DE-at", "de_AT", 2}, {"ro", "ro", 2},
        {"de_DE", "de_AT", 0}, {"de_AT", "de", 0}, {"en", "de_AT", 0}, {"", "de_AT", 0}, {"de", "", 0},
    };
    // Scoring: 2 when both language and territory match, with case and '-' versus '_' ignored. 1
    // when a declaration naming only the language matches the user's language. 0 otherwise,
    // including a territory declared for a user who gives none.
    for (const auto& c : cases) EXPECT_EQ(LocaleFit(c.declared, c.user), c.fit) << c.declared << " for " << c.user;
}

class LanguageForLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Write("Language/Language.INI",
                      "[Files]\nFiles=5\nFile0=Romana.lng\nFile1=English.lng\nFile2=Deutsch.lng\n"
                      "File3=Oesterreich.lng\nFile4=Missing.lng\n");
        program.Write("Language/Romana.lng", "[General]\nName=Romana\nLocale=ro\n");
        program.Write("Language/English.lng", "[General]\nName=English\nLocale=en\n");
        program.Write("Language/Deutsch.lng", "[General]\nName=Deutsch\nLocale=de\n");
        // The key is spelled "locale" in lower case, yet the file is still matched, as the de_AT
        // case shows.
        program.Write("Language/Oesterreich.lng", "[General]\nName=Deutsch (AT)\nlocale=de_AT\n");
    }
    // Sets only LANG.
    std::optional<int> For(const char* lang) const { return LanguageForLocale(program.Path(), With({{"LANG", lang}})); }

    TempFolder program;
};

TEST_F(LanguageForLocaleTest, TheLanguageThatFitsBestWins) {
    EXPECT_EQ(For("en_US.UTF-8"), 1);
    EXPECT_EQ(For("de_DE.UTF-8"), 2);
    // Oesterreich fits de_AT with score 2 and beats Deutsch, which fits with score 1.
    EXPECT_EQ(For("de_AT.UTF-8"), 3) << "language and territory beat the language alone";
    EXPECT_EQ(For("ro_RO"), 0);
    EXPECT_EQ(For("fr_FR.UTF-8"), std::nullopt);
    EXPECT_EQ(For("C"), std::nullopt);
}

TEST_F(LanguageForLocaleTest, ADamagedCatalogueListsNothing) {
    // A count that is not a number yields no language instead of an exception.
    program.Write("Language/Language.INI", "[Files]\nFiles=many\nFile0=English.lng\n");
    EXPECT_EQ(For("en_US"), std::nullopt);
}

}  // namespace
}  // namespace tarvo

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/language/Session.h"
#include "core/language/Words.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/Locale.h"
#include "core/localisation/Settings.h"

namespace tarvo {
namespace {

// The Language folder as it is installed beside the programs.
const std::string kAppFolder = std::string(TARVO_SOURCE_DIR) + "/resources/";

// No language is fixed for everyone: a user's first start follows the locale their language
// file declares.
TEST(ShippedLanguages, CatalogueListsFiveLanguagesAndLeavesTheFirstChoiceToTheLocale) {
    const std::vector<std::string> names = ReadLanguageMenu(kAppFolder);
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are distinct";
    for (const std::string& name : names) EXPECT_FALSE(name.empty());
    EXPECT_EQ(Settings(kAppFolder, true, "").SavedLanguageText(), std::nullopt);
    const std::map<std::string, int> locales = {{"ro_RO.UTF-8", 0}, {"en_US.UTF-8", 1}, {"fr_FR.UTF-8", 2},
                                                {"de_DE.UTF-8", 3}, {"es_ES.UTF-8", 4}};
    for (const auto& [lang, n] : locales) {
        const Environment environment = [&lang](const char* name) -> const char* {
            return std::string(name) == "LANG" ? lang.c_str() : nullptr;
        };
        EXPECT_EQ(LanguageForLocale(kAppFolder, environment), n) << lang;
    }
}

TEST(ShippedLanguages, EveryListedFileIsCompleteAndSound) {
    const std::string catalogue = CataloguePath(kAppFolder);
    const int count = std::stoi(IniReadString(catalogue, "Files", "Files"));
    std::set<std::string> listed;
    for (int n = 0; n < count; ++n) {
        const std::string name = IniReadString(catalogue, "Files", FileKey(n));
        const std::string path = ResolveLanguageFile(kAppFolder, name);
        SCOPED_TRACE(path);
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(path, LanguageFolder(kAppFolder) + name) << "listed under its exact name";
        EXPECT_EQ(LanguageProblems(path), std::vector<std::string>{});
        EXPECT_EQ(MissingOptionalKeys(path), std::vector<std::string>{}) << "every shipped language translates every text";
        listed.insert(name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(LanguageFolder(kAppFolder))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".lng") {
            EXPECT_EQ(listed.count(name), 1u) << name << " is not in the catalogue";
        }
    }
}

// Every language must carry a whole program: the templates the editor builds from its words
// must be read back as the commands they stand for.
TEST(ShippedLanguages, EveryLanguageRecognisesItsOwnTemplates) {
    const int count = static_cast<int>(ReadLanguageMenu(kAppFolder).size());
    for (int n = 0; n < count; ++n) {
        Session session;
        ApplyToSession(session, ReadLanguage(kAppFolder, n));
        const Vocabulary& words = session.vocabulary;
        SCOPED_TRACE("language " + std::to_string(n));
        for (int slot = SlotStep; slot <= SlotThen; ++slot) EXPECT_EQ(words.ClassifyWord(words.Keyword(slot)), slot);
        for (ConditionEntry entry : {ConditionAtEdge, ConditionNotAtEdge, ConditionLineAhead, ConditionNoLineAhead}) {
            const std::string line = words.Keyword(SlotIf) + " " + words.Condition(entry) + " " + words.Keyword(SlotThen);
            LineWords split;
            SplitWords(NormaliseLine(line), split);
            EXPECT_EQ(words.ClassifyWord(split[0]), SlotIf) << line;
            EXPECT_EQ(words.MatchCondition(split), entry) << line;
        }
        for (const std::string& message : session.messages.text) EXPECT_FALSE(message.empty());
    }
}

// The designed Romanian words, the texts written with their diacritics (bytes of ISO-8859-16:
// 0xBA is s with comma below, 0xE3 a with breve); the words of the language stay as pupils type
// them.
TEST(ShippedLanguages, FirstLanguageSpeaksTheDesignedRomanian) {
    const LanguageTexts texts = ReadLanguage(kAppFolder, 0);
    EXPECT_EQ(std::string(texts.codePage->Name()), "ISO-8859-16");
    const struct {
        DataKey key;
        const char* value;
    } designed[] = {{DataKey::File, "&Fi\xBAier"},  {DataKey::PRepeat, "Repet\xE3 <N> ori"},
                    {DataKey::FStep, "PAS"},          {DataKey::FRepeat, "REPETA"},
                    {DataKey::FTimes, "ORI"},         {DataKey::FEnd, "SFIRSIT"},
                    {DataKey::FIf, "DACA"},           {DataKey::FThen, "ATUNCI"},
                    {DataKey::Cond1, "E_MARGINE"},    {DataKey::NO_Cond, "NU"},
                    {DataKey::MainTitle, "Tarvo"}};
    for (const auto& d : designed) EXPECT_EQ(texts[d.key], d.value) << DataKeyName(d.key);
}

}  // namespace
}  // namespace tarvo

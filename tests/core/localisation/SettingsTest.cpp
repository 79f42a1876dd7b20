// Where the user's choices are kept: the program's own catalogue when it may write it, else the
// user's configuration folder, with the catalogue's values as defaults.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/localisation/IniFile.h"
#include "core/localisation/Settings.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Lang=2 is the value the tests expect as the default choice.
const std::string kCatalogue = "[Files]\nFiles=1\nFile0=English.lng\n\n[Current]\nLang=2\n";

class SettingsTest : public ::testing::Test {
protected:
    // Keeps the catalogue path for later reads and byte comparisons.
    void SetUp() override { catalogue = program.Write("Language/Language.INI", kCatalogue); }
    // The program folder as a read-only medium or an installed copy leaves it: no write bits.
    void MakeProgramReadOnly() {
        // 0444 on the file and 0555 on the folder remove every write bit.
        chmod(catalogue.c_str(), 0444);
        chmod((program.Path() + "Language").c_str(), 0555);
    }
    // Gives the Language folder its write bits back after each test.
    void TearDown() override { chmod((program.Path() + "Language").c_str(), 0755); }
    std::string Config() const { return user.Path() + "config/tarvo/"; }

    TempFolder program, user;
    std::string catalogue;
};

TEST_F(SettingsTest, AProgramThatMayWriteItsFolderKeepsChoicesInItsCatalogue) {
    // The second argument lets the catalogue be written; because it is writable, choices go there.
    const Settings settings(program.Path(), true, Config());
    EXPECT_TRUE(settings.InCatalogue());
    EXPECT_EQ(settings.File(), catalogue);
    EXPECT_EQ(settings.SavedLanguageText(), "2");
    settings.SaveLanguage(1);
    EXPECT_EQ(IniReadString(catalogue, "Current", "Lang"), "1");
    EXPECT_EQ(Settings(program.Path(), true, Config()).SavedLanguageText(), "1");
    struct stat info {};
    // The config folder is not created when choices live in the catalogue.
    EXPECT_NE(stat(Config().c_str(), &info), 0) << "the user's folder is not made for nothing";
}

TEST_F(SettingsTest, AReadOnlyProgramFolderSendsChoicesToTheUsersFolder) {
    MakeProgramReadOnly();
    const Settings settings(program.Path(), true, Config());
    EXPECT_FALSE(settings.InCatalogue());
    // When the catalogue cannot be written, choices go to settings.ini in the user's config
    // folder.
    EXPECT_EQ(settings.File(), Config() + "settings.ini");
    EXPECT_EQ(settings.SavedLanguageText(), "2") << "the catalogue's value is the default";
    settings.SaveLanguage(4);
    settings.Write("View", "Zoom", "3");
    // The catalogue's bytes are unchanged after both writes.
    EXPECT_EQ(ReadBytes(catalogue), kCatalogue) << "the catalogue is only read";
    // The next start reads the user's choice back.
    const Settings next(program.Path(), true, Config());
    EXPECT_EQ(next.SavedLanguageText(), "4");
    EXPECT_EQ(next.Read("View", "Zoom"), "3");
}

TEST_F(SettingsTest, AnInstalledProgramNeverWritesItsCatalogueEvenWhereItCould) {
    // With false, the catalogue is never written, even though it is writable here.
    const Settings settings(program.Path(), false, Config());
    EXPECT_FALSE(settings.InCatalogue());
    settings.SaveLanguage(3);
    EXPECT_EQ(ReadBytes(catalogue), kCatalogue);
    // A later start reads the choice back from the user's file.
    EXPECT_EQ(Settings(program.Path(), false, Config()).SavedLanguageText(), "3");
}

TEST_F(SettingsTest, NoChoiceBeforeTheFirstOne) {
    // A catalogue without a Current section has no saved Lang, so no choice is read.
    program.Write("Language/Language.INI", "[Files]\nFiles=1\nFile0=English.lng\n");
    const Settings settings(program.Path(), false, Config());
    EXPECT_EQ(settings.SavedLanguageText(), std::nullopt);
    EXPECT_EQ(settings.Read("View", "Zoom"), std::nullopt);
}

TEST_F(SettingsTest, AUserFolderThatCannotBeMadeIsReportedWithTheFilesName) {
    // A file named config blocks creating config/tarvo/.
    const std::string blocked = user.Write("config", "a file where the folder should be");
    const Settings settings(program.Path(), false, blocked + "/tarvo/");
    try {
        settings.SaveLanguage(1);
        FAIL() << "the write was not refused";
    } catch (const IniWriteError& error) {
        // The error names the settings file that could not be written, not the folder.
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + blocked + "/tarvo/settings.ini");
    }
}

}  // namespace
}  // namespace tarvo

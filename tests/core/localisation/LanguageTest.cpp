/*
 * Tests reading language files and the Language.INI catalogue. It covers DataKey names, lookup of
 * texts by key, optional texts with an English fallback, and FileN entries with case-insensitive
 * file names. Other cases check that names leaving the Language folder are refused and that long
 * paths are cut to 255 characters. The menu is checked for its order, how its count is parsed and
 * the errors it raises. Further cases save the chosen language and copy texts into a Session. The
 * Catalogue fixture writes files under the Language subfolder of a TempFolder, and each test then
 * reads through the app folder path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "core/localisation/OptionalTexts.h"
#include "core/localisation/Settings.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// An application folder with a Language folder beside nothing else.
class Catalogue : public ::testing::Test {
protected:
    // Writes a minimal file: General/Name, then a Data section with the given lines appended as
    // they are, each of which must end in "\n".
    void Language(const std::string& fileName, const std::string& name, const std::string& data = "") {
        app.Write("Language/" + fileName, "[General]\nName=" + name + "\n[Data]\n" + data);
    }
    // Overwrites the catalogue on each call, so a loop can rewrite it for each case.
    void Index(const std::string& text) { app.Write("Language/Language.INI", text); }
    // Ends in "/" so that file names can be appended directly.
    std::string Folder() const { return app.Path() + "Language/"; }

    TempFolder app;
};

TEST(DataKeys, NamesFollowTheLanguageFileTable) {
    const struct {
        DataKey key;
        const char* name;
    } cases[] = {{DataKey::File, "File"},         {DataKey::Cancel, "Cancel"}, {DataKey::OK, "OK"},
                 {DataKey::Ok, "Ok"},             {DataKey::FStep, "FStep"},   {DataKey::NO_Cond, "NO_Cond"},
                 {DataKey::RotateHelp, "RotateHelp"}, {DataKey::Msg5, "Msg5"}};
    // A spot check of names, including the two spellings OK and Ok.
    for (const auto& c : cases) EXPECT_STREQ(DataKeyName(c.key), c.name);
    std::set<std::string> names;
    for (int i = 0; i < DataKeyCount; ++i) names.insert(DataKeyName(static_cast<DataKey>(i)));
    // If the set is as large as the count, every name is distinct.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(DataKeyCount));
}

// The version follows the word of the Version key; the build makes it from the project's
// version, which must keep its designed spelling, zeros and all.
TEST(DataKeys, VersionTextIsTheProjectsVersion) { EXPECT_STREQ(VersionText, "2.20.00"); }

TEST_F(Catalogue, LanguageFileGivesNameAndDataWithOkAndOKAsOneKey) {
    Language("English.lng", "English", "File=&File\nOK=Close\nFStep=STEP\n");
    const LanguageTexts texts = ReadLanguageFile(Folder() + "English.lng");
    EXPECT_EQ(texts.Name, "English");
    EXPECT_EQ(texts[DataKey::File], "&File");
    EXPECT_EQ(texts[DataKey::OK], "Close");
    // A single OK line fills both DataKey::OK and DataKey::Ok.
    EXPECT_EQ(texts[DataKey::Ok], "Close");
    EXPECT_EQ(texts[DataKey::FStep], "STEP");
    // A key absent from the file reads as an empty string.
    EXPECT_EQ(texts[DataKey::Msg1], "");
}

// Texts added after the first language files: a file that lacks one, or leaves it empty,
// shows the English text, never an empty box; a file that gives one is obeyed.
TEST_F(Catalogue, OptionalTextsFallBackToEnglishWhereTheFileIsSilent) {
    Language("given.lng", "Given", "SaveChanges=Salvati %s?\n");
    // The key is written in lower case with an empty value; the test expects the English fallback
    // for this file.
    Language("empty.lng", "Empty", "savechanges=\n");
    Language("silent.lng", "Silent", "File=&File\n");
    EXPECT_EQ(ReadLanguageFile(Folder() + "given.lng").Text("SaveChanges"), "Salvati %s?");
    EXPECT_EQ(ReadLanguageFile(Folder() + "empty.lng").Text("SaveChanges"), "Save changes to %s?");
    EXPECT_EQ(ReadLanguageFile(Folder() + "silent.lng").Text("SaveChanges"), "Save changes to %s?");
    // A file that does not exist also falls back to the English text.
    EXPECT_EQ(ReadLanguageFile(Folder() + "missing.lng").Text("SaveChanges"), "Save changes to %s?");
    // Every optional key but the one given, in the table's order.
    std::vector<std::string> all;
    // Collects the table's keys in table order.
    for (const OptionalText& row : OptionalTexts()) all.push_back(row.key);
    std::vector<std::string> allButGiven = all;
    // SaveChanges must be a table key; Text accepted it above.
    allButGiven.erase(std::find(allButGiven.begin(), allButGiven.end(), "SaveChanges"));
    // The silent file lacks every optional key, so all of them are reported.
    EXPECT_EQ(MissingOptionalKeys(Folder() + "silent.lng"), all);
    EXPECT_EQ(MissingOptionalKeys(Folder() + "given.lng"), allButGiven);
}

TEST(OptionalTexts, AKeyOutsideTheTableIsAFaultOfTheProgram) {
    // A key the table does not list throws, rather than reading as empty.
    EXPECT_THROW(LanguageTexts().Text("SaveChangez"), std::logic_error);
}

TEST_F(Catalogue, LanguageNIsUnderFileNWithoutLeadingZeros) {
    // Files=11 lists index 10. "File010" does not count as entry 10; only "File10" does.
    Index("[Files]\nFiles=11\nFile0=zero.lng\nFile010=wrong.lng\nFile10=ten.lng\n");
    Language("zero.lng", "Zero");
    Language("wrong.lng", "Wrong");
    Language("ten.lng", "Ten", "MainTitle=Ten\n");
    EXPECT_EQ(FileKey(10), "File10");
    EXPECT_EQ(ReadLanguage(app.Path(), 0).Name, "Zero");
    EXPECT_EQ(ReadLanguage(app.Path(), 10).Name, "Ten");
    EXPECT_EQ(ReadLanguage(app.Path(), 10)[DataKey::MainTitle], "Ten");
}

TEST_F(Catalogue, UnlistedLanguageAndMissingFileReadAsAllEmpty) {
    // Entry 0 names a file that does not exist, entry 1 is absent, and 7 and -1 lie outside
    // Files=2. Every one of them reads as an empty Name and empty Data.
    Index("[Files]\nFiles=2\nFile0=gone.lng\n");
    for (int n : {0, 1, 7, -1}) {
        const LanguageTexts texts = ReadLanguage(app.Path(), n);
        EXPECT_EQ(texts.Name, "") << n;
        for (const std::string& value : texts.Data) EXPECT_EQ(value, "") << n;
    }
}

TEST_F(Catalogue, IsFoundWhateverTheCaseOfItsName) {
    for (const std::string name : {"Language.INI", "Language.ini", "LANGUAGE.INI", "language.Ini"}) {
        SCOPED_TRACE(name);
        // Removes the folder on each pass, so only one spelling of the catalogue exists at a time.
        std::filesystem::remove_all(Folder());
        app.Write("Language/" + name, "[Current]\nLang=3\n");
        // CataloguePath gives back the spelling found on disk.
        EXPECT_EQ(CataloguePath(app.Path()), Folder() + name);
        EXPECT_EQ(Settings(app.Path(), true, "").SavedLanguageText(), "3");
    }
    std::filesystem::remove_all(Folder());
    // With no catalogue, the path falls back to the spelling "Language.INI" and nothing is saved.
    EXPECT_EQ(CataloguePath(app.Path()), Folder() + "Language.INI");
    EXPECT_EQ(Settings(app.Path(), true, "").SavedLanguageText(), std::nullopt);
}

TEST_F(Catalogue, LanguageFileIsFoundWhateverTheCaseOfItsName) {
    app.Write("Language/language.ini", "[Files]\nFiles=1\nFile0=ENGLISH.LNG\n");
    Language("English.lng", "English");
    // The catalogue entry, the catalogue name and the file on disk all differ in case; the path
    // resolves to the spelling on disk.
    EXPECT_EQ(ResolveLanguageFile(app.Path(), "ENGLISH.LNG"), Folder() + "English.lng");
    EXPECT_EQ(ReadLanguage(app.Path(), 0).Name, "English");
    EXPECT_EQ(ReadLanguageMenu(app.Path()), std::vector<std::string>{"English"});
}

TEST_F(Catalogue, NamesLeadingOutOfTheLanguageFolderReadAsEmpty) {
    app.Write("secret.lng", "[General]\nName=Secret\n");
    Language("sub/inner.lng", "Inner");
    // Names that climb out of the folder, enter a subfolder, are absolute, or name the folder
    // itself.
    const std::string unsafe[] = {"../secret.lng", "..\\secret.lng", "sub/inner.lng", "/etc/passwd", "..", ".", ""};
    for (const std::string& name : unsafe) {
        SCOPED_TRACE(name);
        Index("[Files]\nFiles=1\nFile0=" + name + "\n");
        // Each of them resolves to the Language folder itself, which reads as no file.
        EXPECT_EQ(ResolveLanguageFile(app.Path(), name), Folder());
        EXPECT_EQ(ReadLanguage(app.Path(), 0).Name, "");
        // The menu still has one entry because Files=1; that entry is empty.
        EXPECT_EQ(ReadLanguageMenu(app.Path()), std::vector<std::string>{""});
    }
}

TEST(LanguagePath, IsCutTo255CharactersBeforeUse) {
    TempFolder root;
    // Pad the application folder so that its Language folder is exactly 250 characters long.
    const std::size_t pad = 250 - root.Path().size() - std::string("x/Language/").size();
    const std::string appFolder = root.Path() + std::string(pad, 'p') + "x/";
    ASSERT_EQ(LanguageFolder(appFolder).size(), 250u);
    root.Write(std::string(pad, 'p') + "x/Language/Engli", "[General]\nName=Cut\n");
    // 250 + "English.lng" would be 261 characters. Cut to 255, the name keeps only 5 of its
    // letters: "Engli".
    EXPECT_EQ(ResolveLanguageFile(appFolder, "English.lng"), LanguageFolder(appFolder) + "Engli");
    // This catalogue has no Files count, yet entry 0 is still read.
    root.Write(std::string(pad, 'p') + "x/Language/Language.INI", "[Files]\nFile0=English.lng\n");
    EXPECT_EQ(ReadLanguage(appFolder, 0).Name, "Cut");
}

TEST_F(Catalogue, MenuListsTheNamesInCatalogueOrder) {
    Index("[Files]\nFiles=3\nFile0=b.lng\nFile1=a.lng\nFile2=noname.lng\n");
    Language("a.lng", "Alpha");
    Language("b.lng", "Beta");
    // A file without a General section gives an empty menu name, so later items keep their
    // positions.
    app.Write("Language/noname.lng", "[Data]\nFile=x\n");
    EXPECT_EQ(ReadLanguageMenu(app.Path()), (std::vector<std::string>{"Beta", "Alpha", ""}));
}

TEST_F(Catalogue, MenuCountDecidesHowManyItems) {
    Language("a.lng", "Alpha");
    const struct {
        std::string count;
        std::vector<std::string> names;
    } cases[] = {{"0", {}}, {"-2", {}}, {"1", {"Alpha"}}, {"3", {"Alpha", "", ""}}, {"$2", {"Alpha", ""}}};
    for (const auto& c : cases) {
        Index("[Files]\nFiles=" + c.count + "\nFile0=a.lng\n");
        EXPECT_EQ(ReadLanguageMenu(app.Path()), c.names) << c.count;
    }
}

TEST_F(Catalogue, MenuWithoutAWholeNumberCountFailsWithTheConversionError) {
    const struct {
        std::string catalogue, message;
    } cases[] = {
        {"[Files]\nFile0=a.lng\n", "'' is not a valid integer value"},
        {"[Files]\nFiles=two\nFile0=a.lng\n", "'two' is not a valid integer value"},
        {"[Files]\nFiles=2 languages\n", "'2 languages' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        Index(c.catalogue);
        try {
            ReadLanguageMenu(app.Path());
            ADD_FAILURE() << "no error for " << c.catalogue;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    std::filesystem::remove_all(Folder());
    // A missing catalogue also throws ConversionError.
    EXPECT_THROW(ReadLanguageMenu(app.Path()), ConversionError) << "no catalogue at all";
}

TEST_F(Catalogue, SavedLanguageIsWrittenIntoTheCatalogueWhateverItsCase) {
    app.Write("Language/language.ini", "[Files]\nFiles=1\nFile0=a.lng\n[Current]\nLang=0\n");
    // Writes into the existing lower-case file rather than creating a second one.
    Settings(app.Path(), true, "").SaveLanguage(65535);
    EXPECT_EQ(Settings(app.Path(), true, "").SavedLanguageText(), "65535");
    EXPECT_FALSE(std::filesystem::exists(Folder() + "Language.INI"));
    // The other keys of the catalogue survive the write.
    EXPECT_EQ(IniReadString(Folder() + "language.ini", "Files", FileKey(0)), "a.lng");

    std::filesystem::remove_all(Folder());
    try {
        Settings(app.Path(), true, "").SaveLanguage(1);
        ADD_FAILURE() << "no error without a Language folder";
    } catch (const IniWriteError& error) {
        // Without the folder, the error names the default spelling Language.INI.
        EXPECT_EQ(error.what(), "Unable to write to " + Folder() + "Language.INI");
    }
}

TEST(LanguageValues, EachVocabularyKeyGoesToItsOwnValue) {
    LanguageTexts texts;
    // Each slot holds its own key name, so any crossed field shows up as the wrong name.
    for (int i = 0; i < DataKeyCount; ++i) texts.Data[static_cast<std::size_t>(i)] = DataKeyName(static_cast<DataKey>(i));
    const KeywordValues v = ToKeywordValues(texts);
    const std::string got[] = {v.FStep,  v.FJump,       v.FRotate,  v.FRepeat, v.FEnd,  v.FProcedure,
                               v.FExecute, v.FWhile,    v.FIf,      v.FElse,   v.FTimes, v.FThen,
                               v.SFProcedure, v.SFRepeat, v.SFCycle, v.Cond1,  v.Cond2, v.NO_Cond};
    const char* expected[] = {"FStep",  "FJump",  "FRotate", "FRepeat", "FEnd",  "FProcedure",
                              "FExecute", "FWhile", "FIf",   "FElse",   "FTimes", "FThen",
                              "SFProcedure", "SFRepeat", "SFCycle", "Cond1", "Cond2", "NO_Cond"};
    for (std::size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], expected[i]);
}

TEST(LanguageValues, ApplyingFillsTheVocabularyAndTheMessages) {
    LanguageTexts texts;
    const auto set = [&texts](DataKey key, const std::string& value) { texts.Data[static_cast<std::size_t>(key)] = value; };
    set(DataKey::FStep, "PAS");
    set(DataKey::FThen, "ATUNCI");
    set(DataKey::SFCycle, "CIT");
    set(DataKey::Cond1, "E_MARGINE");
    set(DataKey::NO_Cond, "NU");
    set(DataKey::Msg1, std::string(300, 'm'));
    set(DataKey::Msg4, "Iesiti?");
    Session session;
    ApplyToSession(session, texts);
    EXPECT_EQ(session.vocabulary.ClassifyWord("PAS"), SlotStep);
    EXPECT_EQ(session.vocabulary.Keyword(SlotThen), "ATUNCI");
    EXPECT_EQ(session.vocabulary.EndWord(EndCycle), "CIT");
    // The negated condition is NO_Cond, a blank, then Cond1.
    EXPECT_EQ(session.vocabulary.Condition(ConditionNotAtEdge), "NU E_MARGINE");
    EXPECT_EQ(session.messages.Msg(1), std::string(255, 'm'));
    EXPECT_EQ(session.messages.Msg(4), "Iesiti?");
    // An unset message stays empty.
    EXPECT_EQ(session.messages.Msg(5), "");
}

}  // namespace
}  // namespace tarvo

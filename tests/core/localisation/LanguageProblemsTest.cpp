/*
 * Checks that LanguageProblems reports each fault of a language file as a text message, and that
 * ReadCheckedLanguage returns those same problems together with the texts ReadLanguageFile would
 * read. Most cases start from the map built by SoundLanguage and change one entry. LanguageText
 * turns the map into INI text, which is written into a TempFolder before the check runs. The
 * expected message is matched either as a substring of any problem or as the prefix of the first
 * problem. Files that cannot be read at all (missing, a folder, too large) are given by path
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/localisation/Language.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// A complete language file with a sound vocabulary; each case spoils it in one place.
std::map<std::string, std::string> SoundLanguage() {
    // Every DataKey name gets filler text first, so the base file has no missing key; filler
    // values are never checked as keywords.
    std::map<std::string, std::string> data;
    for (int i = 0; i < DataKeyCount; ++i) data[DataKeyName(static_cast<DataKey>(i))] = "Some text";
    // Only "OK" is left in the file. The no-problems test shows that it also satisfies Ok, and the
    // missing-keys test shows that dropping OK reports both keys.
    data.erase("Ok");  // the same key as "OK"
    // Words within each group are distinct, upper case, free of blanks and short enough. The SF
    // words repeat F words (PROCEDURE, REPEAT, WHILE), so the sound-file test shows that a word
    // shared across the two groups is not a fault.
    const std::map<std::string, std::string> vocabulary = {
        {"FStep", "STEP"},   {"FJump", "JUMP"},         {"FRotate", "ROTATE"},    {"FRepeat", "REPEAT"},
        {"FEnd", "END"},     {"FProcedure", "PROCEDURE"}, {"FExecute", "EXECUTE"}, {"FWhile", "WHILE"},
        {"FIf", "IF"},       {"FElse", "ELSE"},         {"FTimes", "TIMES"},      {"FThen", "THEN"},
        {"SFProcedure", "PROCEDURE"}, {"SFRepeat", "REPEAT"}, {"SFCycle", "WHILE"}, {"Cond1", "AT_EDGE"},
        {"Cond2", "LINE"},   {"NO_Cond", "NOT"}};
    // Replaces the filler with real keywords for these keys only.
    for (const auto& [key, value] : vocabulary) data[key] = value;
    return data;
}

// std::map orders the keys, so the Data lines come out sorted by key name after a General section
// holding Name=Test; lines end in CR LF.
std::string LanguageText(const std::map<std::string, std::string>& data) {
    std::string text = "[General]\r\nName=Test\r\n[Data]\r\n";
    for (const auto& [key, value] : data) text += key + "=" + value + "\r\n";
    return text;
}

// Uses a substring match, so an expected text may be just part of a longer problem message.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& problem : problems)
        if (problem.find(part) != std::string::npos) return true;
    return false;
}

TEST(LanguageProblems, SoundLanguageHasNone) {
    TempFolder folder;
    // An empty vector is the only accepted answer here; any message at all fails the test.
    EXPECT_EQ(LanguageProblems(folder.Write("sound.lng", LanguageText(SoundLanguage()))), std::vector<std::string>{});
}

TEST(LanguageProblems, EachFaultIsReported) {
    // The limits worked out by the cases are as follows. F words allow 20 characters:
    // 'ENDOFTHEBLOCKANDMORE1' has 21. SF words allow 30: 31 R's fail. A condition is measured as
    // NO_Cond, a blank and Cond1 together: 'NOT AT_THE_EDGE_' is 3+1+12=16 > 12, even though
    // 'AT_THE_EDGE_' alone is 12. A collision names the earlier key first.
    const struct {
        std::string key, value, expected;  // an empty value with "-" as key removes nothing
    } cases[] = {
        {"FStep", "Step", "FStep 'Step' has lower-case letters"},
        {"Cond2", "line", "Cond2 'line' has lower-case letters"},
        {"FJump", "STEP", "FStep and FJump are both 'STEP': a word that would be read as the higher slot"},
        {"FThen", "", "FThen is empty"},
        {"FWhile", "AS LONG", "FWhile 'AS LONG' holds a blank"},
        {"FRepeat", "R\xC9P\xC9TE", "FRepeat 'R\xC9P\xC9TE' holds characters other than plain ASCII"},
        {"FEnd", "ENDOFTHEBLOCKANDMORE1", "FEnd 'ENDOFTHEBLOCKANDMORE1' is longer than 20 characters"},
        {"FIf", "*IF", "FIf '*IF' is a fixed word"},
        {"SFRepeat", std::string(31, 'R'), "SFRepeat '" + std::string(31, 'R') + "' is longer than 30 characters"},
        {"SFCycle", "REPEAT", "SFRepeat and SFCycle are both 'REPEAT'"},
        {"NO_Cond", "NOTATALL", "condition 'NOTATALL AT_EDGE' is longer than 12 characters"},
        {"Cond1", "AT_THE_EDGE_", "condition 'NOT AT_THE_EDGE_' is longer than 12 characters"},
        {"Cond2", "AT_EDGE", "Cond1 and Cond2 are both 'AT_EDGE'"},
        {"NO_Cond", "LINE", "Cond2 and NO_Cond are both 'LINE'"},
    };
    // One folder serves all cases; each case overwrites spoilt.lng.
    TempFolder folder;
    for (const auto& c : cases) {
        // Starts from a fresh sound map every time, so earlier spoils never pile up.
        auto data = SoundLanguage();
        // operator[] replaces the existing value; an empty value makes the keyword empty rather
        // than removing the key.
        data[c.key] = c.value;
        const auto problems = LanguageProblems(folder.Write("spoilt.lng", LanguageText(data)));
        // On failure, prints the expected text and the full problem list.
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.expected << "\nproblems: " << ::testing::PrintToString(problems);
    }
}

TEST(LanguageProblems, MissingKeysAndFilesAreReported) {
    TempFolder folder;
    auto data = SoundLanguage();
    data.erase("FThen");
    data.erase("OK");
    std::string text = LanguageText(data);
    // "Name=Test" is 9 characters; renaming the key to Title keeps the General section but drops
    // its Name.
    text.replace(text.find("Name=Test"), 9, "Title=Test");
    const auto problems = LanguageProblems(folder.Write("holes.lng", text));
    // Exact order: General/Name comes first, then the Data keys OK, Ok, FThen.
    EXPECT_EQ(problems, (std::vector<std::string>{"missing key General/Name", "missing key Data/OK",
                                                  "missing key Data/Ok", "missing key Data/FThen"}));
    // A path with no file gives one problem and nothing else.
    EXPECT_EQ(LanguageProblems(folder.Path() + "none.lng"),
              std::vector<std::string>{"cannot read the language file " + folder.Path() + "none.lng: there is no such file"});
}

// One read gives the texts and the problems: the same problems the check gives, the same texts
// the plain read gives, and a broken file is never sound, whatever it holds.
TEST(ReadCheckedLanguage, BrokenFilesAreNeverSound) {
    TempFolder folder;
    const std::string sound = LanguageText(SoundLanguage());
    auto spoilt = [](const char* key, const char* value) {
        auto data = SoundLanguage();
        data[key] = value;
        return LanguageText(data);
    };
    // 4096 bytes that are filled in below.
    std::string random(4096, '\0');
    std::uint32_t state = 12345;
    // A fixed seed keeps the bytes the same on every run. Each byte is the top 8 bits of the
    // 32-bit state after one step.
    for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    const std::string sparse = folder.Path() + "sparse.lng";
    {
        // Creates an empty file and closes it at the end of the scope, before it is resized.
        std::ofstream out(sparse);
    }
    // The expected message shows reading is refused past 1048576 bytes, so the size alone decides
    // and no content is read.
    std::filesystem::resize_file(sparse, std::uintmax_t{10} << 30);  // 10 GiB, no blocks taken

    // firstProblem is compared with the start of problems.front(). "truncated" cuts the sound file
    // in half, so some Data key goes missing. "/dev/zero" never ends, so it too is over the size
    // limit.
    const struct {
        std::string name, path, firstProblem;
    } cases[] = {
        {"empty", folder.Write("empty.lng", ""), "missing key General/Name"},
        {"truncated", folder.Write("truncated.lng", sound.substr(0, sound.size() / 2)), "missing key Data/"},
        {"random bytes", folder.Write("random.lng", random), "missing key General/Name"},
        {"colliding keywords", folder.Write("collide.lng", spoilt("FJump", "STEP")),
         "FStep and FJump are both 'STEP'"},
        {"lower case", folder.Write("lower.lng", spoilt("FRepeat", "Repeat")), "FRepeat 'Repeat' has lower-case letters"},
        {"blank in a keyword", folder.Write("blank.lng", spoilt("FWhile", "AS LONG")), "FWhile 'AS LONG' holds a blank"},
        {"empty keyword", folder.Write("emptyword.lng", spoilt("FStep", "")), "FStep is empty"},
        {"unknown code page", folder.Write("codepage.lng", "[Encoding]\r\nCodepage=klingon\r\n" + sound),
         "Encoding/Codepage 'klingon' is no code page this program knows"},
        {"10 GiB sparse", sparse, "cannot read the language file " + sparse + ": it holds more than 1048576 bytes"},
        {"/dev/zero", "/dev/zero", "cannot read the language file /dev/zero: it holds more than 1048576 bytes"},
        {"folder", folder.Path(), "cannot read the language file " + folder.Path() + ": it is a folder"},
        {"missing", folder.Path() + "none.lng", "cannot read the language file " + folder.Path() + "none.lng: there is no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckedLanguage language = ReadCheckedLanguage(c.path);
        // ASSERT stops the case before front() is called on an empty problem list.
        ASSERT_FALSE(language.Sound());
        EXPECT_EQ(language.problems.front().substr(0, c.firstProblem.size()), c.firstProblem)
            << ::testing::PrintToString(language.problems);
        // The combined read and the separate check must agree on every problem, not only the
        // first.
        EXPECT_EQ(language.problems, LanguageProblems(c.path));
        // Even for broken files, the texts must match the plain read field by field: Data, Name
        // and codePage.
        const LanguageTexts plain = ReadLanguageFile(c.path);
        EXPECT_EQ(language.texts.Data, plain.Data);
        EXPECT_EQ(language.texts.Name, plain.Name);
        EXPECT_EQ(language.texts.codePage, plain.codePage);
    }

    // A sound file passes, and its texts can be read by key and by Name.
    const CheckedLanguage good = ReadCheckedLanguage(folder.Write("sound.lng", sound));
    EXPECT_TRUE(good.Sound()) << ::testing::PrintToString(good.problems);
    EXPECT_EQ(good.texts[DataKey::FStep], "STEP");
    EXPECT_EQ(good.texts.Name, "Test");
}

}  // namespace
}  // namespace tarvo

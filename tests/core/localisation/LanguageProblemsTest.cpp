#include <gtest/gtest.h>

#include <map>

#include "core/localisation/Language.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// A complete language file with a sound vocabulary; each case spoils it in one place.
std::map<std::string, std::string> SoundLanguage() {
    std::map<std::string, std::string> data;
    for (int i = 0; i < DataKeyCount; ++i) data[DataKeyName(static_cast<DataKey>(i))] = "Some text";
    data.erase("Ok");  // the same key as "OK"
    const std::map<std::string, std::string> vocabulary = {
        {"FStep", "STEP"},   {"FJump", "JUMP"},         {"FRotate", "ROTATE"},    {"FRepeat", "REPEAT"},
        {"FEnd", "END"},     {"FProcedure", "PROCEDURE"}, {"FExecute", "EXECUTE"}, {"FWhile", "WHILE"},
        {"FIf", "IF"},       {"FElse", "ELSE"},         {"FTimes", "TIMES"},      {"FThen", "THEN"},
        {"SFProcedure", "PROCEDURE"}, {"SFRepeat", "REPEAT"}, {"SFCycle", "WHILE"}, {"Cond1", "AT_EDGE"},
        {"Cond2", "LINE"},   {"NO_Cond", "NOT"}};
    for (const auto& [key, value] : vocabulary) data[key] = value;
    return data;
}

std::string LanguageText(const std::map<std::string, std::string>& data) {
    std::string text = "[General]\r\nName=Test\r\n[Data]\r\n";
    for (const auto& [key, value] : data) text += key + "=" + value + "\r\n";
    return text;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& problem : problems)
        if (problem.find(part) != std::string::npos) return true;
    return false;
}

TEST(LanguageProblems, SoundLanguageHasNone) {
    TempFolder folder;
    EXPECT_EQ(LanguageProblems(folder.Write("sound.lng", LanguageText(SoundLanguage()))), std::vector<std::string>{});
}

TEST(LanguageProblems, EachFaultIsReported) {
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
    TempFolder folder;
    for (const auto& c : cases) {
        auto data = SoundLanguage();
        data[c.key] = c.value;
        const auto problems = LanguageProblems(folder.Write("spoilt.lng", LanguageText(data)));
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.expected << "\nproblems: " << ::testing::PrintToString(problems);
    }
}

TEST(LanguageProblems, MissingKeysAndFilesAreReported) {
    TempFolder folder;
    auto data = SoundLanguage();
    data.erase("FThen");
    data.erase("OK");
    std::string text = LanguageText(data);
    text.replace(text.find("Name=Test"), 9, "Title=Test");
    const auto problems = LanguageProblems(folder.Write("holes.lng", text));
    EXPECT_EQ(problems, (std::vector<std::string>{"missing key General/Name", "missing key Data/OK",
                                                  "missing key Data/Ok", "missing key Data/FThen"}));
    EXPECT_EQ(LanguageProblems(folder.Path() + "none.lng"),
              std::vector<std::string>{"cannot read the language file " + folder.Path() + "none.lng"});
}

}  // namespace
}  // namespace tarvo

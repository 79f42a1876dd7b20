// Texts of a language against the controls that show them, measured with the windows' fonts.
#include <gtest/gtest.h>

#include <map>

#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "drawing/DesignedTexts.h"

namespace tarvo {
namespace {

const std::string kAppFolder = std::string(TARVO_SOURCE_DIR) + "/resources/";

// The key each warning is about, in order.
std::vector<std::string> WarnedKeys(const LanguageTexts& texts) {
    std::vector<std::string> keys;
    for (const std::string& warning : TextsThatDoNotFit(texts)) keys.push_back(warning.substr(0, warning.find(' ')));
    return keys;
}

// The while keyword of three languages is wider than the room before the condition list: it
// stays, because every program saved in those languages uses it, and the dialog draws it
// smaller. Every other shipped text fits at the designed size.
TEST(DesignedTexts, ShippedTextsFitTheirControls) {
    const std::map<std::string, std::vector<std::string>> kept = {
        {"Deutsch.lng", {"FWhile"}}, {"Espanol.lng", {"FWhile"}}, {"Francais.lng", {"FWhile"}}};
    const std::vector<LanguageName> languages = ReadLanguageNames(kAppFolder);
    ASSERT_EQ(languages.size(), 5u);
    for (int n = 0; n < static_cast<int>(languages.size()); ++n) {
        const std::string file = IniReadString(CataloguePath(kAppFolder), "Files", FileKey(n));
        const LanguageTexts texts = ReadLanguage(kAppFolder, n);
        const auto expected = kept.find(file);
        EXPECT_EQ(WarnedKeys(texts), expected == kept.end() ? std::vector<std::string>{} : expected->second)
            << file << ": " << ::testing::PrintToString(TextsThatDoNotFit(texts));
    }
}

TEST(DesignedTexts, ATextWiderThanItsControlIsNamedWithBothWidths) {
    LanguageTexts texts;
    texts.Data[static_cast<std::size_t>(DataKey::Possible_Cond)] = "Possible Conditions:";
    texts.Data[static_cast<std::size_t>(DataKey::FIf)] = "WHEN";
    texts.Data[static_cast<std::size_t>(DataKey::Cancel)] = "&Cancel";  // the shortcut mark takes no room
    // Four lines of the help's Courier in a label that holds three.
    texts.Data[static_cast<std::size_t>(DataKey::StepHelp)] =
        "Tarvo takes one step forward to the next point and draws a line behind it.";
    texts.Data[static_cast<std::size_t>(DataKey::JumpHelp)] = "Tarvo jumps forward to the next point without drawing a line.";
    const std::vector<std::string> warnings = TextsThatDoNotFit(texts);
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_EQ(warnings[1], "StepHelp 'Tarvo takes one step forward to the next point and draws a line behind it.' takes "
                           "more lines than the help's step text (HelpForm/Label6) has room for (65 pixels)");
    EXPECT_EQ(warnings[0].rfind("Possible_Cond 'Possible Conditions:' is 2", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("pixels wide, but the condition dialog's heading (ConditionForm/Label1) has room for 217"),
              std::string::npos)
        << warnings[0];
    // One character more than the 19 of 11.4 pixels that the bold Courier heading holds.
    const TextPlace& heading = FindTextPlace("ConditionForm", "Label1");
    EXPECT_LE(TextWidth(heading, QString(19, QLatin1Char('M'))), Room(heading));
    EXPECT_GT(TextWidth(heading, QString(20, QLatin1Char('M'))), Room(heading));
    EXPECT_THROW(FindTextPlace("ConditionForm", "Label9"), std::logic_error);
}

}  // namespace
}  // namespace tarvo

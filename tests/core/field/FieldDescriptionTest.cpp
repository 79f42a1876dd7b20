#include <gtest/gtest.h>

#include "core/field/FieldDescription.h"
#include "core/localisation/Language.h"

namespace tarvo {
namespace {

class FieldDescriptionTest : public ::testing::Test {
protected:
    std::string Described() const {
        return DescribeField(field, [this](std::string_view key) { return texts.Text(key); });
    }

    RunState run;
    Field field{run};
    LanguageTexts texts;  // no file: the built-in English
};

TEST_F(FieldDescriptionTest, ANewFieldHasTarvoAtTheFirstPointAndNothingDrawn) {
    EXPECT_EQ(Described(), "Tarvo at column 1, row 1, facing east; no points marked");
}

TEST_F(FieldDescriptionTest, StepsCountTheMarkedPointsAndNameTheLastLine) {
    field.StepForward();
    EXPECT_EQ(Described(), "Tarvo at column 2, row 1, facing east; 2 points marked; the last step drew a line from 1,1 to 2,1");
    field.TurnClockwise();  // south
    field.StepForward();
    field.JumpForward();  // a jump draws nothing: the step before it is still the last line
    EXPECT_EQ(Described(), "Tarvo at column 2, row 3, facing south; 3 points marked; the last step drew a line from 2,1 to 2,2");
}

// A step refused at the edge marks the point it stood on but draws no line; a reset forgets
// the last line.
TEST_F(FieldDescriptionTest, ARefusedStepDrawsNoLineAndAResetForgetsTheLast) {
    field.StepForward();
    field.TurnClockwise();
    field.TurnClockwise();
    field.TurnClockwise();  // north, on row 1
    field.StepForward();
    EXPECT_EQ(Described(), "Tarvo at column 2, row 1, facing north; 2 points marked; the last step drew a line from 1,1 to 2,1");
    field.ResetField();
    EXPECT_EQ(Described(), "Tarvo at column 1, row 1, facing east; no points marked");
    field.PlaceWalker(0, 0, West);
    field.StepForward();  // refused: only the point it stands on is marked
    EXPECT_EQ(Described(), "Tarvo at column 1, row 1, facing west; 1 point marked");
}

TEST_F(FieldDescriptionTest, TheWordsAreTheLanguages) {
    texts.Optional = {{"FieldWalker", "Tarvo in Spalte %s, Zeile %s, Blick nach %s"},
                      {"FieldSouth", "Süden"},
                      {"FieldPoints", "%s Punkte markiert"},
                      {"FieldLastLine", "von %s nach %s"}};
    field.PlaceWalker(16, 20, South);
    field.StepForward();
    EXPECT_EQ(Described(), "Tarvo in Spalte 17, Zeile 22, Blick nach Süden; 2 Punkte markiert; von 17,21 nach 17,22");
}

}  // namespace
}  // namespace tarvo

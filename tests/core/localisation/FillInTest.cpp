#include "core/localisation/FillIn.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

struct FillInCase {
    const char* format;
    std::vector<std::string> values;
    const char* placeholder;
    const char* expected;
};

// A pupil's word may itself hold a placeholder: it must stay, and later values must still go
// where the language text puts them.
TEST(FillIn, PutsEachValueInTheNextPlaceholderOnly) {
    const FillInCase cases[] = {
        {"Line %s: %s", {"5", "STEP"}, "%s", "Line 5: STEP"},
        {"Line %s: %s", {"%s", "STEP"}, "%s", "Line %s: STEP"},
        {"%s%s", {"a"}, "%s", "a%s"},
        {"no places", {"a", "b"}, "%s", "no places"},
        {"%d lines missing, %s", {"2"}, "%d", "2 lines missing, %s"},
        {"", {}, "%s", ""},
    };
    for (const FillInCase& c : cases) EXPECT_EQ(FillIn(c.format, c.values, c.placeholder), c.expected) << c.format;
}

}  // namespace
}  // namespace tarvo

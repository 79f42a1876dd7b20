// The runner's manual page and its usage text name the same options, so neither can gain or
// lose one without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "runner/Options.h"

namespace tarvo {
namespace {

std::set<std::string> Options(const std::string& text) {
    static const std::regex option("--[a-z][a-z-]*[a-z]");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The page's source with roff's escaped hyphens ("\-") made plain.
std::string ManualPage(const std::string& name) {
    std::ifstream in(TARVO_SOURCE_DIR "/packaging/man/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::regex_replace(bytes.str(), std::regex(R"(\\-)"), "-");
}

TEST(ManualPageTest, NamesEveryOptionOfTheUsageTextAndNoOther) {
    const std::set<std::string> usage = Options(RunnerUsage);
    ASSERT_GE(usage.size(), 9u) << RunnerUsage;
    EXPECT_EQ(Options(ManualPage("tarvo-run.1")), usage);
}

}  // namespace
}  // namespace tarvo

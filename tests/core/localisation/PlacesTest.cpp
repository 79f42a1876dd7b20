// Where the programs find their Language and examples folders: beside the executable when
// they are there (the build tree, a portable copy), else under the installed prefix.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/localisation/Places.h"

namespace tarvo {
namespace {

// Fails the test when the shell command exits with a nonzero status.
void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

// A fresh scratch folder for one test, ending in "/".
std::string Scratch(const std::string& name) {
    const std::string folder = ::testing::TempDir() + "tarvo-data-" + name + "/";
    // Clears any leftovers from an earlier run so they cannot change the result; the path is
    // wrapped in single quotes.
    Shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
    return folder;
}

TEST(DataFolderTest, BesideTheExecutableOnlyWhenItHoldsALanguageFolder) {
    const std::string root = Scratch("rule");
    mkdir((root + "portable").c_str(), 0755);
    mkdir((root + "portable/Language").c_str(), 0755);
    mkdir((root + "usr").c_str(), 0755);
    mkdir((root + "usr/bin").c_str(), 0755);
    mkdir((root + "odd").c_str(), 0755);
    mkdir((root + "odd/bin").c_str(), 0755);
    // A plain file named Language, to show that only a folder counts.
    std::ofstream(root + "odd/bin/Language") << "a file, not a folder\n";

    struct Case {
        const char* name;
        std::string executableFolder, data;
    } cases[] = {
        {"a portable copy", root + "portable/", root + "portable/"},
        {"without the final slash", root + "portable", root + "portable/"},
        {"installed", root + "usr/bin/", root + "usr/share/tarvo/"},
        {"installed, without the final slash", root + "usr/bin", root + "usr/share/tarvo/"},
        {"a file named Language does not count", root + "odd/bin/", root + "odd/share/tarvo/"},
        {"a folder named by dots keeps them", root + "usr/bin/.", root + "usr/bin/./../share/tarvo/"},
        {"the root folder", "/", "/share/tarvo/"},
        {"a relative folder", "tarvo-nowhere/bin/", "tarvo-nowhere/share/tarvo/"},
    };
    // With a Language folder, the answer is the executable folder with a trailing slash. Otherwise
    // it is the parent folder plus "share/tarvo/". Paths are not normalised: "usr/bin/." keeps its
    // dot, and "/" gives "/share/tarvo/".
    for (const Case& c : cases) EXPECT_EQ(DataFolder(c.executableFolder), c.data) << c.name;
}

// The user's folders follow the XDG base directories; a relative value is not a base folder.
TEST(UserFoldersTest, FollowTheXdgVariablesElseHome) {
    struct Case {
        const char* name;
        const char *config, *data, *home;
        std::string wantConfig, wantData;
    } cases[] = {
        {"both variables set", "/cfg", "/dat/", "/home/p", "/cfg/tarvo/", "/dat/tarvo/"},
        {"only HOME", nullptr, nullptr, "/home/p", "/home/p/.config/tarvo/", "/home/p/.local/share/tarvo/"},
        {"empty variables", "", "", "/home/p/", "/home/p/.config/tarvo/", "/home/p/.local/share/tarvo/"},
        {"relative variables", "cfg", "dat", "/home/p", "/home/p/.config/tarvo/", "/home/p/.local/share/tarvo/"},
        {"nothing at all", nullptr, nullptr, nullptr, "", ""},
        {"a relative HOME", nullptr, nullptr, "home", "", ""},
    };
    for (const Case& c : cases) {
        // Answers the three variables the cases set; any other name gives nullptr.
        const UserFolders folders = FindUserFolders([&c](const char* name) -> const char* {
            const std::string n = name;
            // Absolute XDG values are used directly. Empty or relative ones fall back to
            // HOME/.config and HOME/.local/share without doubling a trailing slash. No HOME, or a
            // relative one, gives empty folders.
            return n == "XDG_CONFIG_HOME" ? c.config : n == "XDG_DATA_HOME" ? c.data : n == "HOME" ? c.home : nullptr;
        });
        EXPECT_EQ(folders.config, c.wantConfig) << c.name;
        EXPECT_EQ(folders.data, c.wantData) << c.name;
    }
}

}  // namespace
}  // namespace tarvo

// The built runner finds its Language folder beside it (the build tree, a portable copy) or,
// installed, under the prefix's share/tarvo/.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tarvo {
namespace {

void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

// A fresh scratch folder for one test, ending in "/".
std::string Scratch(const std::string& name) {
    const std::string folder = ::testing::TempDir() + "tarvo-data-" + name + "/";
    Shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
    return folder;
}

std::string Output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    status = WEXITSTATUS(pclose(pipe));
    return out;
}

// The built runner copied into an installed layout: without --language it takes the first
// language of the catalogue under share/tarvo/, unless a Language folder lies beside it.
TEST(DataFolderTest, TheRunnerFindsItsLanguagesInBothLayouts) {
    const std::string root = Scratch("runner");
    const std::string languages = TARVO_SOURCE_DIR "/resources/Language/";
    Shell("mkdir -p '" + root + "usr/bin' '" + root + "usr/share/tarvo/Language' && cp '" TARVO_BIN_DIR
          "/tarvo-run' '" + root + "usr/bin/' && cp '" + languages + "English.lng' '" + root +
          "usr/share/tarvo/Language/'");
    std::ofstream(root + "usr/share/tarvo/Language/Language.INI") << "[Files]\nFiles=1\nFile0=English.lng\n";
    const std::string run = "'" + root + "usr/bin/tarvo-run' --json '" TARVO_SOURCE_DIR
                            "/examples/English/square.trv' 2>&1";
    int status = -1;
    std::string out = Output(run, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("\"message\": \"The program has finished.\""), std::string::npos) << out;

    // A Language folder beside the runner, as in a portable copy, comes first.
    Shell("mkdir -p '" + root + "usr/bin/Language' && cp '" + languages + "Deutsch.lng' '" + root +
          "usr/bin/Language/'");
    std::ofstream(root + "usr/bin/Language/Language.INI") << "[Files]\nFiles=1\nFile0=Deutsch.lng\n";
    out = Output(run, status);
    EXPECT_EQ(status, 1) << "an English program is rejected in German: " << out;
    EXPECT_NE(out.find("\"outcome\": \"rejected\""), std::string::npos) << out;
}

}  // namespace
}  // namespace tarvo

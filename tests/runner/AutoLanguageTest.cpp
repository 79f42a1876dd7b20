// --language auto: each program runs in the language whose words it is written in.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

const std::string kExamples = TARVO_SOURCE_DIR "/examples/";

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string Scratch(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + "auto-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A class that wrote in every shipped language, in one call: every example finishes, in
// its own language's words and messages.
TEST(AutoLanguageTest, EveryExampleRunsInItsOwnLanguage) {
    std::vector<std::string> args = {"--json", "--language", "auto", "--"};
    for (const char* language : {"Romana", "English", "Francais", "Deutsch", "Espanol"})
        for (const char* example : {"square.trv", "spiral.trv", "recursive-walk.trv"})
            args.push_back(kExamples + language + "/" + example);
    const Invocation r = RunTool(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(Count(r.out, "\"outcome\": \"finished\""), 15u) << r.out;
    EXPECT_EQ(Count(r.out, "\"language\": \"Deutsch\""), 3u) << r.out;
    EXPECT_EQ(Count(r.out, "\"message\": \"Das Programm ist fertig.\""), 3u) << r.out;
    EXPECT_EQ(Count(r.out, "\"message\": \"Le programme est termin\xc3\xa9.\""), 3u) << r.out;
    EXPECT_EQ(Count(r.out, "\"language\": \"Fran\xc3\xa7" "ais\""), 3u) << r.out;
    EXPECT_EQ(Count(r.out, "\"language\": \"Rom"), 3u) << r.out;
}

// No language's words fit: the first language of the catalogue runs (and rejects) it. Every
// language's words fit: the first of them is taken.
TEST(AutoLanguageTest, NoneOrSeveralLanguagesFit) {
    const std::string typo = Scratch("typo.trv", "[\r\nPAS\r\nSTPE\r\n]\r\n");
    const std::string empty = Scratch("empty.trv", "[\r\n// nothing yet\r\n]\r\n");
    const std::string german = Scratch("german.trv", "[\r\nWIEDERHOLE 2 MAL\r\nSCHRITT\r\n]\r\n");
    const Invocation r = RunTool({"--json", "--language", "auto", typo, empty, german});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("\"outcome\": \"rejected\", \"message\": \"Programul "), std::string::npos) << r.out;
    EXPECT_EQ(Count(r.out, "\"language\": \"Rom"), 2u) << r.out;
    EXPECT_EQ(Count(r.out, "\"outcome\": \"finished\""), 1u) << r.out;
    // A German program whose repeat is not closed yet is still German: rejected in German.
    EXPECT_NE(r.out.find("\"outcome\": \"rejected\", \"message\": \"Das Programm "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"language\": \"Deutsch\""), std::string::npos) << r.out;
}

TEST(AutoLanguageTest, IsForRunningPrograms) {
    const Invocation r = RunTool({"--translate-to", TARVO_BIN_DIR "/Language/English.lng", "--language", "auto",
                                  kExamples + "Deutsch/square.trv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--translate-to needs the program's language file"), std::string::npos) << r.err;
}

#ifdef TARVO_RUNNER_PICTURES
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The class report runs each pupil's program in its own language, against one reference.
TEST(AutoLanguageTest, TheClassReportRunsEachProgramInItsLanguage) {
    const std::string folder = ::testing::TempDir() + "auto-report";
    std::filesystem::remove_all(folder);
    const std::string command = std::string(TARVO_BIN_DIR "/tarvo-run --report '") + folder +
                                "' --language auto --compare-to '" + kExamples + "English/square.trv' '" + kExamples +
                                "Deutsch/square.trv' '" + kExamples + "Romana/square.trv' >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_NE(csv.find("Deutsch/square.trv,finished,Das Programm ist fertig.,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Romana/square.trv,finished,Programul s-a terminat.,"), std::string::npos) << csv;
    EXPECT_EQ(Count(csv, ",yes,"), 2u) << "both draw the reference's square: " << csv;
}
#endif

}  // namespace
}  // namespace tarvo

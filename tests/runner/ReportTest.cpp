// The class report: a page and a table of every pupil's program, the ones to look at first.
// The pictures come from the built executable, which draws only when built with Qt; the page
// itself is opened in a real browser by report_in_browser.sh.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

const std::string kTeacher = TARVO_SOURCE_DIR "/tests/runner/teacher/";
const std::string kExample = TARVO_SOURCE_DIR "/tests/runner/programs/example.lng";

#ifdef TARVO_RUNNER_PICTURES
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

int RunReport(const std::vector<std::string>& args) {
    std::string command = TARVO_BIN_DIR "/tarvo-run";
    for (const std::string& arg : args) command += " " + Quoted(arg);
    return WEXITSTATUS(std::system((command + " >/dev/null 2>&1").c_str()));
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A pupil's file name with a comma, quotes and markup. Each test has a scratch folder of its
// own, since ctest runs them side by side.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::system(("rm -rf " + Quoted(scratch) + " && mkdir -p " + Quoted(scratch)).c_str());
        std::ofstream(pupil, std::ios::binary) << Bytes(kTeacher + "line.trv");
    }

    const std::string scratch = ::testing::TempDir() + "tarvo-report-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    const std::string folder = scratch + "report";
    const std::string pupil = scratch + "<b>Ana & Bo \"7\", draft.trv";
};

TEST_F(ReportTest, ATableOfEveryProgramWithTheOnesThatDifferFirst) {
    EXPECT_EQ(RunReport({"--report", folder, "--language", kExample, "--compare-to", kTeacher + "square-loop.trv",
                         kTeacher + "square-unrolled.trv", pupil, kTeacher + "back-and-forth.trv"}),
              1);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_EQ(csv,
              "file,outcome,message,x,y,heading,pauses,matches,picture\r\n"
              "\"" + scratch + "<b>Ana & Bo \"\"7\"\", draft.trv\",finished,Program finished.,"
              "2,0,East,2,no,pictures/2.png\r\n" +
              kTeacher + "back-and-forth.trv,finished,Program finished.,0,0,East,6,no,pictures/3.png\r\n" +
              kTeacher + "square-unrolled.trv,finished,Program finished.,0,0,East,8,yes,pictures/1.png\r\n");
    for (const char* picture : {"1", "2", "3", "reference"})
        EXPECT_EQ(Bytes(folder + "/pictures/" + picture + ".png").substr(1, 3), "PNG") << picture;

    const std::string page = Bytes(folder + "/index.html");
    EXPECT_TRUE(Has(page, "&lt;b&gt;Ana &amp; Bo &quot;7&quot;, draft.trv")) << page;
    EXPECT_FALSE(Has(page, "<b>Ana")) << "a file name is text, never markup";
    EXPECT_TRUE(Has(page, "<img src=\"pictures/reference.png\""));
    EXPECT_LT(page.find("back-and-forth.trv"), page.find("square-unrolled.trv"));
}

TEST_F(ReportTest, WithoutAReferenceTheProgramsThatDidNotFinishComeFirst) {
    EXPECT_EQ(RunReport({"--report", folder, "--language", kExample, kTeacher + "line.trv",
                         TARVO_SOURCE_DIR "/tests/runner/programs/rejected.trv"}),
              1);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_TRUE(Has(csv, "\r\n" TARVO_SOURCE_DIR "/tests/runner/programs/rejected.trv,rejected,")) << csv;
    EXPECT_LT(csv.find("rejected.trv"), csv.find("line.trv"));
    EXPECT_TRUE(Has(csv, ",East,2,,pictures/1.png\r\n")) << "no reference, nothing to match";
    EXPECT_FALSE(Has(Bytes(folder + "/index.html"), "Reference"));
}

TEST_F(ReportTest, AFolderThatCannotBeMadeIsAFailure) {
    EXPECT_EQ(RunReport({"--report", kTeacher + "line.trv/report", kTeacher + "line.trv"}), 2);
}
#endif

TEST(ReportWithoutDrawing, IsRefused) {
    const Invocation r = RunTool({"--report", ::testing::TempDir() + "no-report", kTeacher + "line.trv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("draws no pictures"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tarvo

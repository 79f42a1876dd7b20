// The class report checked against a task: each row's verdict in words, solved or not, and the
// task's drawing beside the pupil's with the difference drawn on it. The page itself is opened
// in a real browser by task_report_in_browser.sh.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "runner/ClassReport.h"

namespace tarvo {
namespace {

const std::string kLessons = TARVO_SOURCE_DIR "/lessons/";
const std::string kReferences = TARVO_SOURCE_DIR "/tests/runner/lessons/";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Lines joined by a move: the d of a path over the difference picture's pixels, where grid
// point (x, y) lies at (38 + 18x, 38 + 18y).
TEST(DifferencePictureTest, MissingLinesAreDashedAndExtraLinesSolidOverTheTargetInGrey) {
    SegmentSet target;
    target.Add(1, 1, 2, 1);
    target.Add(2, 1, 2, 2);
    TaskVerdict verdict;
    verdict.missing.Add(2, 1, 2, 2);
    verdict.extra.Add(0, 0, 0, 1);
    const std::string svg = DifferencePicture(target, verdict, {20, 20, 90, 90}, "<b>\"Ana\"");
    EXPECT_TRUE(Has(svg, "<path class=\"target\" d=\"M56 56h18M74 56v18\" fill=\"none\" stroke=\"#c8c8c8\"")) << svg;
    EXPECT_TRUE(Has(svg, "<path class=\"missing\" d=\"M74 56v18\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"3\" "
                         "stroke-dasharray=\"4 3\"/>"))
        << svg;
    EXPECT_TRUE(Has(svg, "<path class=\"extra\" d=\"M38 38v18\" fill=\"none\" stroke=\"#0050d0\" stroke-width=\"3\"/>"))
        << svg;
    EXPECT_TRUE(Has(svg, "viewBox=\"20 20 90 90\"")) << svg;
    EXPECT_TRUE(Has(svg, "aria-label=\"&lt;b&gt;&quot;Ana&quot;\"")) << "a pupil's name is text in the picture too";

    // Nothing missing and nothing extra: the target alone.
    const std::string solved = DifferencePicture(target, TaskVerdict{}, {20, 20, 90, 90}, "a");
    EXPECT_FALSE(Has(solved, "class=\"missing\""));
    EXPECT_FALSE(Has(solved, "class=\"extra\""));
}

#ifdef TARVO_RUNNER_PICTURES
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int RunClassReport(const std::vector<std::string>& args) {
    std::string command = TARVO_BIN_DIR "/tarvo-run";
    for (const std::string& arg : args) command += " '" + arg + "'";
    return WEXITSTATUS(std::system((command + " >/dev/null 2>&1").c_str()));
}

class TaskReportTest : public ::testing::Test {
protected:
    void SetUp() override { std::system(("rm -rf '" + scratch + "' && mkdir -p '" + scratch + "'").c_str()); }

    const std::string scratch = ::testing::TempDir() + "tarvo-task-report-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    const std::string folder = scratch + "report";
};

// The square of the shipped lesson, solved by its reference and missed by the corner's and
// the jump's programs: those come first, each with its verdict.
TEST_F(TaskReportTest, EveryRowHasItsVerdictAndTheTargetWithTheDifference) {
    const std::string task = kLessons + "English/03-square.tvt", english = kReferences + "English/";
    EXPECT_EQ(RunClassReport({"--report", folder, "--task", task, english + "03-square.trv", english + "02-corner.trv",
                              english + "04-jump.trv"}),
              1);
    EXPECT_EQ(Bytes(folder + "/results.csv"),
              "file,outcome,message,x,y,heading,commands,matches,differs,line,picture,solved,missing,extra,verdict\r\n" +
                  english + "02-corner.trv,finished,The program has finished.,5,5,South,7,,,,pictures/2-02-corner.png,"
                            "no,6,0,\"6 lines missing, the end point is wrong, Tarvo faces the wrong way\"\r\n" +
                  english + "04-jump.trv,finished,The program has finished.,7,2,East,5,,,,pictures/3-04-jump.png,no,10,1,"
                            "\"10 lines missing, 1 line too many, the end point is wrong, Tarvo faces the right way\"\r\n" +
                  english + "03-square.trv,finished,The program has finished.,2,2,East,16,,,,pictures/1-03-square.png,"
                            "yes,0,0,Solved!\r\n");
    const std::string page = Bytes(folder + "/index.html");
    EXPECT_TRUE(Has(page, ">2 of 3 programs do not solve the task <code>" + task + "</code>.")) << page;
    EXPECT_TRUE(Has(page, "<th>Solved</th><th>Verdict</th><th>Drawing</th><th>Task and difference</th>")) << page;
    EXPECT_TRUE(Has(page, "<td>no</td><td class=\"verdict\">6 lines missing, the end point is wrong, Tarvo faces the "
                          "wrong way</td>"))
        << page;
    EXPECT_TRUE(Has(page, "<td>yes</td><td class=\"verdict\">Solved!</td>")) << page;
    // A picture each, the jump's with its one extra line and the solution's with neither.
    const std::regex svg("<svg class=\"difference\"[^]*?</svg>");
    std::vector<std::string> pictures;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), svg); it != std::sregex_iterator(); ++it)
        pictures.push_back(it->str());
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(Has(pictures[0], "class=\"missing\"") && !Has(pictures[0], "class=\"extra\"")) << pictures[0];
    EXPECT_TRUE(Has(pictures[1], "class=\"missing\"") && Has(pictures[1], "class=\"extra\"")) << pictures[1];
    EXPECT_FALSE(Has(pictures[2], "class=\"missing\"") || Has(pictures[2], "class=\"extra\"")) << pictures[2];
}

// The page speaks the task's language, and the exit status is 0 only when every program
// solves the task.
TEST_F(TaskReportTest, ASolvingClassEndsWithZeroAndThePageSpeaksTheTasksLanguage) {
    const std::string deutsch = kReferences + "Deutsch/";
    EXPECT_EQ(RunClassReport({"--report", folder, "--task", kLessons + "Deutsch/06-square-loop.tvt",
                              deutsch + "06-square-loop.trv", deutsch + "06-square-loop.trv"}),
              0);
    const std::string page = Bytes(folder + "/index.html");
    EXPECT_TRUE(Has(page, "<th>Gelöst</th>")) << page;
    EXPECT_TRUE(Has(page, "<td class=\"verdict\">Gelöst!</td>")) << page;
    // The table stays in English for a script.
    EXPECT_TRUE(Has(Bytes(folder + "/results.csv"), ",yes,0,0,Solved!\r\n"));
}

// A program over the task's line limit draws the target and still does not solve it.
TEST_F(TaskReportTest, ALimitPassedIsNotSolvedThoughTheDrawingIsRight) {
    std::string side = "STEP\r\nSTEP\r\nSTEP\r\nSTEP\r\nROTATE\r\n", unrolled = "[\r\n";
    for (int i = 0; i < 4; ++i) unrolled += side;
    std::ofstream(scratch + "unrolled.trv", std::ios::binary) << unrolled + "]\r\n";
    EXPECT_EQ(RunClassReport({"--report", folder, "--task", kLessons + "English/06-square-loop.tvt",
                              scratch + "unrolled.trv"}),
              1);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_TRUE(Has(csv, ",no,0,0,\"The drawing is right, the end point is right, Tarvo faces the right way, your "
                         "program has 22 lines; this task asks for at most 9\"\r\n"))
        << csv;
}
#endif

}  // namespace
}  // namespace tarvo

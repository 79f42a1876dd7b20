// The class report: a page and a table of every pupil's program, the ones to look at first.
// The pictures come from the built executable, which draws only when built with Qt; the page
// itself is opened in a real browser by report_in_browser.sh.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "runner/ClassReport.h"
#include "runner/Options.h"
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

int RunClassReport(const std::vector<std::string>& args) {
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
    EXPECT_EQ(RunClassReport({"--report", folder, "--language", kExample, "--compare-to", kTeacher + "square-loop.trv",
                         kTeacher + "square-unrolled.trv", pupil, kTeacher + "back-and-forth.trv"}),
              1);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_EQ(csv,
              "file,outcome,message,x,y,heading,commands,matches,differs,line,picture\r\n"
              "\"" + scratch + "<b>Ana & Bo \"\"7\"\", draft.trv\",finished,Program finished.,"
              "2,0,East,2,no,\"drawing, end point\",,pictures/2-_b_Ana___Bo__7___draft.png\r\n" +
              kTeacher + "back-and-forth.trv,finished,Program finished.,0,0,East,6,no,drawing,,pictures/3-back-and-forth.png\r\n" +
              kTeacher + "square-unrolled.trv,finished,Program finished.,0,0,East,8,yes,,,pictures/1-square-unrolled.png\r\n");
    for (const char* picture : {"1-square-unrolled", "2-_b_Ana___Bo__7___draft", "3-back-and-forth", "reference"})
        EXPECT_EQ(Bytes(folder + "/pictures/" + picture + ".png").substr(1, 3), "PNG") << picture;

    const std::string page = Bytes(folder + "/index.html");
    EXPECT_TRUE(Has(page, "&lt;b&gt;Ana &amp; Bo &quot;7&quot;, draft.trv")) << page;
    EXPECT_FALSE(Has(page, "<b>Ana")) << "a file name is text, never markup";
    EXPECT_TRUE(Has(page, "<img src=\"pictures/reference.png\""));
    EXPECT_TRUE(Has(page, ">Differs from the reference in: the drawing, the end point</div>")) << page;
    EXPECT_TRUE(Has(page, "<th>Commands carried out</th>"));
    EXPECT_LT(page.find("back-and-forth.trv"), page.find("square-unrolled.trv"));
}

TEST_F(ReportTest, WithoutAReferenceTheProgramsThatDidNotFinishComeFirst) {
    EXPECT_EQ(RunClassReport({"--report", folder, "--language", kExample, kTeacher + "line.trv",
                         TARVO_SOURCE_DIR "/tests/runner/programs/rejected.trv"}),
              1);
    const std::string csv = Bytes(folder + "/results.csv");
    EXPECT_TRUE(Has(csv, "\r\n" TARVO_SOURCE_DIR "/tests/runner/programs/rejected.trv,rejected,The program has a fault.,"
                         "0,0,East,0,,,2,pictures/2-rejected.png\r\n")) << "the rejected line, counted from 1";
    EXPECT_LT(csv.find("rejected.trv"), csv.find("line.trv"));
    EXPECT_TRUE(Has(csv, ",East,2,,,,pictures/1-line.png\r\n")) << "no reference, nothing to match";
    const std::string page = Bytes(folder + "/index.html");
    EXPECT_FALSE(Has(page, "Reference"));
    EXPECT_TRUE(Has(page, "<div class=\"line\">Line 2: <code>FOO</code></div>")) << page;
    EXPECT_TRUE(Has(page, "<td>rejected by the check</td>")) << page;
}

// An endless loop that carries out commands meets the default count, one that carries out
// none (an empty while) the clock; the rest of the class is reported all the same.
TEST_F(ReportTest, EndlessProgramsAreStoppedAndSaySo) {
    const std::string spin = scratch + "spin.trv";
    std::ofstream(spin, std::ios::binary) << "[\r\nWHILE NOT LINE\r\nROTATE\r\nROTATE\r\nROTATE\r\nROTATE\r\nEND WHILE\r\n]\r\n";
    const std::string endless = TARVO_SOURCE_DIR "/tests/runner/endless.trv";
    const struct {
        std::vector<std::string> limits;
        std::string program, outcome;
    } cases[] = {
        {{}, spin, "no end after 1000000 commands"},
        {{"--timeout", "0.2"}, endless, "no end after 0.2 seconds"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--report", folder, "--language", kExample};
        args.insert(args.end(), c.limits.begin(), c.limits.end());
        args.insert(args.end(), {c.program, kTeacher + "line.trv"});
        EXPECT_EQ(RunClassReport(args), 1) << c.outcome;
        const std::string csv = Bytes(folder + "/results.csv");
        EXPECT_TRUE(Has(csv, c.program + ",stopped," + c.outcome + ",0,0,")) << csv;
        EXPECT_TRUE(Has(csv, kTeacher + "line.trv,finished,")) << csv;
        const std::string page = Bytes(folder + "/index.html");
        EXPECT_TRUE(Has(page, "<td>stopped: " + c.outcome + "</td>")) << page;
    }
}

// The page speaks the language the class's programs are written in; the table stays English
// for the scripts that read it.
TEST_F(ReportTest, ThePageIsInTheLanguageOfTheRun) {
    const struct {
        const char* language;
        std::vector<std::string> words;
    } cases[] = {
        {"Deutsch", {"<html lang=\"de\">", "<h1>Tarvo-Klassenbericht</h1>", "<th>Ausgef\u00fchrte Befehle</th>",
                     "<td>beendet</td>", " Osten</td>", "<summary>Programmtext</summary>"}},
        {"Romana", {"<html lang=\"ro\">", "<th>Sf\u00e2r\u0219it</th>", "<td>terminat</td>"}},
    };
    for (const auto& c : cases) {
        const std::string language = c.language;
        EXPECT_EQ(RunClassReport({"--report", folder, "--language", TARVO_BIN_DIR "/Language/" + language + ".lng",
                             TARVO_BIN_DIR "/examples/" + language + "/square.trv"}),
                  0)
            << language;
        const std::string page = Bytes(folder + "/index.html");
        for (const std::string& word : c.words) EXPECT_TRUE(Has(page, word)) << language << ": " << word;
        EXPECT_TRUE(Has(Bytes(folder + "/results.csv"), ",finished,")) << language;
    }
}

TEST_F(ReportTest, AFolderThatCannotBeMadeIsAFailure) {
    EXPECT_EQ(RunClassReport({"--report", kTeacher + "line.trv/report", kTeacher + "line.trv"}), 2);
}
#endif

// A class report, or any call with several programs, is limited unless told otherwise; one
// program alone runs as long as it runs, as in the window.
TEST(ReportLimits, ABatchGetsTheDefaultLimitsAndAGivenLimitWins) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        unsigned long maxPauses;
        double timeout;
    } cases[] = {
        {"one program", {"a.trv"}, 0, 0},
        {"several programs", {"a.trv", "b.trv"}, DefaultMaxCommands, DefaultTimeoutSeconds},
        {"report of one", {"--report", "out", "a.trv"}, DefaultMaxCommands, DefaultTimeoutSeconds},
        {"given count", {"--max-pauses", "50", "--report", "out", "a.trv"}, 50, DefaultTimeoutSeconds},
        {"given time", {"--timeout", "2.5", "a.trv", "b.trv"}, DefaultMaxCommands, 2.5},
    };
    for (const auto& c : cases) {
        const RunnerOptions o = ParseRunnerOptions(c.args);
        EXPECT_EQ(o.maxPauses, c.maxPauses) << c.name;
        EXPECT_EQ(o.timeoutSeconds, c.timeout) << c.name;
    }
}

// The thumbnail shows the drawn part and the end point with a cell around them, never less
// than five cells and never outside the picture (384 x 418, grid point 0,0 at pixel 38,38).
TEST(ReportThumbnail, CropsToTheDrawingAndTheReferenceTogether) {
    RunReport corner, far;
    corner.trail[1][1] = 1;
    far.walker.X = 17;
    far.walker.Y = 21;
    far.trail[17][21] = 1;
    const struct {
        const char* name;
        const RunReport& run;
        const RunReport* reference;
        int left, top, width, height;
    } cases[] = {
        {"a cell at the corner, widened to five cells", corner, nullptr, 3, 3, 90, 90},
        {"the far corner, kept inside the picture", far, nullptr, 294, 328, 90, 90},
        {"with the reference at the other corner", far, &corner, 20, 3, 343, 415},
    };
    for (const auto& c : cases) {
        const PictureCrop crop = DrawingCrop(c.run, c.reference);
        EXPECT_EQ(std::vector<int>({crop.left, crop.top, crop.width, crop.height}),
                  std::vector<int>({c.left, c.top, c.width, c.height}))
            << c.name;
    }
}

// A picture is named after the program's place and its file name's stem, with nothing of a
// pupil's name that could leave the folder or need quoting.
TEST(ReportThumbnail, NamesAPictureByPlaceAndStem) {
    const struct {
        std::size_t place;
        std::string path, name;
    } cases[] = {
        {1, "class/ana.trv", "pictures/1-ana.png"},
        {12, "square-loop", "pictures/12-square-loop.png"},
        {3, "../../etc/passwd", "pictures/3-passwd.png"},
        {4, "class/<img src=x>.trv", "pictures/4-_img_src_x_.png"},
        {5, "a\nb \xc3\xa4.trv", "pictures/5-a_b___.png"},
        {6, "class/.trv", "pictures/6-_trv.png"},
        {7, "class/", "pictures/7.png"},
        {8, std::string(100, 'x') + ".trv", "pictures/8-" + std::string(40, 'x') + ".png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ThumbnailName(c.place, c.path), c.name) << c.path;
}

TEST(ReportWithoutDrawing, IsRefused) {
    const Invocation r = RunTool({"--report", ::testing::TempDir() + "no-report", kTeacher + "line.trv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("draws no pictures"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tarvo

// tarvo-run --task: every shipped task solved by its reference and failed by another task's
// program, and the verdict in the JSON, the summary and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

const std::string kLessons = TARVO_SOURCE_DIR "/lessons/";
const std::string kReferences = TARVO_SOURCE_DIR "/tests/runner/lessons/";
const std::string kPrograms = TARVO_SOURCE_DIR "/tests/runner/programs/";

// Lists the files directly in one folder whose extension, leading dot included as in ".tvt",
// equals the given one, sorted by full path. directory_iterator promises no order, so the sort is
// what fixes which task counts as the next one.
std::vector<std::string> Sorted(const fs::path& folder, const char* extension) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The task's own language is taken from the task file: no --language is given.
TEST(ShippedLessonTest, EveryTaskIsSolvedByItsReferenceAndNotByTheNextTasksProgram) {
    // The task files carry their own language, so none of these runs passes --language; each
    // language folder holds tasks and their references with matching stems.
    const std::vector<std::string> languages = {"Deutsch", "English", "Espanol", "Francais", "Romana"};
    for (const std::string& language : languages) {
        const std::vector<std::string> tasks = Sorted(kLessons + language, ".tvt");
        // At least twelve tasks per language, so a folder that is empty or misnamed fails here
        // instead of passing with no runs.
        EXPECT_GE(tasks.size(), 12u) << language;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::string name = fs::path(tasks[i]).stem().string();
            // The next task wraps round: for the last index, i + 1 equals the size and the modulo
            // picks task 0, so with 12 tasks task 11 is tried against task 0's reference. Status 1
            // is expected for that run, so no reference may also solve its neighbouring task.
            const std::string next = fs::path(tasks[(i + 1) % tasks.size()]).stem().string();
            const Invocation right = RunTool({"--task", tasks[i], kReferences + language + "/" + name + ".trv"});
            EXPECT_EQ(right.status, 0) << language << "/" << name << ":\n" << right.out << right.err;
            // The summary must also say solved, so an exit status of 0 alone does not pass.
            EXPECT_NE(right.out.find("task:     solved"), std::string::npos) << right.out;
            const Invocation wrong = RunTool({"--task", tasks[i], kReferences + language + "/" + next + ".trv"});
            EXPECT_EQ(wrong.status, 1) << language << "/" << name << " with " << next << ":\n" << wrong.out << wrong.err;
        }
    }
}

TEST(ShippedLessonTest, EveryLanguageHasTheSameTasks) {
    std::vector<std::string> names;
    // Only file names are compared, not paths, so the language folder drops out; because both
    // lists are sorted, equal lists mean the same tasks in the same order.
    for (const std::string& task : Sorted(kLessons + "English", ".tvt")) names.push_back(fs::path(task).filename());
    for (const char* language : {"Deutsch", "Espanol", "Francais", "Romana"}) {
        std::vector<std::string> others;
        for (const std::string& task : Sorted(kLessons + language, ".tvt")) others.push_back(fs::path(task).filename());
        EXPECT_EQ(others, names) << language;
    }
}

class TaskRunTest : public ::testing::Test {
protected:
    // Binary mode writes the bytes unchanged, so the CR LF line ends of programs reach the tool as
    // given. The "task-run-" prefix appears in the file name that the bad-task error message is
    // expected to quote. A second call with the same name overwrites the file.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = ::testing::TempDir() + "task-run-" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(TaskRunTest, JsonGivesTheVerdictAndTheSummarySaysItInWords) {
    // Tarvo starts at (1,1) facing east. The program's two STEPs draw the target's two east lines
    // and stop at (3,1) still facing east, heading 0. The target's line towards the end (3,2)
    // stays undrawn, giving missing 1, and both end point and heading differ from 3,2,S.
    const std::string task = Write("l.tvt",
                                   "[Task]\nTitle=L\nStart=1,1,E\nEnd=3,2,S\nMaxLines=3\n[Target]\nPath1=1,1 E2 S\n");
    // Four lines counting the brackets, one over MaxLines=3; only two commands, and with no
    // MaxCommands in the task, max_commands is null and commands_within is true.
    const std::string program = Write("three.trv", "[\r\nSTEP\r\nSTEP\r\n]\r\n");
    const Invocation json = RunTool({"--json", "--language", kPrograms + "example.lng", "--task", task, program});
    // Status 1 means a program ran but did not solve the task.
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.out.find("\"x\": 3, \"y\": 1, \"heading\": 0"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(", \"task\": {\"solved\": false, \"missing\": 1, \"extra\": 0, \"end_point_right\": false, "
                            "\"heading_right\": false, \"lines\": 4, \"max_lines\": 3, \"lines_within\": false, "
                            "\"commands\": 2, \"max_commands\": null, \"commands_within\": true}}"),
              std::string::npos)
        << json.out;
    // Without --json the same verdict is printed twice: first as counts on the task line, then in
    // sentences on the verdict line.
    const Invocation summary = RunTool({"--language", kPrograms + "example.lng", "--task", task, program});
    EXPECT_NE(summary.out.find("task:     not solved: 1 missing, 0 too many, end point wrong, heading wrong, 4 lines "
                               "(at most 3), 2 commands\n"
                               "verdict:  1 line missing, the end point is wrong, Tarvo faces the wrong way, your program "
                               "has 4 lines; this task asks for at most 3\n"),
              std::string::npos)
        << summary.out;
}

TEST_F(TaskRunTest, TheCommandLimitEndsAnEndlessLoop) {
    // No target, and an End without heading is accepted here, while the bad-task test below
    // refuses a Start without one.
    const std::string task = Write("limit.tvt", "[Task]\nTitle=t\nMaxCommands=50\nEnd=0,0\n");
    // Two billion rotations would take a long time; the task's MaxCommands=50 stops the run, which
    // the JSON reports as outcome stopped with commands_within false, and status 1.
    const std::string spin = Write("spin.trv", "[\r\nREPEAT 2000000000 TIMES\r\nROTATE\r\nEND REPEAT\r\n]\r\n");
    const Invocation r = RunTool({"--json", "--language", kPrograms + "example.lng", "--task", task, spin});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"outcome\": \"stopped\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"max_commands\": 50, \"commands_within\": false"), std::string::npos) << r.out;
}

TEST_F(TaskRunTest, StatusIsZeroOnlyWhenEveryProgramSolvesIt) {
    const std::string task = Write("line.tvt", "[Task]\nTitle=t\n[Target]\nPath1=0,0 E2\n");
    const std::string good = Write("good.trv", "[\r\nSTEP\r\nSTEP\r\n]\r\n");
    const std::string bad = Write("bad.trv", "[\r\nSTEP\r\n]\r\n");
    const std::string language = kPrograms + "example.lng";
    // Two solving programs give status 0; one failing program among them is enough for status 1,
    // while the JSON still gives each program its own verdict.
    EXPECT_EQ(RunTool({"--language", language, "--task", task, good, good}).status, 0);
    const Invocation mixed = RunTool({"--json", "--language", language, "--task", task, good, bad});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_NE(mixed.out.find("\"solved\": true"), std::string::npos) << mixed.out;
    EXPECT_NE(mixed.out.find("\"solved\": false"), std::string::npos) << mixed.out;
}

TEST_F(TaskRunTest, ABadTaskFileIsRefusedNamingTheLineAndTheKey) {
    // Start on the file's third line has two numbers where X,Y,H is wanted; the error names the
    // file, the line and the key.
    const std::string task = Write("bad.tvt", "[Task]\nTitle=t\nStart=0,0\nEnd=1,1\n");
    const Invocation r = RunTool({"--task", task, kPrograms + "two-steps.trv"});
    // Status 2 with nothing on standard output marks a refused task, apart from the status 1 of a
    // program that fails it.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("task-run-bad.tvt: line 3, Start: wants X,Y,H"), std::string::npos) << r.err;
    // A language named inside the task file that cannot be read is refused in the same way, and
    // the message names that file.
    const std::string unknown = Write("unknown.tvt", "[Task]\nTitle=t\nLanguage=Klingon.lng\nEnd=1,1\n");
    const Invocation u = RunTool({"--task", unknown, kPrograms + "two-steps.trv"});
    EXPECT_EQ(u.status, 2);
    EXPECT_NE(u.err.find("cannot read the language file"), std::string::npos) << u.err;
    EXPECT_NE(u.err.find("Klingon.lng"), std::string::npos) << u.err;
}

TEST_F(TaskRunTest, TheTaskGivesTheStartSoStartIsRefused) {
    const std::string task = Write("s.tvt", "[Task]\nTitle=t\nEnd=1,1\n");
    // The task fixes the start itself, so --start together with --task is a usage error, status 2.
    const Invocation r = RunTool({"--task", task, "--start", "1,1,0", kPrograms + "two-steps.trv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--task goes with neither --start"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tarvo

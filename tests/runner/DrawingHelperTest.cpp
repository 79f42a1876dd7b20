// The runner's way to its drawing: the messages to and from the helper program, what a
// pupil's file name looks like in every output, and how pictures are refused or written.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "runner/DrawingWire.h"
#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

const std::string kTeacher = TARVO_SOURCE_DIR "/tests/runner/teacher/";
const std::string kExample = TARVO_SOURCE_DIR "/tests/runner/programs/example.lng";

std::string Scratch(const std::string& name) {
    const std::string folder = ::testing::TempDir() + "tarvo-drawing-" + name;
    std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str());
    return folder;
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fields arrive whole however the stream is cut: a picture is larger than one read.
TEST(DrawingWireTest, FieldsComeBackWholeAndABrokenStreamEnds) {
    const std::string picture(300000, '\x89');
    std::string message;
    for (const std::string& field : {std::string("picture"), std::string(), std::string("12:34"), picture})
        AppendField(message, field);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    std::thread writer([&] {
        for (std::size_t at = 0; at < message.size(); at += 7001)
            ASSERT_TRUE(SendAll(ends[1], std::string_view(message).substr(at, 7001)));
        ASSERT_TRUE(SendAll(ends[1], "5:ab"));  // cut short by the end of the stream
        close(ends[1]);
    });
    WireReader reader(ends[0]);
    std::string field;
    for (const std::string& expected : {std::string("picture"), std::string(), std::string("12:34"), picture}) {
        ASSERT_TRUE(reader.Next(field));
        EXPECT_EQ(field, expected);
    }
    EXPECT_FALSE(reader.Next(field)) << "a field the stream ends inside";
    writer.join();
    close(ends[0]);

    for (const char* broken : {"x:abc", ":abc", "123456789012345678901234567890"}) {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        ASSERT_TRUE(SendAll(ends[1], broken));
        close(ends[1]);
        WireReader bad(ends[0]);
        EXPECT_FALSE(bad.Next(field)) << broken;
        close(ends[0]);
    }
}

// A name's bytes are shown as UTF-8 when they are UTF-8, else as Latin-1, in the JSON, the
// trace and the summary alike (the class report's rule).
TEST(FileNameTest, EveryOutputShowsANameByTheSameRule) {
    const std::string folder = Scratch("names");
    const std::string program = Read(kTeacher + "line.trv");
    const std::string utf8 = folder + "/na\xc3\xafve.trv", latin1 = folder + "/caf\xe9.trv";
    Write(utf8, program);
    Write(latin1, program);
    const std::string shownUtf8 = folder + "/na\xc3\xafve.trv", shownLatin1 = folder + "/caf\xc3\xa9.trv";
    const Invocation json = RunTool({"--json", "--trace", "--language", kExample, utf8, latin1});
    EXPECT_NE(json.out.find("{\"file\": \"" + shownUtf8 + "\", \"outcome\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"file\": \"" + shownLatin1 + "\", \"outcome\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"file\": \"" + shownUtf8 + "\", \"line\""), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("na\xc3\x83\xc2\xaf"), std::string::npos) << "UTF-8 read again as Latin-1";
    const Invocation summary = RunTool({"--language", kExample, utf8, latin1});
    EXPECT_NE(summary.out.find("program:  " + shownUtf8 + "\n"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("program:  " + shownLatin1 + "\n"), std::string::npos) << summary.out;
}

#ifdef TARVO_RUNNER_PICTURES
int Status(const std::string& command) { return WEXITSTATUS(std::system((command + " 2>&1").c_str())); }

// A runner whose helper is not where it looks prints the run, then refuses the picture.
TEST(DrawingHelperTest, ARunnerWithoutItsHelperRefusesPictures) {
    const std::string folder = Scratch("alone");
    ASSERT_EQ(Status("cp " TARVO_BIN_DIR "/tarvo-run '" + folder + "/'"), 0);
    const std::string said = folder + "/said";
    EXPECT_EQ(Status("'" + folder + "/tarvo-run' --language " + kExample + " --png '" + folder + "/line.png' " +
                     kTeacher + "line.trv >'" + said + "'"),
              2);
    EXPECT_NE(Read(said).find("tarvo-run: the drawing of pictures could not be loaded\n"), std::string::npos)
        << Read(said);
    EXPECT_NE(Read(said).find("message:  "), std::string::npos) << "the run itself is reported";
    EXPECT_NE(access((folder + "/line.png").c_str(), F_OK), 0);
}

// Pictures are written all or nothing: a picture that may not be replaced stays as it was.
TEST(DrawingHelperTest, APictureThatMayNotBeReplacedIsKept) {
    const std::string folder = Scratch("kept");
    const std::string png = folder + "/line.png", svg = folder + "/line.svg";
    Write(png, "old");
    chmod(png.c_str(), 0444);
    const std::string said = folder + "/said";
    EXPECT_EQ(Status(TARVO_BIN_DIR "/tarvo-run --language " + kExample + " --png '" + png + "' --svg '" + svg + "' " +
                     kTeacher + "line.trv >'" + said + "'"),
              2);
    EXPECT_NE(Read(said).find("tarvo-run: cannot write " + png + "\n"), std::string::npos) << Read(said);
    EXPECT_EQ(Read(png), "old");
    EXPECT_NE(Read(svg).find("<svg"), std::string::npos) << "the other picture is written";
}

// A class's pictures wait for the disk together, yet each is its own all-or-nothing write:
// the one that may not be replaced is refused by its name and kept, and every other picture
// written is whole, with no temporary file left in the folder. (The first refusal ends the
// run, so how many of the later pictures were written depends on the drawing's pace.)
TEST(DrawingHelperTest, EachPictureOfABatchIsWrittenOrRefusedOnItsOwn) {
    const std::string folder = Scratch("batch");
    const std::string pictures = folder + "/pictures";
    mkdir(pictures.c_str(), 0777);
    const std::string kept = pictures + "/square-loop.png";
    Write(kept, "old");
    chmod(kept.c_str(), 0444);
    const char* programs[] = {"line", "square-loop", "square-unrolled", "back-and-forth", "square-backwards"};
    std::string command = TARVO_BIN_DIR "/tarvo-run --language " + kExample + " --png '" + pictures + "'";
    for (const char* program : programs) command += " " + kTeacher + program + ".trv";
    const std::string said = folder + "/said";
    EXPECT_EQ(Status(command + " >'" + said + "'"), 2);
    EXPECT_NE(Read(said).find("tarvo-run: cannot write " + kept + "\n"), std::string::npos) << Read(said);
    EXPECT_EQ(Read(kept), "old");
    const std::string end("IEND\xae\x42\x60\x82", 8);
    for (const char* program : {"line", "square-unrolled", "back-and-forth", "square-backwards"}) {
        const std::string png = Read(pictures + "/" + program + ".png");
        if (png.empty() && std::string(program) != "line") continue;  // not drawn before the run ended
        EXPECT_EQ(png.substr(1, 3), "PNG") << program;
        EXPECT_EQ(png.substr(png.size() - std::min(png.size(), end.size())), end) << program;
    }
    EXPECT_EQ(Status("ls -A '" + pictures + "' | grep -q tarvo"), 1) << "a temporary file was left";
}
#endif

}  // namespace
}  // namespace tarvo

/*
 * Tests TWaveData, a clip held as one block of bytes. Its stored form is a little-endian 32-bit
 * size followed by that many bytes. The tests cover copying and assignment, loading a whole file,
 * and the format of the shipped sound clips. Each failure throws std::runtime_error and leaves the
 * clip empty, except a refused assignment, which keeps the clip. Payloads are built byte by byte,
 * so streams are compared exactly.
 */
#include "core/field/WaveData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The lowest byte comes first, the order in which the stored size is read and written. A negative
// int32 cast to uint32 gives its two's-complement bytes, which the non-positive-size test feeds
// in.
std::string LittleEndian32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF),
            static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 24 & 0xFF)};
}

// A clip-sized block that starts like a WAVE file; the rest is a pattern that shows shifts.
std::string FakeClip(std::size_t size) {
    // Positions 0 to 3 hold RIFF. From position 4 on, the byte at i is i*7 % 251, so position 4
    // holds 28 and position 36 holds 1 (252 % 251).
    std::string clip = "RIFF";
    for (std::size_t i = clip.size(); i < size; ++i) clip += static_cast<char>(i * 7 % 251);
    return clip;
}

// The clip as WriteData stores it: the size, then the bytes.
std::string Stored(const TWaveData& wave) {
    std::ostringstream out;
    wave.WriteData(out);
    return out.str();
}

// An empty clip compares as an empty string, because its Bytes() is null, as the non-positive-size
// test checks.
std::string Contents(const TWaveData& wave) {
    return wave.IsEmpty() ? std::string()
                          : std::string(reinterpret_cast<const char*>(wave.Bytes()),
                                        static_cast<std::size_t>(wave.Size()));
}

// SetData is given the string's length, so embedded NUL bytes are kept.
void Fill(TWaveData& wave, const std::string& bytes) {
    wave.SetData(static_cast<std::int32_t>(bytes.size()), bytes.data());
}

// 13460 clip bytes plus the 4-byte size make the 13464-byte payload. Reading it and writing it
// back must give the same bytes.
TEST(WaveDataTest, StoredFormReadsBackAsTheClipAndWritesTheSamePayload) {
    const std::string clip = FakeClip(13460);
    const std::string payload = LittleEndian32(13460) + clip;
    ASSERT_EQ(payload.size(), 13464u);

    TWaveData wave;
    std::istringstream in(payload);
    wave.ReadData(in);

    EXPECT_EQ(wave.Size(), 13460);
    EXPECT_EQ(std::memcmp(wave.Bytes(), "RIFF", 4), 0);
    EXPECT_EQ(Contents(wave), clip);
    EXPECT_TRUE(wave.HasDataProperty());
    EXPECT_EQ(Stored(wave), payload);
}

TEST(WaveDataTest, SizeOfZeroOrLessReadsAsEmptyAndConsumesOnlyTheSize) {
    // Every size of zero or below, down to the smallest int32, drops the old clip. Only the four
    // size bytes are read, so "next" is still waiting in the stream.
    for (std::int32_t size : {0, -1, -13460, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(size);
        TWaveData wave;
        Fill(wave, "RIFF old clip");
        std::istringstream in(LittleEndian32(static_cast<std::uint32_t>(size)) + "next");
        wave.ReadData(in);
        EXPECT_TRUE(wave.IsEmpty());
        EXPECT_EQ(wave.Bytes(), nullptr);
        EXPECT_FALSE(wave.HasDataProperty());
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "next");
    }
}

TEST(WaveDataTest, TruncatedStreamIsAReadErrorAndLeavesTheClipEmpty) {
    // The cases end before the announced bytes: no size, two of the four size bytes, 10 announced
    // but 4 given, and 200000 announced but 70000 given. Each must throw "Stream read error" and
    // drop the old clip.
    const std::string cases[] = {
        "",                                  // no size at all
        std::string("\x10\x00", 2),          // half a size
        LittleEndian32(10) + "RIFF",         // fewer bytes than announced
        LittleEndian32(200000) + FakeClip(70000),  // ends beyond the first chunk read
    };
    for (const std::string& payload : cases) {
        SCOPED_TRACE(payload.size());
        TWaveData wave;
        Fill(wave, "RIFF old clip");
        std::istringstream in(payload);
        try {
            wave.ReadData(in);
            ADD_FAILURE() << "a short stream was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
        }
        EXPECT_TRUE(wave.IsEmpty());
    }
}

// An empty clip stores a size of zero, and reading that back empties a clip that held bytes.
TEST(WaveDataTest, EmptyClipHasNoDataPropertyAndStoresSizeZero) {
    TWaveData wave;
    EXPECT_TRUE(wave.IsEmpty());
    EXPECT_FALSE(wave.HasDataProperty());
    EXPECT_EQ(Stored(wave), LittleEndian32(0));

    TWaveData back;
    Fill(back, "RIFF");
    std::istringstream in(Stored(wave));
    back.ReadData(in);
    EXPECT_TRUE(back.IsEmpty());
}

// Changing the source string afterwards leaves the clip as it was. A source four bytes into the
// clip's own block yields abcd. A size of 0 or below empties the clip, even when the data pointer
// is null.
TEST(WaveDataTest, SetDataCopiesAndNonPositiveSizeEmpties) {
    TWaveData wave;
    std::string source = "RIFFabcd";
    Fill(wave, source);
    source[0] = 'X';
    EXPECT_EQ(Contents(wave), "RIFFabcd");

    // A source inside the clip's own block stays valid while it is copied.
    wave.SetData(4, wave.Bytes() + 4);
    EXPECT_EQ(Contents(wave), "abcd");

    wave.SetData(0, "ignored");
    EXPECT_TRUE(wave.IsEmpty());
    Fill(wave, "RIFF");
    wave.SetData(-5, nullptr);
    EXPECT_TRUE(wave.IsEmpty());
}

// Assigning null empties the target. Assigning a clip gives a separate block with the same bytes,
// and it survives clearing the source. Assigning a clip to itself keeps its bytes.
TEST(WaveDataTest, AssignFromNoneEmptiesAndFromAnotherClipCopiesDeeply) {
    TWaveData source;
    TWaveData target;
    Fill(target, "RIFF target");
    target.Assign(nullptr);
    EXPECT_TRUE(target.IsEmpty());

    Fill(source, "RIFF source");
    target.Assign(&source);
    EXPECT_EQ(Contents(target), "RIFF source");
    EXPECT_NE(target.Bytes(), source.Bytes());
    source.Clear();
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(Contents(target), "RIFF source");

    target.Assign(&target);
    EXPECT_EQ(Contents(target), "RIFF source");
}

// A TPersistent of another class, known only by its ClassName, for the refused assignments.
class TStranger : public TPersistent {
public:
    const char* ClassName() const override { return "TStranger"; }
};

// The message names the source's class, then the target's, and the target keeps its bytes after
// the throw.
TEST(WaveDataTest, AssignFromAnotherClassIsAnAssignmentErrorAndKeepsTheClip) {
    TWaveData wave;
    Fill(wave, "RIFF kept");
    TStranger stranger;
    try {
        wave.Assign(&stranger);
        ADD_FAILURE() << "a stranger was assigned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TStranger to a TWaveData");
    }
    EXPECT_EQ(Contents(wave), "RIFF kept");

    // The other way round the base class refuses as well.
    EXPECT_THROW(stranger.Assign(&wave), std::runtime_error);
}

class WaveDataFileTest : public ::testing::Test {
protected:
    // Each test gets its own folder under the system temp directory, named after the test. It is
    // wiped before and after the test, so a failed run leaves nothing for the next one.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / (std::string("tarvo-wave-") + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        // Written in binary so the bytes land as given. The unnamed stream closes at the end of
        // the statement, before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

// A 150000-byte file loads whole, and a zero-length file gives an empty clip.
TEST_F(WaveDataFileTest, LoadsAWholeFileAndAnEmptyFileAsEmpty) {
    TWaveData wave;
    const std::string clip = FakeClip(150000);
    wave.LoadFromFile(Write("clip.wav", clip));
    EXPECT_EQ(Contents(wave), clip);

    wave.LoadFromFile(Write("empty.wav", ""));
    EXPECT_TRUE(wave.IsEmpty());
}

// A missing file throws nothing, but the old clip is still dropped.
TEST_F(WaveDataFileTest, MissingFileLeavesTheClipEmptyWithoutAnError) {
    TWaveData wave;
    Fill(wave, "RIFF old clip");
    EXPECT_NO_THROW(wave.LoadFromFile((folder_ / "nothing.wav").string()));
    EXPECT_TRUE(wave.IsEmpty());
}

// Both a folder and a named pipe must throw a message holding "I/O error" and the path, and must
// drop the old clip.
TEST_F(WaveDataFileTest, FolderOrPipeIsAnInputOutputErrorNamingIt) {
    const std::string pipe = (folder_ / "pipe.wav").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {folder_.string(), pipe}) {
        TWaveData wave;
        Fill(wave, "RIFF old clip");
        try {
            wave.LoadFromFile(path);
            ADD_FAILURE() << path << " was loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("I/O error"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_TRUE(wave.IsEmpty());
    }
}

// The fields of a canonical 44-byte WAVE header, read from the clip's bytes.
struct WaveHeader {
    const std::uint8_t* p;
    // The top byte is widened to uint32 before its 24-bit shift, because shifting a promoted int
    // that far could overflow when the byte is 128 or more.
    std::uint32_t U32(int at) const {
        return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<std::uint32_t>(p[at + 3]) << 24;
    }
    std::uint16_t U16(int at) const { return static_cast<std::uint16_t>(p[at] | p[at + 1] << 8); }
    std::string Tag(int at) const { return std::string(reinterpret_cast<const char*>(p + at), 4); }
};

class ShippedClipTest : public ::testing::TestWithParam<int> {};

// Each file must hold exactly one stored clip with a canonical header. The RIFF size is the clip
// size minus 8, and a 16-byte fmt chunk gives PCM, one channel, 22050 samples and 44100 bytes a
// second, 2-byte blocks of 16 bits. The data chunk holds the clip size minus 44 bytes, under four
// seconds of sound.
TEST_P(ShippedClipTest, IsAShortMonoPcmWaveOfTheProgramsFormat) {
    const std::string path =
        std::string(TARVO_SOURCE_DIR "/resources/sounds/Wave") + std::to_string(GetParam()) + ".dat";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    TWaveData wave;
    wave.ReadData(in);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "bytes after the clip";

    ASSERT_GT(wave.Size(), 44);
    const auto size = static_cast<std::uint32_t>(wave.Size());
    const WaveHeader h{wave.Bytes()};
    EXPECT_EQ(h.Tag(0), "RIFF");
    EXPECT_EQ(h.U32(4), size - 8);
    EXPECT_EQ(h.Tag(8), "WAVE");
    EXPECT_EQ(h.Tag(12), "fmt ");
    EXPECT_EQ(h.U32(16), 16u);
    EXPECT_EQ(h.U16(20), 1) << "PCM";
    EXPECT_EQ(h.U16(22), 1) << "channels";
    EXPECT_EQ(h.U32(24), 22050u);
    EXPECT_EQ(h.U32(28), 44100u);
    EXPECT_EQ(h.U16(32), 2) << "block align";
    EXPECT_EQ(h.U16(34), 16) << "bits per sample";
    EXPECT_EQ(h.Tag(36), "data");
    EXPECT_EQ(h.U32(40), size - 44);
    EXPECT_LT((size - 44) / 44100.0, 4.0) << "seconds";
}

// Range(1, 8) stops before 8, so Wave1 to Wave7 are checked, each test named after its file.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedClipTest, ::testing::Range(1, 8),
                         [](const auto& clip) { return "Wave" + std::to_string(clip.param); });

}  // namespace
}  // namespace tarvo

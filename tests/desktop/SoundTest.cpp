// The clips as the program holds and plays them: the WAVE images inside them, the clip
// component, and the real audio output on whatever device this machine has.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "desktop/field/SoundOutput.h"
#include "desktop/field/Wave.h"
#include "core/field/WaveImage.h"

namespace tarvo {
namespace {

// Writes the low 16 bits of v little-endian, low byte first, as RIFF stores its numbers; 0x1234
// gives the bytes 0x34 then 0x12.
std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
// Two U16 halves, low half first, so the four bytes come out little-endian.
std::string U32(unsigned v) { return U16(v & 0xFFFF) + U16(v >> 16); }
// Lets a chunk header claim a size other than its body's, for images whose size field overstates.
// No pad byte is added here.
std::string Chunk(const std::string& id, const std::string& body, unsigned claimed) {
    return id + U32(claimed) + body;
}
// Writes the body's true size and pads an odd body with one zero byte, so the next chunk starts at
// an even offset. "abc" takes 8 header bytes, 3 body bytes and 1 pad byte, 12 in all.
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<unsigned>(body.size())) + (body.size() % 2 ? std::string(1, '\0') : "");
}
// The 16-byte body of a fmt chunk: tag, channels, rate, byte rate, block align and bits. Block
// align is the bytes of one frame: one channel at 16 bits gives 2, and a byte rate of 44100 at
// 22050 Hz.
std::string Fmt(unsigned tag, unsigned channels, unsigned rate, unsigned bits) {
    const unsigned align = channels * bits / 8;
    return U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
}
// The size field counts everything after the 8-byte RIFF header: the four bytes of "WAVE" plus the
// chunks.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<unsigned>(chunks.size() + 4)) + "WAVE" + chunks; }

// Mono 16-bit PCM at 22050 Hz, 24 bytes with its header. So in Riff(kFmt + data) the samples start
// at 12 + 24 + 8 = 44.
const std::string kFmt = Chunk("fmt ", Fmt(1, 1, 22050, 16));
// 100 bytes are an even count, whole 2-byte frames, so the parser keeps all of them.
const std::string kSamples(100, '\x11');

void Fill(TWaveData& clip, const std::string& bytes) { clip.SetData(static_cast<std::int32_t>(bytes.size()), bytes.data()); }

// The samples pointer of the result points into the string passed here, so that string must
// outlive the result.
std::optional<WaveImage> Parse(const std::string& image) {
    return ParseWaveImage(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
}

TEST(WaveImageTest, FindsFormatAndSamplesOrRefusesWhatCannotBePlayed) {
    // An extensible header: size 40, the PCM subformat's GUID begins with the tag.
    const std::string extensible =
        Fmt(0xFFFE, 2, 44100, 16) + U16(22) + U16(16) + U32(3) + U16(1) + std::string(14, '\x01');
    // samplesAt is the offset of the first sample byte from the image's start. For the padded LIST
    // case it is 12 + 24 + (8 + 3 + 1) + 8 = 56. For the extensible one, whose fmt body is 40
    // bytes, it is 12 + 8 + 40 + 8 = 68.
    struct Case {
        const char* what;
        std::string image;
        bool playable;
        WaveFormat format;
        std::size_t sampleBytes;
        std::size_t samplesAt;
    } cases[] = {
        {"canonical", Riff(kFmt + Chunk("data", kSamples)), true, {WaveFormat::Pcm, 1, 22050, 16}, 100, 44},
        {"odd chunk before the data is padded",
         Riff(kFmt + Chunk("LIST", "abc") + Chunk("data", kSamples)), true, {WaveFormat::Pcm, 1, 22050, 16}, 100, 56},
        {"data before fmt", Riff(Chunk("data", kSamples) + kFmt), true, {WaveFormat::Pcm, 1, 22050, 16}, 100, 20},
        {"data claims more than is there", Riff(kFmt + Chunk("data", kSamples, 5000)), true,
         {WaveFormat::Pcm, 1, 22050, 16}, 100, 44},
        {"half a frame at the end is left out", Riff(kFmt + Chunk("data", std::string(7, 'x'))), true,
         {WaveFormat::Pcm, 1, 22050, 16}, 6, 44},
        {"8-bit stereo", Riff(Chunk("fmt ", Fmt(1, 2, 8000, 8)) + Chunk("data", kSamples)), true,
         {WaveFormat::Pcm, 2, 8000, 8}, 100, 44},
        {"float", Riff(Chunk("fmt ", Fmt(3, 1, 48000, 32)) + Chunk("data", kSamples)), true,
         {WaveFormat::Float, 1, 48000, 32}, 100, 44},
        {"extensible PCM", Riff(Chunk("fmt ", extensible) + Chunk("data", kSamples)), true,
         {WaveFormat::Pcm, 2, 44100, 16}, 100, 68},
        {"not RIFF", "RIFX" + Riff(kFmt + Chunk("data", kSamples)).substr(4), false, {}, 0, 0},
        {"not WAVE", "RIFF" + U32(4) + "AVI " + kFmt + Chunk("data", kSamples), false, {}, 0, 0},
        {"header only", Riff(""), false, {}, 0, 0},
        {"chunk header cut off", Riff(kFmt + "dat"), false, {}, 0, 0},
        {"no fmt", Riff(Chunk("data", kSamples)), false, {}, 0, 0},
        {"no data", Riff(kFmt), false, {}, 0, 0},
        {"empty data", Riff(kFmt + Chunk("data", "")), false, {}, 0, 0},
        {"fmt too short", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16).substr(0, 14)) + Chunk("data", kSamples)), false, {}, 0, 0},
        {"ADPCM", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 4)) + Chunk("data", kSamples)), false, {}, 0, 0},
        {"24-bit", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 24)) + Chunk("data", kSamples)), false, {}, 0, 0},
        {"no channels", Riff(Chunk("fmt ", Fmt(1, 0, 22050, 16)) + Chunk("data", kSamples)), false, {}, 0, 0},
        {"no sample rate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Chunk("data", kSamples)), false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto image = Parse(c.image);
        // ASSERT, so a case parsed the wrong way stops the loop before its fields are read.
        ASSERT_EQ(image.has_value(), c.playable) << c.what;
        if (!image) continue;
        EXPECT_EQ(image->format.encoding, c.format.encoding) << c.what;
        EXPECT_EQ(image->format.channels, c.format.channels) << c.what;
        EXPECT_EQ(image->format.sampleRate, c.format.sampleRate) << c.what;
        EXPECT_EQ(image->format.bitsPerSample, c.format.bitsPerSample) << c.what;
        EXPECT_EQ(image->sampleBytes, c.sampleBytes) << c.what;
        // The pointer difference shows the samples are found inside the given buffer, at the
        // expected offset.
        EXPECT_EQ(image->samples - reinterpret_cast<const std::uint8_t*>(c.image.data()),
                  static_cast<std::ptrdiff_t>(c.samplesAt)) << c.what;
    }
    // A null buffer of length zero is refused, not read.
    EXPECT_FALSE(ParseWaveImage(nullptr, 0));
}

// The seven clips built into the program read back through the stored form and are playable
// in the form the player is made for in advance.
TEST(WaveImageTest, EveryBuiltInClipIsAPlayableClipOfTheProgramsFormat) {
    // The byte size of each stored clip, Wave1 to Wave7 in turn.
    const std::int32_t sizes[] = {13460, 48636, 17860, 14888, 35308, 140332, 174380};
    for (int n = 1; n <= 7; ++n) {
        TWaveData clip;
        ASSERT_TRUE(ReadStoredClip(clip, QStringLiteral(":/sounds/Wave%1.dat").arg(n))) << n;
        EXPECT_EQ(clip.Size(), sizes[n - 1]) << n;
        const auto image = ParseWaveImage(clip.Bytes(), static_cast<std::size_t>(clip.Size()));
        ASSERT_TRUE(image) << n;
        EXPECT_EQ(image->format.channels, 1);
        EXPECT_EQ(image->format.sampleRate, 22050);
        EXPECT_EQ(image->format.bitsPerSample, 16);
        // The samples are everything after a 44-byte header, so each built-in clip holds just the
        // fmt and data chunks.
        EXPECT_EQ(image->sampleBytes, static_cast<std::size_t>(clip.Size() - 44)) << n;
    }
}

TEST(ReadStoredClipTest, MissingOrShortStoredClipReadsAsEmpty) {
    TWaveData clip;
    // The clip is filled first, so that IsEmpty afterwards shows a failed read clears the clip
    // rather than leaving it alone.
    Fill(clip, "RIFF old");
    EXPECT_FALSE(ReadStoredClip(clip, QStringLiteral(":/sounds/Wave8.dat")));
    EXPECT_TRUE(clip.IsEmpty());

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Only eight bytes, too short for a stored clip. This read must fail and clear the clip just
    // as a missing resource does.
    file.write((U32(100) + "RIFF").c_str(), 8);
    file.close();
    Fill(clip, "RIFF old");
    EXPECT_FALSE(ReadStoredClip(clip, file.fileName()));
    EXPECT_TRUE(clip.IsEmpty());
}

// Keeps every clip it is asked to play, in order.
class RecordingOutput : public SoundOutput {
public:
    // Copies the bytes at the moment of Play, so later changes to the clip do not alter what was
    // recorded.
    void Play(const TWaveData& clip) override { played.emplace_back(clip.Bytes(), clip.Bytes() + clip.Size()); }
    std::vector<std::vector<std::uint8_t>> played;
};

TEST(WaveTest, PlayCallsTheHookWithItselfThenHandsTheClipToItsOutput) {
    RecordingOutput output;
    TWave wave(nullptr, &output);
    std::vector<std::string> events;
    wave.OnPlay = [&](TWave* sender) {
        EXPECT_EQ(sender, &wave);
        events.push_back("hook, " + std::to_string(output.played.size()) + " played");
    };

    wave.Play();  // empty: the hook runs, nothing is heard
    Fill(wave.WaveData(), "RIFF clip");
    wave.Play();
    // Both hook calls see 0 played: the hook runs before the output is handed the clip. The empty
    // clip of the first Play never reaches the output.
    EXPECT_EQ(events, (std::vector<std::string>{"hook, 0 played", "hook, 0 played"}));
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(std::string(output.played[0].begin(), output.played[0].end()), "RIFF clip");

    wave.OnPlay = nullptr;
    // With neither hook nor output, Play must do nothing and must not fail.
    wave.SetOutput(nullptr);
    wave.Play();  // no hook, no output: silent
    EXPECT_EQ(output.played.size(), 1u);
}

TEST(WaveTest, SettingTheClipCopiesTheBytesIntoTheSameObject) {
    TWave wave;
    const TWaveData* own = &wave.WaveData();
    TWaveData source;
    Fill(source, "RIFF source");
    // SetWaveData copies the bytes. Clearing the source afterwards leaves the wave's clip intact,
    // and WaveData keeps its address.
    wave.SetWaveData(source);
    source.Clear();
    EXPECT_EQ(&wave.WaveData(), own);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(own->Bytes()), static_cast<std::size_t>(own->Size())),
              "RIFF source");
}

// The real output. On a machine without a sound device every clip stays silent, the call
// returns and the window's event loop goes on; with a device the clip sounds, and a new clip
// cuts off one still playing.
TEST(QtSoundOutputTest, PlaysOnTheDeviceThereIsOrStaysSilentWithoutOne) {
    QtSoundOutput output;
    TWaveData longClip, shortClip, broken, empty;
    ASSERT_TRUE(ReadStoredClip(longClip, QStringLiteral(":/sounds/Wave7.dat")));
    ASSERT_TRUE(ReadStoredClip(shortClip, QStringLiteral(":/sounds/Wave1.dat")));
    Fill(broken, "RIFF but nothing more");

    bool loopRan = false;
    // A zero-delay timer fires only once the event loop runs. qWaitFor spins the loop, so loopRan
    // shows Play returned without holding up the loop.
    QTimer::singleShot(0, [&] { loopRan = true; });
    output.Play(longClip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loopRan; }, 1000));

    // Without a device, every clip is accepted silently, even the broken and the empty ones, and
    // nothing is ever sounding.
    if (!output.HasDevice()) {
        for (const TWaveData* clip : {&longClip, &shortClip, &broken, &empty}) output.Play(*clip);
        QTest::qWait(50);
        EXPECT_FALSE(output.Sounding());
        return;
    }
    EXPECT_TRUE(output.Sounding());
    // Wave7 lasts almost four seconds, Wave1 a third of one: well after Wave1's end nothing sounds.
    output.Play(shortClip);
    EXPECT_TRUE(output.Sounding());
    // Waiting up to 1.5 s for silence shows the short clip replaced the long one instead of
    // queueing after it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.Sounding(); }, 1500));
    output.Play(longClip);
    output.Play(broken);  // cuts off what plays, and is not heard itself
    // A clip that does not parse still stops the one playing.
    EXPECT_FALSE(output.Sounding());
}

}  // namespace
}  // namespace tarvo

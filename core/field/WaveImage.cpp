#include "core/field/WaveImage.h"

#include <algorithm>
#include <cstring>

namespace tarvo {

namespace {

constexpr std::size_t RiffHeaderBytes = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t ChunkHeaderBytes = 8;  // id, size
constexpr std::size_t PlainFmtBytes = 16;
constexpr std::size_t ExtensibleFmtBytes = 40;
constexpr std::size_t SubFormatAt = 24;      // inside an extensible "fmt " chunk

constexpr std::uint16_t TagPcm = 1;
constexpr std::uint16_t TagFloat = 3;
constexpr std::uint16_t TagExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool Is(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Playable {
    std::uint16_t tag;
    int bits;
    WaveFormat::Encoding encoding;
};

// The sample forms the sound output can hand on unchanged.
constexpr Playable kPlayable[] = {
    {TagPcm, 8, WaveFormat::Pcm},
    {TagPcm, 16, WaveFormat::Pcm},
    {TagPcm, 32, WaveFormat::Pcm},
    {TagFloat, 32, WaveFormat::Float},
};

std::optional<WaveFormat> ReadFormat(const std::uint8_t* fmt, std::size_t size) {
    if (size < PlainFmtBytes) return std::nullopt;
    std::uint16_t tag = U16(fmt);
    // An extensible header names the real sample form in the first two bytes of its GUID.
    if (tag == TagExtensible) {
        if (size < ExtensibleFmtBytes) return std::nullopt;
        tag = U16(fmt + SubFormatAt);
    }
    WaveFormat format;
    format.channels = U16(fmt + 2);
    format.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(fmt + 4), 1u << 30));
    format.bitsPerSample = U16(fmt + 14);
    if (format.channels == 0 || format.sampleRate == 0) return std::nullopt;
    for (const Playable& p : kPlayable)
        if (p.tag == tag && p.bits == format.bitsPerSample) {
            format.encoding = p.encoding;
            return format;
        }
    return std::nullopt;
}

}  // namespace

std::optional<WaveImage> ParseWaveImage(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < RiffHeaderBytes || !Is(bytes, "RIFF") || !Is(bytes + 8, "WAVE")) return std::nullopt;
    std::optional<WaveFormat> format;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    // The RIFF size field is not trusted: the image's own size bounds the walk.
    for (std::size_t at = RiffHeaderBytes; size - at >= ChunkHeaderBytes;) {
        const std::uint8_t* chunk = bytes + at;
        const std::size_t body = at + ChunkHeaderBytes;
        const std::size_t length = std::min<std::size_t>(U32(chunk + 4), size - body);
        if (Is(chunk, "fmt ")) format = ReadFormat(bytes + body, length);
        if (Is(chunk, "data") && !samples) {
            samples = bytes + body;
            sampleBytes = length;
        }
        // Chunks start on even offsets: an odd-sized body is followed by a pad byte.
        const std::size_t next = body + length + (length & 1);
        if (next >= size) break;
        at = next;
    }
    if (!format || !samples) return std::nullopt;
    const std::size_t frame = static_cast<std::size_t>(format->FrameBytes());
    const std::size_t whole = sampleBytes - sampleBytes % frame;
    if (whole == 0) return std::nullopt;
    return WaveImage{*format, samples, whole};
}

}  // namespace tarvo

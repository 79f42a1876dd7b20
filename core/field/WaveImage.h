#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarvo {

// How the samples of a WAVE file are laid out, as its "fmt " chunk says.
struct WaveFormat {
    enum Encoding { Pcm, Float };
    Encoding encoding = Pcm;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;

    int FrameBytes() const { return channels * bitsPerSample / 8; }
};

// The playable part of a RIFF WAVE file image: its format and where its samples lie. The
// samples point into the image they were found in.
struct WaveImage {
    WaveFormat format;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;  // whole frames only
};

// Finds the format and the samples in a WAVE file held in memory. Gives nothing when the
// bytes are no WAVE file, or hold samples in a form the program cannot play (8-, 16- or
// 32-bit integers and 32-bit floats can be played), or hold no whole frame. Chunks other than
// "fmt " and "data" are skipped; a "data" chunk that claims more bytes than the image holds
// is cut to what is there, as players do with a file whose end was lost.
std::optional<WaveImage> ParseWaveImage(const std::uint8_t* bytes, std::size_t size);

}  // namespace tarvo

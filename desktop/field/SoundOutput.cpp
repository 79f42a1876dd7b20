#include "desktop/field/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "core/field/WaveImage.h"

namespace tarvo {

namespace {

// The form of the seven crash clips: the player is made for it in advance.
const WaveFormat kClipFormat{WaveFormat::Pcm, 1, 22050, 16};

QAudioFormat::SampleFormat SampleFormat(const WaveFormat& wave) {
    if (wave.encoding == WaveFormat::Float) return QAudioFormat::Float;
    switch (wave.bitsPerSample) {
        case 8: return QAudioFormat::UInt8;
        case 16: return QAudioFormat::Int16;
        default: return QAudioFormat::Int32;
    }
}

QAudioFormat ToQt(const WaveFormat& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(SampleFormat(wave));
    return format;
}

}  // namespace

struct QtSoundOutput::Player {
    QAudioDevice device;
    QAudioFormat format;
    QBuffer samples;                   // declared before the sink, which reads from it
    std::unique_ptr<QAudioSink> sink;  // made anew only when a clip brings another format

    void Stop() {
        if (sink) sink->stop();
        samples.close();
    }

    void Prepare(const QAudioFormat& wanted) {
        if (sink && format == wanted) return;
        sink.reset();
        format = wanted;
        sink = std::make_unique<QAudioSink>(device, format);
    }
};

QtSoundOutput::QtSoundOutput() : player_(std::make_unique<Player>()) {
    player_->device = QMediaDevices::defaultAudioOutput();
    if (HasDevice()) player_->Prepare(ToQt(kClipFormat));
}

QtSoundOutput::~QtSoundOutput() { player_->Stop(); }

bool QtSoundOutput::HasDevice() const { return !player_->device.isNull(); }

bool QtSoundOutput::Sounding() const {
    return player_->sink && player_->sink->state() == QAudio::ActiveState;
}

void QtSoundOutput::Play(const TWaveData& clip) {
    if (clip.IsEmpty() || !HasDevice()) return;
    Player& p = *player_;
    p.Stop();
    const auto image = ParseWaveImage(clip.Bytes(), static_cast<std::size_t>(clip.Size()));
    if (!image) return;
    const QAudioFormat format = ToQt(image->format);
    if (!p.device.isFormatSupported(format)) return;
    p.Prepare(format);
    // Pulled from memory until the last sample: the sink is left idle at the end rather than
    // stopped, since stopping it then could drop what the device has not yet played.
    p.samples.setData(reinterpret_cast<const char*>(image->samples), static_cast<qsizetype>(image->sampleBytes));
    p.samples.open(QIODevice::ReadOnly);
    p.sink->start(&p.samples);
}

}  // namespace tarvo

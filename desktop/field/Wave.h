#pragma once
#include <functional>

#include <QObject>
#include <QString>

#include "core/field/WaveData.h"

namespace tarvo {

class SoundOutput;

// A sound clip as a part of a window: it owns its bytes, lives as long as its owner and is
// heard through the output it is given. Without an output it stays silent.
class TWave : public QObject {
    Q_OBJECT

public:
    explicit TWave(QObject* owner = nullptr, SoundOutput* output = nullptr);

    TWaveData& WaveData() { return data_; }
    const TWaveData& WaveData() const { return data_; }
    // Takes a copy of the source's bytes; the clip object itself stays the same.
    void SetWaveData(const TWaveData& source) { data_.Assign(&source); }

    void SetOutput(SoundOutput* output) { output_ = output; }
    SoundOutput* Output() const { return output_; }

    // Called with this clip before each playback, when set.
    std::function<void(TWave* sender)> OnPlay;

    // The hook, then the clip; an empty clip is not handed to the output.
    void Play();

private:
    TWaveData data_;
    SoundOutput* output_;
};

// Reads a clip in its stored form (size, then the WAVE file) from a file or a built-in
// resource (":/sounds/Wave1.dat"). False, with the clip left empty, when there is no such
// file or it ends before the size it gives.
bool ReadStoredClip(TWaveData& clip, const QString& path);

// Makes the built-in clips (":/sounds/...") available; safe to call often.
void InitSoundResources();

}  // namespace tarvo

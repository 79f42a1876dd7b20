#pragma once
#include <memory>

#include "core/field/WaveData.h"

namespace tarvo {

// Where the clips are heard. The program has one; tests put a recording stand-in in its place.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the clip and returns at once; a clip still playing is cut off. The clip's bytes
    // are copied, so the caller may change them while it plays. Failures are silent.
    virtual void Play(const TWaveData& clip) = 0;
};

// The machine's default audio output through Qt Multimedia. The device and the player are
// set up once, when this object is made, so the first crash does not wait for them. The
// samples are fed from memory in full: a short clip is heard to its end. Without an audio
// device, or with bytes that are no playable WAVE file, nothing is heard and nothing is said.
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void Play(const TWaveData& clip) override;

    // Whether there is a device to play on at all.
    bool HasDevice() const;
    // True while a clip is being handed to the device; false once its last sample has gone,
    // after it was cut off, or when nothing could be played.
    bool Sounding() const;

private:
    struct Player;
    std::unique_ptr<Player> player_;
};

}  // namespace tarvo

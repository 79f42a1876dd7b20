/*
 * Plays a window's clip through its output after its hook, and loads stored clips from files or
 * the built-in sound resources.
 */
#include "desktop/field/Wave.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include <QFile>

#include "desktop/field/SoundOutput.h"

// Outside the namespace: the resource's initialiser is a global function.
static void InitTarvoSounds() { Q_INIT_RESOURCE(sounds); }

namespace tarvo {

TWave::TWave(QObject* owner, SoundOutput* output) : QObject(owner), output_(output) {}

void TWave::Play() {
    if (OnPlay) OnPlay(this);
    if (output_ && !data_.IsEmpty()) output_->Play(data_);
}

bool ReadStoredClip(TWaveData& clip, const QString& path) {
    InitSoundResources();
    // Cleared before opening, so a missing file leaves the clip empty.
    clip.Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    std::istringstream in(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    try {
        clip.ReadData(in);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

void InitSoundResources() {
    // A function-local static is initialised only once, so the resource is registered on the first
    // call alone.
    static const bool done = (InitTarvoSounds(), true);
    (void)done;
}

}  // namespace tarvo

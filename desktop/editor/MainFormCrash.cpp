// The main window's part in a crash: the seven clips it owns, the audio output they are
// heard through, and the crash scene on the session's field, the same for a run and for the
// quick buttons in manual mode.
#include "desktop/editor/MainForm.h"

namespace tarvo {

void TMainForm::CreateCrashScene() {
    sound_ = std::make_unique<QtSoundOutput>();
    TWave** clips[CrashClipCount] = {&Wave1, &Wave2, &Wave3, &Wave4, &Wave5, &Wave6, &Wave7};
    DesktopCrashScene::Clips scene{};
    for (int n = 1; n <= CrashClipCount; ++n) {
        TWave* wave = new TWave(this, sound_.get());
        wave->setObjectName(QStringLiteral("Wave%1").arg(n));
        // A clip that cannot be read stays empty, and so silent; the crash goes on without it.
        ReadStoredClip(wave->WaveData(), QStringLiteral(":/sounds/Wave%1.dat").arg(n));
        *clips[n - 1] = scene[static_cast<std::size_t>(n - 1)] = wave;
    }
    crashScene_ = std::make_unique<DesktopCrashScene>(session_.field, scene, this);
}

void TMainForm::UseSoundOutput(SoundOutput* output) {
    for (TWave* wave : {Wave1, Wave2, Wave3, Wave4, Wave5, Wave6, Wave7}) wave->SetOutput(output ? output : sound_.get());
}

}  // namespace tarvo

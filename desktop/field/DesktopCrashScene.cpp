#include "desktop/field/DesktopCrashScene.h"

#include <chrono>
#include <cstdint>
#include <string>

#include <QString>
#include <QWidget>

#include "core/language/Session.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/field/SoundOutput.h"
#include "desktop/field/Wave.h"

namespace tarvo {

void CrashDice::Reseed() {
    // Both halves of the nanosecond count: its low bits alone would repeat every few seconds.
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    engine_.seed(seed);
}

int CrashDice::Picture() { return std::uniform_int_distribution<int>(0, CrashPictureCount - 1)(engine_); }

int CrashDice::Clip() { return std::uniform_int_distribution<int>(0, CrashClipCount - 1)(engine_); }

DesktopCrashScene::DesktopCrashScene(Field& field, QWidget& window)
    : field_(field), window_(window), audio_(std::make_unique<QtSoundOutput>()) {
    for (int n = 1; n <= CrashClipCount; ++n) {
        auto* clip = new TWave(&window, audio_.get());
        clip->setObjectName(QStringLiteral("Wave%1").arg(n));
        // A clip that cannot be read stays empty, and so silent; the crash goes on without it.
        ReadStoredClip(clip->WaveData(), QStringLiteral(":/sounds/Wave%1.dat").arg(n));
        clips_[static_cast<std::size_t>(n - 1)] = clip;
    }
    field_.AttachCrashScene(this);
}

DesktopCrashScene::~DesktopCrashScene() { field_.AttachCrashScene(nullptr); }

void DesktopCrashScene::UseSoundOutput(SoundOutput* output) {
    for (TWave* clip : clips_) clip->SetOutput(output ? output : audio_.get());
}

// The sprite is not moved: the collapsed picture lies where the walker stands. What a fast run
// left waiting for its next frame is shown before the box; the box's own event loop keeps the
// picture shown while it is open.
void DesktopCrashScene::ShowCrash() {
    dice_.Reseed();
    const std::string picture = "TRUP" + std::to_string(dice_.Picture());
    if (FieldView* view = field_.View()) view->ShowSpritePicture(picture);
    clips_[static_cast<std::size_t>(dice_.Clip())]->Play();
    if (beforeMessage_) beforeMessage_();
    ShowMessage(&window_, FromBytes(CrashMessage), why_);
}

}  // namespace tarvo

#include "desktop/field/DesktopCrashScene.h"

#include <chrono>
#include <cstdint>
#include <string>

#include <QString>

#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/field/Wave.h"
#include "core/language/Session.h"

namespace tarvo {

void CrashDice::Reseed() {
    // Both halves of the nanosecond count: its low bits alone would repeat every few seconds.
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    engine_.seed(seed);
}

int CrashDice::Picture() { return std::uniform_int_distribution<int>(0, CrashPictureCount - 1)(engine_); }

int CrashDice::Clip() { return std::uniform_int_distribution<int>(0, CrashClipCount - 1)(engine_); }

DesktopCrashScene::DesktopCrashScene(Field& field, const Clips& clips, QWidget* boxParent)
    : field_(field), clips_(clips), boxParent_(boxParent) {
    field_.AttachCrashScene(this);
}

DesktopCrashScene::~DesktopCrashScene() { field_.AttachCrashScene(nullptr); }

// The sprite is not moved: the collapsed picture lies where the walker stands. It is not
// repainted here either; the box's own event loop paints it, and keeps it shown while open.
void DesktopCrashScene::ShowCrash() {
    dice_.Reseed();
    const std::string picture = "TRUP" + std::to_string(dice_.Picture());
    if (FieldView* view = field_.View()) view->ShowSpritePicture(picture);
    clips_[static_cast<std::size_t>(dice_.Clip())]->Play();
    ShowMessage(boxParent_, FromBytes(CrashMessage));
}

}  // namespace tarvo

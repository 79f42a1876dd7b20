#pragma once
#include <array>
#include <functional>
#include <memory>
#include <random>

#include <QString>

#include "core/field/Field.h"

class QWidget;

namespace tarvo {

class QtSoundOutput;
class SoundOutput;
class TWave;

constexpr int CrashPictureCount = 2;  // "TRUP0", "TRUP1"
constexpr int CrashClipCount = 7;     // Wave1 .. Wave7

// The two draws of a crash: which collapsed picture, which clip. Reseeded from the clock at
// every crash, finely enough that two crashes in a row draw independently.
class CrashDice {
public:
    void Reseed();
    int Picture();  // 0 .. CrashPictureCount - 1
    int Clip();     // 0 .. CrashClipCount - 1

private:
    std::mt19937 engine_;
};

// The crash as the desktop shows it: the collapsed Tarvo, one of the seven clips and the
// modal "Whoooooooooops!!!" box, in that order. The field sets the run's flags and gives the
// walker its picture back once the box is closed. The scene attaches itself to the field
// for its lifetime.
class DesktopCrashScene : public CrashScene {
public:
    // Reads the seven clips from the program's resources, as parts of the window named
    // "Wave1" .. "Wave7", and readies the machine's audio output for them. The box belongs to
    // the window, which outlives the scene.
    DesktopCrashScene(Field& field, QWidget& window);
    ~DesktopCrashScene() override;
    DesktopCrashScene(const DesktopCrashScene&) = delete;
    DesktopCrashScene& operator=(const DesktopCrashScene&) = delete;

    // Where the clips are heard: this output, or (null) the machine's audio output.
    void UseSoundOutput(SoundOutput* output);
    // Called before the message, so that the field shows the collapsed actor where it stands.
    void BeforeMessage(std::function<void()> show) { beforeMessage_ = std::move(show); }
    // Why the move crashed, which a screen reader says with the box.
    void SayWhy(const QString& why) { why_ = why; }

    void ShowCrash() override;

private:
    Field& field_;
    QWidget& window_;
    std::unique_ptr<QtSoundOutput> audio_;
    std::array<TWave*, CrashClipCount> clips_{};
    CrashDice dice_;
    std::function<void()> beforeMessage_;
    QString why_;
};

}  // namespace tarvo

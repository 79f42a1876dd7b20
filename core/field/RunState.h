#pragma once
#include <cstdint>

namespace tarvo {

// The flags a run is steered by. One record per session, shared by run control, the
// interpreter, the crash scene and the quick buttons.
struct RunState {
    bool StopRequested = false;
    bool Aborted = false;
    bool SkipMoves = false;
    std::uint16_t NestingDepth = 0;
    std::uint8_t Speed = 8;  // 0..20; the pause after a command is 300 - 15 * Speed ms
    bool ManualMode = false;
    // A paused run halts before each command it is about to carry out, until the pupil
    // continues (Paused cleared), lets one command through (StepGranted, taken by that
    // command) or stops. A paused run is a run with an endless pause: nothing else changes.
    bool Paused = false;
    bool StepGranted = false;

    int PauseMs() const { return 300 - 15 * Speed; }
    // Whether a run halted before a command must go on waiting.
    bool HeldByPause() const { return Paused && !StepGranted && !StopRequested; }
};

}  // namespace tarvo

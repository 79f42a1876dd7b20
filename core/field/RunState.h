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

    int PauseMs() const { return 300 - 15 * Speed; }
};

}  // namespace tarvo

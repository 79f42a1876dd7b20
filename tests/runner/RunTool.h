#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "runner/Runner.h"

namespace tarvo {

// One call of the runner, in-process, with what it printed and its exit status.
struct Invocation {
    int status;
    std::string out, err;
};

inline Invocation RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunnerMain(args, TARVO_BIN_DIR "/", out, err);
    return {status, out.str(), err.str()};
}

}  // namespace tarvo

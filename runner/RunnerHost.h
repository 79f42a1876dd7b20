#pragma once
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/language/Interpreter.h"
#include "core/language/RunControl.h"
#include "core/localisation/CodePage.h"
#include "runner/Options.h"
#include "runner/Report.h"

namespace tarvo {

// The program's lines as the core's fixed-lines host gives them; it counts pauses instead of
// sleeping them, plays the part of the Stop button when asked to, and traces each command.
class RunnerHost : public FixedLinesHost {
public:
    RunnerHost(Session& session, const std::vector<std::string>& lines, const RunnerOptions& o);

    void Yield(int) override;
    void Idle() override { CheckTime(); }
    void CommandCarriedOut(const CarriedCommand& c) override;

    // Writes each carried-out command to out as it happens, labelled with file when not null.
    void TraceTo(std::ostream& out, const std::string* file, const CodePage& codePage);

    unsigned long Pauses() const { return limit_.Pauses(); }
    // Which limit pressed Stop, if one did.
    StoppedBy Limit() const { return stoppedBy_; }
    // The commands carried out, each an entry of the trace.
    std::uint64_t Commands() const { return commands_; }

private:
    void CheckTime();

    Session& session_;
    PauseLimit limit_;
    bool json_;
    std::ostream* trace_ = nullptr;
    const std::string* traceFile_ = nullptr;
    const CodePage* codePage_ = &Latin1();
    std::uint64_t commands_ = 0;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    unsigned clockTicks_ = 0;
    StoppedBy stoppedBy_ = StoppedBy::Nothing;
};

}  // namespace tarvo

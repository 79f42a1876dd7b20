#include "runner/RunnerHost.h"

#include "runner/Report.h"

namespace tarvo {

RunnerHost::RunnerHost(Session& session, const std::vector<std::string>& lines, const RunnerOptions& o)
    : FixedLinesHost(lines), session_(session), limit_(o.maxPauses), json_(o.json) {
    if (o.timeoutSeconds > 0)
        deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(o.timeoutSeconds));
}

void RunnerHost::Yield(int) {
    if (limit_.Count(session_) && stoppedBy_ == StoppedBy::Nothing) stoppedBy_ = StoppedBy::CommandLimit;
    CheckTime();
}

void RunnerHost::CommandCarriedOut(const CarriedCommand& c) {
    ++commands_;
    if (!trace_) return;
    WriteTraceEntry(*trace_, {c.editorLine + 1, CommandName(c.slot), c.text, c.skipped, session_.field.GetWalker(), *codePage_},
                    json_, traceFile_);
}

void RunnerHost::TraceTo(std::ostream& out, const std::string* file, const CodePage& codePage) {
    trace_ = &out;
    traceFile_ = file;
    codePage_ = &codePage;
}

// Reading the clock after every command would double the time of a long run: every 64th
// command or empty pass is a fraction of a millisecond late at worst.
void RunnerHost::CheckTime() {
    if (!deadline_ || (++clockTicks_ & 63u) != 0) return;
    if (std::chrono::steady_clock::now() < *deadline_) return;
    Stop(session_);
    if (stoppedBy_ == StoppedBy::Nothing) stoppedBy_ = StoppedBy::TimeLimit;
}

}  // namespace tarvo

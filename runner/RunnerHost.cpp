#include "runner/RunnerHost.h"

#include "runner/Report.h"

namespace tarvo {

RunnerHost::RunnerHost(Session& session, const std::vector<std::string>& lines, const RunnerOptions& o)
    : FixedLinesHost(lines), session_(session), maxPauses_(o.maxPauses), json_(o.json) {
    if (o.timeoutSeconds > 0)
        deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(o.timeoutSeconds));
}

void RunnerHost::Yield(int) {
    if (++pauses_ == maxPauses_) Stop(session_);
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

void RunnerHost::CheckTime() {
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) Stop(session_);
}

}  // namespace tarvo

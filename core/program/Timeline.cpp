#include "core/program/Timeline.h"

#include "core/language/RunControl.h"

namespace tarvo {

namespace {

// Passes everything on to the host it stands in front of, and stops the run after command k.
class MomentHost : public InterpreterHost {
public:
    MomentHost(InterpreterHost& inner, Session& session, std::uint64_t k) : inner_(inner), session_(session), k_(k) {}

    int EditorLineCount() const override { return inner_.EditorLineCount(); }
    std::string EditorLine(int index) const override { return inner_.EditorLine(index); }
    std::uint64_t EditorRevision() const override { return inner_.EditorRevision(); }
    void Yield(int pauseMs) override { inner_.Yield(pauseMs); }
    void Idle() override { inner_.Idle(); }
    void LineStarted(int editorLine) override { inner_.LineStarted(editorLine); }
    void WaitWhilePaused(const RunState& run) override { inner_.WaitWhilePaused(run); }

    void CommandCarriedOut(const CarriedCommand& command) override {
        inner_.CommandCarriedOut(command);
        ++carried_;
        const unsigned long crashes = session_.field.CrashCount();
        line_ = command.editorLine;
        crashed_ = crashes != crashesBefore_;
        crashesBefore_ = crashes;
        // Nothing moves after this: the run only unwinds.
        if (carried_ == k_) Stop(session_);
    }

    std::uint64_t Carried() const { return carried_; }
    int Line() const { return line_; }
    bool Crashed() const { return crashed_; }

private:
    InterpreterHost& inner_;
    Session& session_;
    const std::uint64_t k_;
    std::uint64_t carried_ = 0;
    int line_ = -1;
    bool crashed_ = false;
    unsigned long crashesBefore_ = session_.field.CrashCount();
};

}  // namespace

FieldState StateOf(const Field& field) { return {field.GetWalker(), field.Trail}; }

Moment RebuildMoment(Session& session, InterpreterHost& host, const std::vector<std::string>& lines, std::uint64_t k) {
    Moment moment;
    moment.lineCounts.assign(lines.size(), 0);
    if (k > 0) {
        MomentHost counting(host, session, k);
        const RunResult result = Execute(session, counting, lines);
        moment.command = counting.Carried();
        moment.editorLine = counting.Line();
        moment.crashed = counting.Crashed();
        if (result.outcome != Outcome::Rejected) moment.lineCounts = result.lineCounts;
    }
    moment.walker = session.field.GetWalker();
    moment.trail = session.field.Trail;
    return moment;
}

}  // namespace tarvo

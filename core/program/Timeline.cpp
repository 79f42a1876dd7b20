/*
 * Rebuilds a moment of a run by running the program again through a host that counts commands and
 * halts right after the k-th. It also filters the rerun's drawing so that each step line and each
 * sprite picture reaches the view only once. RebuildMoment wraps the caller's host in MomentHost
 * and runs Execute. It then takes the counts, line and crash flag from that host, and the walker
 * and trail from the field as the stopped run left it.
 */
#include "core/program/Timeline.h"

#include "core/language/RunControl.h"

namespace tarvo {

namespace {

// Counts as the run's host did, and stops the run after command k.
class MomentHost : public CountingHost {
public:
    MomentHost(InterpreterHost& inner, Session& session, std::uint64_t k) : CountingHost(inner), session_(session), k_(k) {}

    void CommandCarriedOut(const CarriedCommand& command) override {
        CountingHost::CommandCarriedOut(command);
        const unsigned long crashes = session_.field.CrashCount();
        line_ = command.editorLine;
        // True only when this very command raised the field's crash count. The count is compared
        // with the one seen after the previous command, or at construction for the first.
        crashed_ = crashes != crashesBefore_;
        crashesBefore_ = crashes;
        // Nothing moves after this: the run only unwinds.
        if (Carried() == k_) Stop(session_);
    }

    int Line() const { return line_; }
    bool Crashed() const { return crashed_; }

private:
    Session& session_;
    const std::uint64_t k_;
    int line_ = -1;
    bool crashed_ = false;
    // Read at construction, which works because session_ is declared above and is bound first.
    unsigned long crashesBefore_ = session_.field.CrashCount();
};

}  // namespace

void FirstDrawings::ClearFieldImage() {
    view_.ClearFieldImage();
    drawn_.assign(kLines, false);
}

void FirstDrawings::DrawStepLine(int x0, int y0, int x1, int y1) {
    // A mixed-radix index over (x0, y0, x1, y1), so a line and its reverse take separate bits.
    // Every coordinate must lie inside the field, or the index passes kLines.
    const auto line = static_cast<std::size_t>(((x0 * FieldRows + y0) * FieldColumns + x1) * FieldRows + y1);
    if (drawn_[line]) return;
    drawn_[line] = true;
    view_.DrawStepLine(x0, y0, x1, y1);
}

void FirstDrawings::ShowSpritePicture(const std::string& name) {
    if (name == sprite_) return;
    sprite_ = name;
    view_.ShowSpritePicture(name);
}

FieldState StateOf(const Field& field) { return {field.GetWalker(), field.Trail}; }

Moment RebuildMoment(Session& session, InterpreterHost& host, const std::vector<std::string>& lines, std::uint64_t k) {
    Moment moment;
    moment.lineCounts.assign(lines.size(), 0);
    // With k of 0 nothing runs: the moment is the start state, with command 0, editor line -1 and
    // every line count 0.
    if (k > 0) {
        MomentHost counting(host, session, k);
        const RunResult result = Execute(session, counting, lines);
        moment.command = counting.Carried();
        moment.editorLine = counting.Line();
        moment.crashed = counting.Crashed();
        // A rejected program keeps all line counts at zero rather than whatever the result holds.
        if (result.outcome != Outcome::Rejected) moment.lineCounts = result.lineCounts;
    }
    moment.walker = session.field.GetWalker();
    moment.trail = session.field.Trail;
    return moment;
}

}  // namespace tarvo

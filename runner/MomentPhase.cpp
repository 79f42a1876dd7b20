// --at: a moment of a run, rebuilt by running the program again up to it.
#include "core/program/Timeline.h"
#include "runner/Phases.h"
#include "runner/RunnerHost.h"

namespace tarvo {

// The run is carried out again from the same start, with the same host (so that --max-pauses
// ends it as before), but untraced.
void TakeMoment(const Program& program, const RunnerOptions& o, const LanguageTexts& texts, RunReport& report) {
    Session session;
    ApplyToSession(session, texts);
    if (report.picture) report.picture.emplace();
    PlaceAtStart(session, o, report.picture ? &*report.picture : nullptr);
    RunnerHost host(session, program.lines, o);
    const Moment moment = RebuildMoment(session, host, program.lines, *o.at);
    session.field.AttachView(nullptr);
    report.at = moment.command;
    report.walker = moment.walker;
    report.trail = moment.trail;
    if (report.lineCounts) report.lineCounts = moment.lineCounts;
}

}  // namespace tarvo

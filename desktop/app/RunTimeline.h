#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "core/language/RunControl.h"
#include "core/language/Session.h"
#include "core/program/Timeline.h"
#include "drawing/FieldPainter.h"

class QLabel;
class QSlider;
class QWidget;

namespace tarvo {

class ProgramEditor;
class QtFieldView;

// Going back through a run, halted or ended: the strip under the field with a slider over the
// commands carried out, and Step Back. A moment is rebuilt by carrying the program out again
// from the run's start on a field of its own (see RebuildMoment), drawn on a copy of the
// picture the run began on, and shown in the field in place of the live one; the editor marks
// the moment's line and its strip counts up to it. Nothing of the live run changes: leaving
// puts the live picture, mark and counts back.
//
// The strip lies below the designed client area and is there only while the timeline is in
// use: the window grows by its height and gives it back on leaving, so the designed window
// is left as it is.
class RunTimeline {
public:
    static constexpr int StripHeight = 24;

    // The strip is made on the client area, hidden; resized is told when it shows or hides.
    RunTimeline(Session& session, QtFieldView& view, ProgramEditor& editor, QWidget& clientArea,
                std::function<void()> resized);
    // Takes the strip, and with it what it listens to, away with it.
    ~RunTimeline();
    RunTimeline(const RunTimeline&) = delete;
    RunTimeline& operator=(const RunTimeline&) = delete;

    // The height the strip adds to the client area now, at the designed size.
    int ExtraHeight() const;
    // "Command %s of %s" in the applied language.
    void UseLabel(const QString& format);

    // A run begins with these lines from the field as it is now; counter counts its commands.
    void RunStarts(const std::vector<std::string>& lines, const CountingHost& counter);
    // The run has ended: its commands are all counted, and its line counts are the strip's.
    void RunEnded(const RunResult& result);
    // The run can no longer be built again (a new field, a manual move, an edit, a run inside it).
    void Forget();

    bool Active() const { return active_; }
    // One command back: into the timeline at the command before the last one carried out, or
    // one further back; halted says whether the live run is halted (a running one is not
    // stepped through). False when there is nothing to go back through.
    bool StepBack(bool halted);
    // Back to the live field; nothing when not in the timeline.
    void Leave();

private:
    bool Enter(bool halted);
    void ShowMoment(std::uint64_t k);
    std::uint64_t Carried() const;
    // A moment drawn on a copy of the run's first picture.
    Moment Rebuild(std::uint64_t k, FieldPainter& painter) const;
    void ShowStrip(bool shown);

    Session& session_;
    QtFieldView& view_;
    ProgramEditor& editor_;
    std::function<void()> resized_;
    QWidget* strip_;
    QLabel* label_;
    QSlider* slider_;
    QString format_ = QStringLiteral("Command %s of %s");

    // How the run began, kept until the next run, or until it can no longer be built again.
    bool known_ = false;
    std::vector<std::string> lines_;
    Vocabulary vocabulary_;
    FieldState start_;
    FieldPainter startPicture_;
    const CountingHost* counter_ = nullptr;  // while the run goes on
    std::uint64_t total_ = 0;                // when it has ended
    std::vector<std::uint64_t> endCounts_;
    bool ended_ = false;

    // What the live field, mark and strip showed when the timeline was entered.
    bool active_ = false;
    FieldPainter livePicture_;
    int liveLine_ = -1;
};

}  // namespace tarvo

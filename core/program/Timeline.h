#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/language/Interpreter.h"
#include "core/language/Session.h"

namespace tarvo {

// Where a run began: the actor and the marks it found on the field.
struct FieldState {
    Walker walker;
    decltype(Field::Trail) trail{};
};

FieldState StateOf(const Field& field);

// A moment of a run: the field after its first `command` carried-out commands, counted as the
// trace and the line-count strip count them (a compound command counts when its count,
// procedure or condition is taken).
struct Moment {
    std::uint64_t command = 0;  // the moment asked for, or the run's last command when it ended sooner
    int editorLine = -1;        // the line of command `command`; -1 at the start
    bool crashed = false;       // command `command` was a move refused at the edge
    Walker walker;
    decltype(Field::Trail) trail{};
    // How many commands each editor line had carried out by then.
    std::vector<std::uint64_t> lineCounts;
};

// Stands in front of a run's host, passes everything on, and counts the commands carried out:
// the count the trace and the timeline go by.
class CountingHost : public InterpreterHost {
public:
    explicit CountingHost(InterpreterHost& inner) : inner_(inner) {}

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
    }

    std::uint64_t Carried() const { return carried_; }

private:
    InterpreterHost& inner_;
    std::uint64_t carried_ = 0;
};

// Passes a rebuilt run's drawing on to a view, each line only the first time it is drawn and
// each sprite picture only when it changes: a line drawn again paints the very same pixels, and
// a long run draws its few lines over and over. The view is repainted by its owner at the end.
class FirstDrawings : public FieldView {
public:
    explicit FirstDrawings(FieldView& view) : view_(view), drawn_(kLines, false) {}

    void ClearFieldImage() override;
    void DrawStepLine(int x0, int y0, int x1, int y1) override;
    void ShowSpritePicture(const std::string& name) override;
    void PlaceSprite(int x, int y, int heading) override { view_.PlaceSprite(x, y, heading); }
    void RepaintSprite() override {}
    void RepaintField() override {}

private:
    // A line from any point to any point, as a bit: a flat 20 KB however long the run.
    static constexpr std::size_t kLines = std::size_t{FieldColumns} * FieldRows * FieldColumns * FieldRows;

    FieldView& view_;
    std::vector<bool> drawn_;
    std::string sprite_;
};

// Rebuilds a moment of a run by carrying the same program out again, from the same start, up
// to command k: the language has no input, so the run takes the very same road. Nothing is
// kept per command, so memory does not grow with k.
//
// The session must be set up as the real run's was when it began (vocabulary, walker, trail);
// what is attached to its field sees the moves again (a view to draw them; a crash scene is
// best left off, for the crash is not to be played again). The host stands in for the real
// run's host: it gives the same editor lines, and its pauses should cost nothing. The run
// is stopped right after command k, through the same flag as the Stop button.
Moment RebuildMoment(Session& session, InterpreterHost& host, const std::vector<std::string>& lines, std::uint64_t k);

}  // namespace tarvo

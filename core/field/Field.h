#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/field/RunState.h"
#include "core/field/Segments.h"

namespace tarvo {

constexpr int FieldColumns = 18;
constexpr int FieldRows = 22;

enum Heading : std::uint8_t { East = 0, North = 1, West = 2, South = 3 };

struct Walker {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Heading = East;
};

// The line the last step drew, from its start to its end point.
struct StepLine {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What the model tells the picture of the field, at fixed points of its moves. The desktop
// paints; the runner may draw an image at the end; tests record the calls.
class FieldView {
public:
    virtual ~FieldView() = default;
    virtual void ClearFieldImage() = 0;
    virtual void DrawStepLine(int x0, int y0, int x1, int y1) = 0;
    virtual void ShowSpritePicture(const std::string& name) = 0;
    virtual void PlaceSprite(int x, int y, int heading) = 0;
    virtual void RepaintSprite() = 0;
    virtual void RepaintField() = 0;
};

// The visible part of a crash: the collapsed picture, a clip, the message box. It returns
// when the pupil has closed the box; the model then sets the flags and restores the picture.
class CrashScene {
public:
    virtual ~CrashScene() = default;
    virtual void ShowCrash() = 0;
};

// The lattice, its trail and the actor standing on it.
class Field {
public:
    explicit Field(RunState& run) : run_(run) {}

    void AttachView(FieldView* view) { view_ = view; }
    void AttachCrashScene(CrashScene* scene) { crash_ = scene; }
    FieldView* View() const { return view_; }

    // A new field, with the actor at the top-left point facing East, or where a task starts it.
    void ResetField(const Walker& start = Walker{});
    void StepForward();
    void JumpForward();
    void TurnClockwise();
    bool AtEdge() const;
    bool LineAhead() const;

    const Walker& GetWalker() const { return walker_; }
    // Puts the actor somewhere without drawing: for the runner's start position and tests.
    void PlaceWalker(int x, int y, int heading);
    bool Marked(int x, int y) const { return Trail[x][y] != 0; }
    // The lines the steps drew since the last reset, beside the trail: a step refused at the
    // edge, a jump and a skipped move draw none.
    const SegmentSet& Segments() const { return segments_; }
    // The line of the last step that drew one since the last reset; none after a reset, and a
    // step refused at the edge draws none.
    const std::optional<StepLine>& LastStepLine() const { return lastStepLine_; }
    // How many moves have been refused at the edge since the session began.
    unsigned long CrashCount() const { return crashes_; }

    // Indexed [X][Y]; a cell is 1 when a step started or ended there since the last reset.
    std::array<std::array<std::uint8_t, FieldRows>, FieldColumns> Trail{};

private:
    void MoveOnePoint();
    void Crash();
    static std::string WalkerPicture(int heading);

    RunState& run_;
    Walker walker_;
    FieldView* view_ = nullptr;
    CrashScene* crash_ = nullptr;
    unsigned long crashes_ = 0;
    SegmentSet segments_;
    std::optional<StepLine> lastStepLine_;
};

}  // namespace tarvo

/*
 * Holds the actor, the trail of marked points and the drawn lines, and moves the actor. Each move
 * goes through MoveOnePoint, which at the edge calls Crash instead: the crash is counted and the
 * shared run is told to stop and abort. The view and the crash scene are called only when
 * attached.
 */
#include "core/field/Field.h"

namespace tarvo {

namespace {
// A step's change in column and row; rows grow downward, so North is dy = -1.
struct Ahead {
    int dx, dy;
};
// One point forward for each heading, in heading order.
constexpr Ahead kForward[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
}  // namespace

// The sprite picture is named by heading, e.g. West (2) gives "IMG2".
std::string Field::WalkerPicture(int heading) { return "IMG" + std::to_string(heading); }

void Field::PlaceWalker(int x, int y, int heading) {
    walker_.X = static_cast<std::uint8_t>(x);
    walker_.Y = static_cast<std::uint8_t>(y);
    walker_.Heading = static_cast<std::uint8_t>(heading);
}

void Field::ResetField(const Walker& start) {
    walker_ = start;
    if (view_) {
        view_->ShowSpritePicture(WalkerPicture(start.Heading));
        view_->PlaceSprite(start.X, start.Y, start.Heading);
        view_->ClearFieldImage();
    }
    for (auto& column : Trail) column.fill(0);
    segments_.Clear();
    lastStepLine_.reset();
}

bool Field::AtEdge() const {
    switch (walker_.Heading) {
        case East: return walker_.X == FieldColumns - 1;
        case North: return walker_.Y == 0;
        case West: return walker_.X == 0;
        default: return walker_.Y == FieldRows - 1;
    }
}

bool Field::LineAhead() const {
    if (AtEdge()) return true;
    const Ahead a = kForward[walker_.Heading];
    // The point ahead lies on the field here, since AtEdge returned false.
    return Trail[walker_.X + a.dx][walker_.Y + a.dy] != 0;
}

void Field::MoveOnePoint() {
    if (AtEdge()) {
        Crash();
        return;
    }
    const Ahead a = kForward[walker_.Heading];
    walker_.X = static_cast<std::uint8_t>(walker_.X + a.dx);
    walker_.Y = static_cast<std::uint8_t>(walker_.Y + a.dy);
}

void Field::Crash() {
    ++crashes_;
    if (crash_) crash_->ShowCrash();
    run_.StopRequested = true;
    run_.Aborted = true;
    if (view_) view_->ShowSpritePicture(WalkerPicture(walker_.Heading));
}

void Field::StepForward() {
    const int x0 = walker_.X, y0 = walker_.Y;
    // The start is marked before the move and the end after it. A refused move leaves one point,
    // which Add rejects as no neighbour pair, and the last line is kept only when the point
    // changed.
    Trail[x0][y0] = 1;
    MoveOnePoint();
    Trail[walker_.X][walker_.Y] = 1;
    segments_.Add(x0, y0, walker_.X, walker_.Y);
    if (x0 != walker_.X || y0 != walker_.Y) lastStepLine_ = StepLine{x0, y0, walker_.X, walker_.Y};
    if (view_) {
        view_->DrawStepLine(x0, y0, walker_.X, walker_.Y);
        view_->PlaceSprite(walker_.X, walker_.Y, walker_.Heading);
        view_->RepaintSprite();
        view_->RepaintField();
    }
}

void Field::JumpForward() {
    MoveOnePoint();
    if (view_) {
        view_->PlaceSprite(walker_.X, walker_.Y, walker_.Heading);
        view_->RepaintSprite();
    }
}

void Field::TurnClockwise() {
    // Headings count anticlockwise, so clockwise is one lower, wrapping East (0) to South (3);
    // e.g. North (1) becomes East (0).
    walker_.Heading = static_cast<std::uint8_t>(walker_.Heading == East ? South : walker_.Heading - 1);
    if (view_) {
        view_->ShowSpritePicture(WalkerPicture(walker_.Heading));
        view_->RepaintSprite();
        view_->PlaceSprite(walker_.X, walker_.Y, walker_.Heading);
    }
}

}  // namespace tarvo

#include "desktop/field/FieldWidgets.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QPen>

#include "desktop/common/Accessibility.h"
#include "desktop/common/Zoom.h"
#include "drawing/FieldGeometry.h"

namespace tarvo {

using namespace geometry;

FieldImage::FieldImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    // Before anything asks a screen reader's question about it: the answer is kept.
    GiveAccessibleRole(staticMetaObject.className(), QAccessible::Graphic);
    setObjectName(QStringLiteral("Image1"));
    setGeometry(FieldLeft, FieldTop, FieldImageWidth, FieldImageHeight);
    // Every pixel comes from the bitmap: nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab, and so by a screen reader; a click on the picture leaves the keyboard
    // where it was, so that a pupil who clicks there still types into the program.
    setFocusPolicy(Qt::TabFocus);
}

// Only the bitmap pixels under the area to paint are drawn, each as a block: no smoothing,
// so the grid and the trail stay crisp at every zoom.
void FieldImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect();
    const int k = zoom_;
    const QRect source(QPoint(shown.left() / k, shown.top() / k), QPoint(shown.right() / k, shown.bottom() / k));
    if (overlay_.empty() && !mark_)
        return painter.drawImage(QRect(source.topLeft() * k, source.size() * k), painter_.Image(), source);
    QImage part = painter_.Image().copy(source);
    PaintSegmentLayers(part, source.topLeft(), overlay_);
    if (mark_) PaintPointMark(part, source.topLeft(), *mark_);
    painter.drawImage(QRect(source.topLeft() * k, source.size() * k), part);
}

void FieldImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && pressed && pressed(QPoint(at.x() / zoom_, at.y() / zoom_))) return event->accept();
    QWidget::mousePressEvent(event);
}

void FieldImage::keyPressEvent(QKeyEvent* event) {
    if (key && key(*event)) return event->accept();
    QWidget::keyPressEvent(event);
}

SpriteImage::SpriteImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Image2"));
    setGeometry(FieldLeft, SpriteTopBase, SpriteSize, SpriteSize);
    // A click on the actor is a click on the field below it (a prediction's line may lie there).
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpriteImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), painter_.Sprite());
}

QtFieldView::QtFieldView(QWidget* clientArea)
    : clientArea_(clientArea),
      field_(new FieldImage(*this, clientArea)),
      sprite_(new SpriteImage(*this, clientArea)) {
    sprite_->raise();
    KeepOwnZoom(*field_);
    KeepOwnZoom(*sprite_);
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame_, &QTimer::timeout, [this] { ShowPending(); });
}

void QtFieldView::SetZoom(int k) {
    zoom_ = k;
    field_->SetZoom(k);
    field_->setGeometry(FieldLeft * k, FieldTop * k, FieldImageWidth * k, FieldImageHeight * k);
    sprite_->setGeometry(SpriteBox());
    field_->update();
    sprite_->update();
}

void QtFieldView::ShowOverlay(std::vector<SegmentLayer> layers, std::optional<QPoint> mark) {
    field_->SetOverlay(std::move(layers), mark);
    field_->update();
}

// A reset is shown at the next ordinary paint, not forced.
void QtFieldView::ClearFieldImage() {
    FieldPainter::ClearFieldImage();
    field_->update();
    if (changed_) changed_();
}

// Shown with the next pass, as an ordinary paint would show it.
void QtFieldView::ShowSpritePicture(const std::string& name) {
    FieldPainter::ShowSpritePicture(name);
    Gather(SpriteBox());
}

// The sprite control follows when its place is next painted.
void QtFieldView::PlaceSprite(int x, int y, int heading) {
    FieldPainter::PlaceSprite(x, y, heading);
    Gather(SpriteBox());
}

// Repaints the sprite and the line a step has just drawn in one pass: the line is drawn
// before the sprite moves, and each pass costs a real window a trip to the display.
// Every move repaints the sprite, last of its calls but a step's field and a turn's place.
void QtFieldView::RepaintSprite() {
    Show(QRegion(SpriteBox()) + DirtyField());
    if (changed_) changed_();
}

void QtFieldView::RepaintField() { Show(DirtyField()); }

void QtFieldView::ShowNow() { ShowPending(); }

void QtFieldView::ShowPainted(const FieldPainter& painted) {
    FieldPainter::operator=(painted);
    TakeDirtyField();
    pending_ += field_->geometry();
    pending_ += sprite_->geometry();
    pending_ += SpriteBox();
    ShowPending();
    if (changed_) changed_();
}

QRect QtFieldView::SpriteBox() const { return QRect(SpritePos() * zoom_, QSize(SpriteSize, SpriteSize) * zoom_); }

// The bitmap's changed part, as it is shown on the client area.
QRect QtFieldView::DirtyField() {
    const QRect dirty = TakeDirtyField();
    if (dirty.isEmpty()) return {};
    return QRect(dirty.topLeft() * zoom_, dirty.size() * zoom_).translated(field_->pos());
}

// A run at full speed carries out commands far faster than a screen can show them, and a real
// window pays for each pass with a trip to the display that takes longer than the command.
// So during a run a pass follows the last one by at least FrameMs: what changes sooner is
// gathered and painted when the frame is due, by a timer that the run's own event handling
// serves. A paced run waits longer than that between its commands and so still shows each
// one at once; outside a run every change is shown at once.
void QtFieldView::Show(const QRegion& region) {
    pending_ += region;
    if (pending_.isEmpty()) return;
    if (!byFrames_ || MsSinceShown() >= FrameMs) return ShowPending();
    Gather(QRegion());
}

void QtFieldView::PaintByFrames(bool byFrames) {
    byFrames_ = byFrames;
    if (!byFrames) ShowPending();
}

void QtFieldView::Gather(const QRegion& region) {
    pending_ += region;
    if (!pending_.isEmpty() && !frame_.isActive()) frame_.start(static_cast<int>(std::max<qint64>(0, FrameMs - MsSinceShown())));
}

qint64 QtFieldView::MsSinceShown() const { return sinceShown_.isValid() ? sinceShown_.nsecsElapsed() / 1000000 : FrameMs; }

// The sprite control moves here, so that its old place is painted in the same pass.
void QtFieldView::ShowPending() {
    frame_.stop();
    QRegion region = pending_;
    pending_ = QRegion();
    if (sprite_->pos() != SpriteBox().topLeft()) {
        region += sprite_->geometry();
        sprite_->move(SpriteBox().topLeft());
    }
    if (region.isEmpty() || !clientArea_->isVisible()) return;
    clientArea_->repaint(region);
    sinceShown_.start();
}

}  // namespace tarvo

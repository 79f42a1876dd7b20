#include "desktop/field/FieldWidgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "desktop/common/Zoom.h"
#include "drawing/FieldGeometry.h"

namespace tarvo {

using namespace geometry;

FieldImage::FieldImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(FieldLeft, FieldTop, FieldImageWidth, FieldImageHeight);
    // Every pixel comes from the bitmap: nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the bitmap pixels under the area to paint are drawn, each as a block: no smoothing,
// so the grid and the trail stay crisp at every zoom.
void FieldImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect();
    const int k = zoom_;
    const QRect source(QPoint(shown.left() / k, shown.top() / k), QPoint(shown.right() / k, shown.bottom() / k));
    painter.drawImage(QRect(source.topLeft() * k, source.size() * k), painter_.Image(), source);
}

SpriteImage::SpriteImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Image2"));
    setGeometry(FieldLeft, SpriteTopBase, SpriteSize, SpriteSize);
}

void SpriteImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), painter_.Sprite());
}

QtFieldView::QtFieldView(QWidget* clientArea)
    : clientArea_(clientArea),
      field_(new FieldImage(*this, clientArea)),
      sprite_(new SpriteImage(*this, clientArea)),
      shownSprite_(sprite_->geometry()) {
    sprite_->raise();
    KeepOwnZoom(*field_);
    KeepOwnZoom(*sprite_);
}

void QtFieldView::SetZoom(int k) {
    zoom_ = k;
    field_->SetZoom(k);
    field_->setGeometry(FieldLeft * k, FieldTop * k, FieldImageWidth * k, FieldImageHeight * k);
    sprite_->setGeometry(QRect(SpritePos() * k, QSize(SpriteSize, SpriteSize) * k));
    shownSprite_ = sprite_->geometry();
    field_->update();
    sprite_->update();
}

// A reset is shown at the next ordinary paint, not forced.
void QtFieldView::ClearFieldImage() {
    FieldPainter::ClearFieldImage();
    field_->update();
}

void QtFieldView::ShowSpritePicture(const std::string& name) {
    FieldPainter::ShowSpritePicture(name);
    sprite_->update();
}

void QtFieldView::PlaceSprite(int x, int y, int heading) {
    FieldPainter::PlaceSprite(x, y, heading);
    sprite_->move(SpritePos() * zoom_);
}

// Repaints the sprite and, in the same pass, what it uncovered at its old place.
void QtFieldView::RepaintSprite() {
    const QRect now = sprite_->geometry();
    if (clientArea_->isVisible()) clientArea_->repaint(QRegion(shownSprite_) + now);
    shownSprite_ = now;
}

void QtFieldView::RepaintField() {
    const QRect dirty = TakeDirtyField();
    if (!dirty.isEmpty() && field_->isVisible()) field_->repaint(QRect(dirty.topLeft() * zoom_, dirty.size() * zoom_));
}

}  // namespace tarvo

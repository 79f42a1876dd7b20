#include "desktop/field/FieldWidgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "drawing/FieldGeometry.h"

namespace tarvo {

using namespace geometry;

FieldImage::FieldImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(FieldLeft, FieldTop, FieldImageWidth, FieldImageHeight);
    // Every pixel comes from the bitmap: nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), painter_.Image(), event->rect());
}

SpriteImage::SpriteImage(const FieldPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Image2"));
    setGeometry(FieldLeft, SpriteTopBase, SpriteSize, SpriteSize);
}

void SpriteImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, painter_.Sprite());
}

QtFieldView::QtFieldView(QWidget* clientArea)
    : clientArea_(clientArea),
      field_(new FieldImage(*this, clientArea)),
      sprite_(new SpriteImage(*this, clientArea)),
      shownSprite_(sprite_->geometry()) {
    sprite_->raise();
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
    sprite_->move(SpritePos());
}

// Repaints the sprite and, in the same pass, what it uncovered at its old place.
void QtFieldView::RepaintSprite() {
    const QRect now = sprite_->geometry();
    if (clientArea_->isVisible()) clientArea_->repaint(QRegion(shownSprite_) + now);
    shownSprite_ = now;
}

void QtFieldView::RepaintField() {
    const QRect dirty = TakeDirtyField();
    if (!dirty.isEmpty() && field_->isVisible()) field_->repaint(dirty);
}

}  // namespace tarvo

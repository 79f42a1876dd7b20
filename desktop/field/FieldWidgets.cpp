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
      image1_(new FieldImage(*this, clientArea)),
      image2_(new SpriteImage(*this, clientArea)),
      shownSprite_(image2_->geometry()) {
    image2_->raise();
}

// A reset is shown at the next ordinary paint, not forced.
void QtFieldView::ClearFieldImage() {
    FieldPainter::ClearFieldImage();
    image1_->update();
}

void QtFieldView::ShowSpritePicture(const std::string& name) {
    FieldPainter::ShowSpritePicture(name);
    image2_->update();
}

void QtFieldView::PlaceSprite(int x, int y, int heading) {
    FieldPainter::PlaceSprite(x, y, heading);
    image2_->move(SpritePos());
}

// Repaints the sprite and, in the same pass, what it uncovered at its old place.
void QtFieldView::RepaintSprite() {
    const QRect now = image2_->geometry();
    if (clientArea_->isVisible()) clientArea_->repaint(QRegion(shownSprite_) + now);
    shownSprite_ = now;
}

void QtFieldView::RepaintField() {
    const QRect dirty = TakeDirtyField();
    if (!dirty.isEmpty() && image1_->isVisible()) image1_->repaint(dirty);
}

}  // namespace tarvo

#pragma once
#include <QWidget>

#include "drawing/FieldPainter.h"

namespace tarvo {

// Image1: shows the field bitmap, each of its pixels a zoom x zoom block (unscaled at 1).
class FieldImage : public QWidget {
public:
    FieldImage(const FieldPainter& painter, QWidget* parent);
    void SetZoom(int zoom) { zoom_ = zoom; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FieldPainter& painter_;
    int zoom_ = 1;
};

// Image2: shows the sprite's picture; its transparent pixels let the field and the window
// show through.
class SpriteImage : public QWidget {
public:
    SpriteImage(const FieldPainter& painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FieldPainter& painter_;
};

// The field view of the main window: draws like the headless painter and shows the result
// in the two picture controls, repainting at once where the model asks for it (a run paints
// between its commands, with no event loop turn in between).
class QtFieldView : public FieldPainter {
public:
    // Creates Image1 and Image2 as children of the window's client area, the sprite on top.
    explicit QtFieldView(QWidget* clientArea);

    void ClearFieldImage() override;
    void ShowSpritePicture(const std::string& name) override;
    void PlaceSprite(int x, int y, int heading) override;
    void RepaintSprite() override;
    void RepaintField() override;

    // Shows the field and the sprite k times as large, at k times their places; the
    // bitmap and everything drawn on it stay as they are.
    void SetZoom(int k);
    int Zoom() const { return zoom_; }

private:
    QWidget* clientArea_;
    int zoom_ = 1;
    FieldImage* field_;
    SpriteImage* sprite_;
    QRect shownSprite_;  // where the sprite was last painted
};

}  // namespace tarvo

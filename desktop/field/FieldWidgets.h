#pragma once
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "drawing/FieldPainter.h"
#include "drawing/SegmentOverlay.h"

class QKeyEvent;

namespace tarvo {

// Image1: shows the field bitmap, each of its pixels a zoom x zoom block (unscaled at 1). Tab
// gives it the keyboard's focus, so that a screen reader reads it; it shows a focus mark only
// while it has the focus.
class FieldImage : public QWidget {
    Q_OBJECT

public:
    FieldImage(const FieldPainter& painter, QWidget* parent);
    void SetZoom(int zoom) { zoom_ = zoom; }
    void SetOverlay(std::vector<SegmentLayer> layers, std::optional<QPoint> mark) {
        overlay_ = std::move(layers);
        mark_ = mark;
    }
    // Told of each press of the left mouse button (in bitmap pixels) and each key while the
    // field has the focus; true when it was used.
    std::function<bool(QPoint)> pressed;
    std::function<bool(const QKeyEvent&)> key;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const FieldPainter& painter_;
    int zoom_ = 1;
    std::vector<SegmentLayer> overlay_;
    std::optional<QPoint> mark_;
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
// in the two picture controls, repainting where the model asks for it: at once, or during a
// run at most once a frame.
class QtFieldView : public FieldPainter {
public:
    // Creates Image1 and Image2 as children of the window's client area, the sprite on top.
    explicit QtFieldView(QWidget* clientArea);

    void ClearFieldImage() override;
    void ShowSpritePicture(const std::string& name) override;
    void PlaceSprite(int x, int y, int heading) override;
    void RepaintSprite() override;
    void RepaintField() override;
    // Paints at once what is waiting for the next frame.
    void ShowNow();
    // Takes the whole of another painter's picture (the bitmap, the sprite and its place) and
    // shows it at once.
    void ShowPainted(const FieldPainter& painted);
    // During a run: paint at most once a frame. Turned off, what waits is painted at once.
    void PaintByFrames(bool byFrames);

    // Painting passes follow each other by at least this much.
    static constexpr qint64 FrameMs = 10;

    // Shows the field and the sprite k times as large, at k times their places; the
    // bitmap and everything drawn on it stay as they are.
    void SetZoom(int k);
    int Zoom() const { return zoom_; }

    // Lines shown over the field (a task's target, what a run missed) until the next call;
    // none hides them. Only the view shows them: the bitmap stays as the run drew it.
    // A mark, when given, frames that grid point.
    void ShowOverlay(std::vector<SegmentLayer> layers, std::optional<QPoint> mark = std::nullopt);
    // A left click on the field, in bitmap pixels, and a key while the field has the focus
    // (a prediction is drawn with them); true when the press or key was used.
    void OnFieldPress(std::function<bool(QPoint)> pressed) { field_->pressed = std::move(pressed); }
    void OnFieldKey(std::function<bool(const QKeyEvent&)> key) { field_->key = std::move(key); }
    // The field control, Image1.
    QWidget& FieldControl() const { return *field_; }
    // Called after each move, reset or picture taken whole, once the view has its share.
    void WhenChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    // Paints the part of the client area now, or with the next frame.
    void Show(const QRegion& region);
    // Keeps the part for the next pass, which comes with the next frame at the latest.
    void Gather(const QRegion& region);
    qint64 MsSinceShown() const;
    void ShowPending();
    QRect SpriteBox() const;  // where the sprite is to be shown, in client pixels
    QRect DirtyField();

    QWidget* clientArea_;
    int zoom_ = 1;
    FieldImage* field_;
    SpriteImage* sprite_;
    QRegion pending_;     // changed, not yet painted
    bool byFrames_ = false;
    QElapsedTimer sinceShown_;
    QTimer frame_;
    std::function<void()> changed_;
};

}  // namespace tarvo

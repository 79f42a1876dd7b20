#pragma once
#include "desktop/common/Option.h"

class QWidget;

namespace tarvo {

// The main window can be shown larger for a class watching a projected screen, in whole steps
// so that every pixel of the design becomes a square block.
constexpr int MinZoom = 1;
constexpr int MaxZoom = 4;
constexpr bool IsZoom(int k) { return k >= MinZoom && k <= MaxZoom; }
// The zoom chosen last; the designed size before the first choice.
inline constexpr Option<int> ZoomOption{"View", "Zoom", MinZoom, IsZoom};

// Puts every control under root at k times its designed place and size, with its font k
// times as high and its tool-button pictures k times as large (each picture pixel a k x k
// block). The design is what the controls hold the first time this is called; k = 1 gives
// it back exactly. Scroll areas (the editor) are taken as one control: what lies inside them
// follows their size and font. A control marked with KeepOwnZoom is left to its owner.
void ZoomControls(QWidget& root, int k);

// Marks a control whose owner places and paints it for the zoom itself (the field, the sprite).
void KeepOwnZoom(QWidget& control);

}  // namespace tarvo

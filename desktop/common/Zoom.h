#pragma once
#include <functional>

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
// times as high, its tool-button and label pictures k times as large (each picture pixel a
// k x k block) and its layout's margins and spacing k times as wide. The design is what the
// controls hold the first time this is called; k = 1 gives it back exactly. Scroll areas (the editor) are taken as one control: what lies inside them
// follows their size and font. A control marked with KeepOwnZoom is left to its owner.
void ZoomControls(QWidget& root, int k);

// The same for a whole window other than the main window: its controls, and its size: k times
// its design when that is fixed; for one that a layout sizes, k times its design or more where
// its enlarged controls ask for more, within the screen. A window placed on purpose keeps its
// middle. A window never zoomed is left untouched at k = 1.
void ZoomWindow(QWidget& window, int k);

// The zoom that ZoomWindow last put on window; 1 for a window never zoomed.
int ZoomOf(const QWidget& window);

// Shows every other window of the program (dialogs, message boxes, prompts, file dialogs) at
// the zoom that zoom() gives when it is shown, for as long as mainWindow lives, and every hint
// in a font that many times its designed size. Menus are not windows of their own in this
// sense: the main window sizes its menus itself.
void ZoomWindowsWith(QWidget& mainWindow, std::function<int()> zoom);

// Hints from now on in a font k times the size they were designed with.
void ZoomHints(int k);

// Marks a control whose owner places and paints it for the zoom itself (the field, the sprite).
void KeepOwnZoom(QWidget& control);

}  // namespace tarvo

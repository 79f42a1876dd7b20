#pragma once

namespace tarvo {

// A frame drawn round the control that has the keyboard, for the pupil who works by keys: it
// shows once a key has been pressed and goes at the next mouse click, so that a window used
// with the mouse looks exactly as it was designed. Text fields are left out, their caret
// already saying where typing goes, and so are the menus, which mark their item. The framed
// control shows no second mark of the window style's own. Applies to every window of the
// application; calling it again changes nothing.
void MarkKeyboardFocus();

}  // namespace tarvo

#pragma once

class QWidget;

namespace tarvo {

// The way Tab walks the main window, in reading order: the tool bar from top to bottom, the
// quick buttons from left to right, the editor, the field, and the timeline while it is shown
// (then round again). Tab in the editor writes blanks, as pupils indent with it, so Ctrl+Tab
// leaves the editor forwards; Shift+Tab (with or without Ctrl) leaves it backwards. The field
// takes the keyboard by Tab only: a click on it leaves the keyboard where it was.
void OrderForKeyboard(QWidget& clientArea);

}  // namespace tarvo

#pragma once
#include <initializer_list>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>

class QWidget;

namespace tarvo {

// The look the windows share, so that each window states only where it differs.

// The windows' own font: "MS Sans Serif" at 11 pixels, as the designs were drawn with it.
QFont DesignFont();
QFont CourierFont(int pixels, bool bold = false);

// The grey of buttons and window faces in the designs.
QColor ButtonFace();

// Gives the widget this colour in each of the roles, keeping the rest of its palette.
void SetColours(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour);

// A title bar with nothing on it: no system menu, no close button.
inline constexpr Qt::WindowFlags TitleBarOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Puts the window in the middle of the screen it will show on.
void CentreOnScreen(QWidget* window);

// One of the windows' pictures (":/pictures/<name>.bmp"); see-through where its bottom-left
// colour is when transparent is set.
QImage WindowPicture(const char* name, bool transparent);

}  // namespace tarvo

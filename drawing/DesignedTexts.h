#pragma once
#include <string>
#include <vector>

#include <QFont>
#include <QRect>
#include <QString>

namespace tarvo {

struct LanguageTexts;
enum class DataKey : int;

// A font of the window designs: the family they name and its height in pixels. "MS Sans Serif"
// and "Courier New" resolve to fonts with the same metrics where the originals are missing.
struct DesignedFont {
    const char* family;
    int pixels;
    bool bold;
};
inline constexpr DesignedFont WindowTextFont{"MS Sans Serif", 11, false};
constexpr DesignedFont CourierNew(int pixels, bool bold = false) { return {"Courier New", pixels, bold}; }
QFont MakeFont(const DesignedFont& font);

// A control that shows a language's text in a room of fixed size: where the windows build it,
// and what checks a language's texts against it.
struct TextPlace {
    const char* window;   // design names
    const char* control;
    const char* what;     // for a reader of the warnings
    QRect place;          // in the window's client area, or in the panel that holds it
    DesignedFont font;
    int padding;          // taken from each side by the control's own frame
    std::vector<DataKey> keys;  // whose text it shows
    bool wrapped = false;  // broken into lines at blanks: it must fit the height as well
};

const std::vector<TextPlace>& TextPlaces();
// The row of that window and control; a pair that is not in the table is a fault of the
// program and throws std::logic_error.
const TextPlace& FindTextPlace(const char* window, const char* control);

// Pixels the text takes in the place's font, on one line; a "&" that marks a shortcut letter
// takes none.
int TextWidth(const TextPlace& place, const QString& text);
// Pixels the place has for its text.
int Room(const TextPlace& place);
// Whether the text fits the place: its width, or for a wrapped place the height of its lines.
bool Fits(const TextPlace& place, const QString& text);

// Every text of the language that does not fit the room of a control it is shown in at the
// designed size, one sentence each (empty: all fit). Needs a QGuiApplication, for the fonts.
std::vector<std::string> TextsThatDoNotFit(const LanguageTexts& texts);

}  // namespace tarvo

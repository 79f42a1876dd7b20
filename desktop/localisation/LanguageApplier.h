#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "core/language/Session.h"
#include "core/localisation/Language.h"
#include "desktop/common/Commands.h"
#include "desktop/common/Text.h"

class QAction;
class QMenu;
class QWidget;

namespace tarvo {

// The windows a language labels. A window that does not exist (yet) is null: its rows are
// passed over, and the controls of every window are found by their object names.
struct LanguageWindows {
    QWidget* main = nullptr;
    QWidget* speed = nullptr;
    QWidget* condition = nullptr;
    QWidget* about = nullptr;
    QWidget* help = nullptr;
    QString* mainTitle = nullptr;  // the main window's title text without the file name
    // The main window's controls that take words from the language, as its commands
    // registered them.
    std::vector<ControlTextRow> mainControls;
};

// The menus that must never lose their titles (the menus of the menu bar, and the language
// submenu, the way to another language) keep their designed caption under this property: a
// language that leaves such a title empty shows the designed one instead, so the menu bar
// never shrinks to nothing.
inline constexpr char DesignCaptionProperty[] = "designCaption";

// Puts every text of the language on the windows, in the order of the language's keys.
void ApplyTextsToWindows(const LanguageTexts& texts, const LanguageWindows& windows);
// Only the captions and accessible names of the optional keys; empty texts give their
// built-in English.
void ApplyOptionalTexts(const LanguageTexts& texts, const LanguageWindows& windows);

// The rows of the language table that would put their text nowhere, as "window/object"
// ("help/Label5", "about/(title)"): the window is missing, it has no control of that name, the
// control cannot show that kind of text, or the caption to copy is missing. A mistyped name
// in the table would otherwise do nothing, silently.
std::vector<std::string> UnresolvedLanguageRows(const LanguageWindows& windows);

// Every row of the language table as "window/object", in the order the texts are applied:
// the main window's captions, the captions copied from them and its hints (each in the order
// of the language's keys), the other windows' rows, then the optional texts.
std::vector<std::string> LanguageRowsInOrder(const LanguageWindows& windows);

// Reads language n of the catalogue under appFolder and applies it to the windows, the
// vocabulary and the messages, its texts read in its own code page.
// Returns what the language says, for the texts the windows ask for later (the optional ones
// among them).
LanguageTexts ApplyLanguage(Session& session, const std::string& appFolder, int n, const LanguageWindows& windows);
// Applies texts already read (and checked) in the same way.
void ApplyLanguageTexts(Session& session, const LanguageTexts& texts, const LanguageWindows& windows);

// Appends one item per catalogue language to the menu: captioned with the language's name,
// its number kept as the item's data, its click handed to choose. Throws ConversionError
// before adding anything when the catalogue's count is not a whole number. The items are
// one exclusive group, so that the current one can carry a tick.
void BuildLanguageMenu(QMenu* menu, const std::string& appFolder, const std::function<void(QAction*)>& choose);

// Ticks the item of language n in a menu made by BuildLanguageMenu, and no other.
void TickLanguage(QMenu* menu, int n);

}  // namespace tarvo

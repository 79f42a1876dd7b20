#pragma once
#include <functional>

#include "core/localisation/Settings.h"

class QAction;
class QWidget;

namespace tarvo {

// A choice remembered from one start to the next, declared once beside the feature it
// serves: where it is kept, and what it is before the first choice. A stored value that is
// not of its kind, or that accepts refuses, reads as the fallback.
template <typename T>
struct Option {
    const char* section;
    const char* key;
    T fallback;
    bool (*accepts)(T) = nullptr;
};

bool ReadOption(const Settings& settings, const Option<bool>& option);
int ReadOption(const Settings& settings, const Option<int>& option);
// Remembered at once, in the text the option is kept as ("1"/"0", a whole number). A write
// that is refused is reported on the window: a choice of the view is no reason to stop.
void RememberOption(const Settings& settings, const Option<bool>& option, bool value, QWidget& window);
void RememberOption(const Settings& settings, const Option<int>& option, int value, QWidget& window);

// A ticked menu item that shows and changes the option: ticked as remembered, the feature
// told (show) at once and at every change, and each change remembered.
// The option and the settings must outlive the item.
void BindToOption(QAction& action, const Option<bool>& option, const Settings& settings, QWidget& window,
                  const std::function<void(bool)>& show);

}  // namespace tarvo

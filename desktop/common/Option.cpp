/*
 * Reads Option values from their stored text and writes them back, giving the fallback when the
 * text is missing, malformed or refused. BindToOption ties a checkable menu action to a bool
 * option.
 */
#include "desktop/common/Option.h"

#include <QAction>

#include "core/language/IntegerText.h"
#include "core/localisation/IniFile.h"
#include "desktop/common/MessageBoxes.h"

namespace tarvo {

namespace {
template <typename T>
T Accepted(const Option<T>& option, std::optional<T> value) {
    // A null accepts takes any value. The fallback itself is never checked against accepts.
    return value && (!option.accepts || option.accepts(*value)) ? *value : option.fallback;
}

void Remember(const Settings& settings, const char* section, const char* key, const std::string& text, QWidget& window) {
    try {
        // Only IniWriteError is caught and reported; any other exception reaches the caller.
        settings.Write(section, key, text);
    } catch (const IniWriteError& error) {
        ShowFailure(&window, error);
    }
}
}  // namespace

bool ReadOption(const Settings& settings, const Option<bool>& option) {
    const std::optional<std::string> text = settings.Read(option.section, option.key);
    std::optional<bool> value;
    // Only exactly "1" or "0" counts: "true" or " 1" reads as the fallback, and so does a missing
    // key, since nullopt equals neither.
    if (text == "1" || text == "0") value = *text == "1";
    return Accepted(option, value);
}

int ReadOption(const Settings& settings, const Option<int>& option) {
    const std::optional<std::string> text = settings.Read(option.section, option.key);
    std::optional<int> value;
    if (text) value = ParseInteger(*text);
    return Accepted(option, value);
}

void RememberOption(const Settings& settings, const Option<bool>& option, bool value, QWidget& window) {
    Remember(settings, option.section, option.key, value ? "1" : "0", window);
}

void RememberOption(const Settings& settings, const Option<int>& option, int value, QWidget& window) {
    Remember(settings, option.section, option.key, std::to_string(value), window);
}

void BindToOption(QAction& action, const Option<bool>& option, const Settings& settings, QWidget& window,
                  const std::function<void(bool)>& show) {
    action.setCheckable(true);
    const bool value = ReadOption(settings, option);
    // Ticked before the connection exists, so this first value fires no toggled and is not written
    // back.
    action.setChecked(value);
    show(value);
    // The option, settings and window are captured by reference, which is why they must outlive
    // the action; show is copied. With the action as context, the connection ends when the action
    // is destroyed.
    QObject::connect(&action, &QAction::toggled, &action, [&option, &settings, &window, show](bool ticked) {
        show(ticked);
        RememberOption(settings, option, ticked, window);
    });
}

}  // namespace tarvo

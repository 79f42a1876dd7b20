#pragma once
#include <functional>
#include <optional>

#include "core/localisation/Language.h"

class QAction;

namespace tarvo {

// Where a control of the main window takes its words from the language: a designed key, an
// optional key (whose English is built in), or the caption of another control, copied once
// the language has put it there. The text is the control's caption or its hint.
struct ControlText {
    enum class Put { Caption, Hint };
    std::optional<DataKey> key;  // for a copy: the key whose place in the language it follows
    const char* optionalKey = nullptr;
    Put put = Put::Caption;
    const char* copyOf = nullptr;  // a main-window control's object name
};

inline ControlText Caption(DataKey key) { return {key, nullptr, ControlText::Put::Caption, nullptr}; }
inline ControlText Hint(DataKey key) { return {key, nullptr, ControlText::Put::Hint, nullptr}; }
inline ControlText OptionalCaption(const char* key) { return {std::nullopt, key, ControlText::Put::Caption, nullptr}; }
inline ControlText OptionalHint(const char* key) { return {std::nullopt, key, ControlText::Put::Hint, nullptr}; }
inline ControlText CopiedCaption(DataKey key, const char* of) { return {key, nullptr, ControlText::Put::Caption, of}; }
inline ControlText CopiedHint(DataKey key, const char* of) { return {key, nullptr, ControlText::Put::Hint, of}; }

// A named control of the main window and its words, as the window's commands registered them.
struct ControlTextRow {
    const char* object;
    ControlText text;
};

// One row of the menu bar: a submenu, an item or a separator, in menu order (a submenu's
// items follow it). The handler is told which item was triggered.
struct MenuCommand {
    enum class Kind { Submenu, Item, Separator };
    Kind kind;
    const char* name;
    const char* parent;   // null: the menu bar
    const char* caption;  // the designed caption; empty for one the optional key gives
    ControlText text;
    const char* shortcut = nullptr;  // "; " between the shortcuts of an item with more than one
    int picture = -1;                // index into the menu images
    std::function<void(QAction&)> handler = nullptr;
};

}  // namespace tarvo

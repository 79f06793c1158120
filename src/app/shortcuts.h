#pragma once
// The window's keyboard shortcuts: the ways out of a run that never type into it. Ctrl with a
// key goes by the key's place (Ctrl+L is the key where a US board has L, whatever the layout
// writes on it), so the shortcuts stay where they are in every practice layout; Ctrl+, also by
// the comma a layout types elsewhere.
//
//   Ctrl+,  the settings panel (open or closed)   Ctrl+N  a new text
//   Ctrl+L  the lessons                           Ctrl+R  the run again from its start
//   Ctrl+P  the progress screen                   F1      the list of these (open or closed)
//   Ctrl+T  the test menu (open or closed)

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace zv {

class App;

enum class Shortcut : std::uint8_t {
    settings,
    lessons,
    progress,
    testMenu,
    newText,
    restart,
    help
};

struct ShortcutKey {
    Shortcut what;
    std::string_view code;  // the key's place
    std::string_view text;  // or the character it types, where the place moves between layouts
    bool ctrl;
};

inline constexpr std::array<ShortcutKey, 7> SHORTCUT_KEYS{{
    {Shortcut::settings, "Comma", ",", true},
    {Shortcut::lessons, "KeyL", "", true},
    {Shortcut::progress, "KeyP", "", true},
    {Shortcut::testMenu, "KeyT", "", true},
    {Shortcut::newText, "KeyN", "", true},
    {Shortcut::restart, "KeyR", "", true},
    {Shortcut::help, "F1", "", false},
}};

// The shortcut a key press makes, if any (Shift, Alt and the system key make none).
std::optional<Shortcut> shortcutOf(const KeyPress& key);

// Carries out the shortcut of a key press; false when the key is no shortcut. While the result
// dialog is open only the list of shortcuts opens: the dialog keeps the learner until closed.
bool runShortcut(App& app, const KeyPress& key);

}  // namespace zv

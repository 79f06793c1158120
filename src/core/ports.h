#pragma once
// What a keystroke lights and sounds besides the run itself: the on-screen keyboard's marks, the
// finger guide and the key sounds. The typing engine drives them (the settings panel also redraws
// the keyboard and plays the sounds' preview); the rooms below them (keyboard, sound) implement
// them, so the interfaces live down here where all can see them.

#include <optional>
#include <string_view>

#include "core/lang.h"

namespace zv {

struct KeyLookup;

class KeyboardMarks {
public:
    virtual ~KeyboardMarks() = default;
    virtual std::optional<Lang> currentLang() const = 0;
    virtual void renderKeyboard(Lang lang) = 0;
    virtual void pressVisual(std::string_view code) = 0;
    virtual void flashWrong(std::string_view code) = 0;
    // Lights the key for `ch` (empty: none) and returns its lookup, or nullptr.
    virtual const KeyLookup* setNextKey(std::u32string_view ch) = 0;
};

class FingerMarks {
public:
    virtual ~FingerMarks() = default;
    // Lights a finger ("l2" … "r5", "thumb"); empty clears the highlight.
    virtual void highlight(std::string_view finger) = 0;
};

class KeySounds {
public:
    virtual ~KeySounds() = default;
    virtual void key(bool correct) = 0;
    virtual void finish(bool success) = 0;
    // The three-hit sample the settings panel plays; silent while the sound is off.
    virtual void preview() = 0;
};

}  // namespace zv

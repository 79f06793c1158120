#pragma once
// What a keystroke lights and sounds besides the run itself: the on-screen keyboard's marks, the
// finger guide and the key sounds. The typing engine drives them (the settings panel also redraws
// the keyboard and plays the sounds' preview); the rooms below them (keyboard, sound) implement
// them, so the interfaces live down here where all can see them. The speech output, which the
// run's voice drives, lives here too.

#include <cstdint>
#include <optional>
#include <string>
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

// What the voice says, spoken somewhere else: `say` only posts the request and returns at once,
// so it may be called from a keystroke. A newer utterance cuts the one before. A machine without
// a speech engine or without sound is silent, and nothing reports it.
class SpeechOutput {
public:
    struct Counts {
        std::uint64_t produced = 0;  // samples the engine made, at the output's rate
        std::uint64_t played = 0;    // samples the sound output mixed in
    };

    virtual ~SpeechOutput() = default;
    // `rate` in words a minute; `lang` picks the voice.
    virtual void say(std::string text, Lang lang, int rate) = 0;
    // Cuts whatever is being said.
    virtual void stop() = 0;
    virtual Counts counts() const = 0;
};

class NullSpeech final : public SpeechOutput {
public:
    void say(std::string, Lang, int) override {}
    void stop() override {}
    Counts counts() const override { return {}; }
};

}  // namespace zv

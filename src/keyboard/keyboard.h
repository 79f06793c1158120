#pragma once
// The on-screen keyboard: the main board of the practice language with its key states (the next
// key and its Shift, the dip of a press, the red flash of a wrong press), pointer presses that
// type through the bus, and the passive board the heat view draws.
//
// The board is plain data; views draw it and listen for changes. A keystroke touches only the
// keys whose state changed, and the board is rebuilt only by renderKeyboard.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/lang.h"
#include "core/observers.h"
#include "core/platform.h"
#include "core/ports.h"
#include "keyboard/layouts.h"

namespace zv {

// Key states, as bits of KeyView::state.
enum KeyState : std::uint8_t {
    KEY_NEXT = 1,        // the key to press next, or the Shift key to hold for it
    KEY_NEXT_SHIFT = 2,  // the next character is this key's shifted one
    KEY_PRESSED = 4,     // just pressed: a short dip
    KEY_FLASH_ERR = 8,   // just pressed in error: a short red flash
    KEY_HEAT_NA = 16,    // passive board: a letter key without enough data
};

enum class KeyKind : std::uint8_t { typing, special, space };

// How long a press dips a key, and how long a wrong press keeps it red.
inline constexpr double PRESS_MS = 130;
inline constexpr double FLASH_MS = 260;

// The main board's rows: four rows of typing keys with their edge keys, then Ctrl, Alt, the
// space bar, Alt and Ctrl.
inline constexpr int MODS_ROW = 4;

struct KeyView {
    KeyKind kind = KeyKind::typing;
    std::string_view code;        // static text
    int row = 0;                  // 0 to 3, or MODS_ROW
    double weight = 1;            // share of the row's width
    std::string_view finger;      // typing keys only
    std::string_view widthStyle;  // special keys: k-esc, k-bksp …
    std::u32string base;          // typing keys and the space bar
    std::u32string shift;         // typing keys with a shifted character
    // Labels, UTF-8; empty when the key shows none.
    std::string shiftLabel;
    std::string mainLabel;
    std::string latinLabel;
    std::string caption;  // special keys
    bool bump = false;    // the home-row mark on KeyF and KeyJ
    std::uint8_t state = 0;
    // Passive board: the error colour's share of the fill in whole percent, and the tag text.
    std::optional<int> heatShare;
    std::string heatTag;

    bool has(KeyState s) const { return (state & s) != 0; }
};

// The plain letter pair rule: a one-letter key whose shifted character is just its default
// upper case shows no shift label. Default (locale-free) case mappings.
bool isPlainLetterPair(std::u32string_view base, std::u32string_view shift);

// Whether the main board gives the key of `code` a Latin label, and which.
std::string latinHint(const Layout& layout, std::string_view code, std::u32string_view base);

// A heat value of a key's normal text: 0 to 1, or none when there is not enough data.
using HeatFn = std::function<std::optional<double>(std::u32string_view base)>;

// The passive board: the four rows of typing keys, with shift and main labels, no Latin labels,
// and with a heat function the heat fill, tag or heat-na of every letter key.
std::vector<KeyView> renderBoard(Lang lang, const HeatFn& heat = {});

// Half-up rounding of the heat figures: the fill's error share and the tag's percent.
int heatSharePercent(double value);
int heatTagPercent(double value);

// The finger-zone band of a typing key: the share of `accent` in its accent / accent-2 mix and
// the band's opacity; both zero for a key without a finger zone.
struct ZoneMix {
    double accentShare = 0;
    double opacity = 0;
};
ZoneMix keyZoneMix(std::string_view finger);

class Keyboard final : public KeyboardMarks {
public:
    Keyboard(Scheduler& scheduler, Bus& bus) : scheduler_(scheduler), bus_(bus) {}
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Starts taking key releases. Called once at boot, before the first render.
    void init() { initialised_ = true; }

    std::optional<Lang> currentLang() const override { return lang_; }
    void renderKeyboard(Lang lang) override;
    const KeyLookup* setNextKey(std::u32string_view ch) override;
    void pressVisual(std::string_view code) override;
    void flashWrong(std::string_view code) override;

    // A physical key went up anywhere in the window: its dip ends at once.
    void keyReleased(std::string_view code);

    // The pointer went down on key `index` of the main board. Types through `virtual-key`
    // unless the key is a Shift or another special key; returns whether it typed.
    bool pointerPress(std::size_t index);

    const std::vector<KeyView>& keys() const { return keys_; }
    // The character due and the key that types it (null when none does), as setNextKey left them.
    const std::u32string& nextChar() const { return nextChar_; }
    const KeyLookup* nextKey() const { return nextKey_; }
    // Index of the key with `code`, or -1.
    int find(std::string_view code) const;

    // The whole board was replaced (renderKeyboard).
    Observers<> rebuilt;
    // The state of the key at this index changed.
    Observers<std::size_t> keyChanged;
    // The character due or its key changed (setNextKey).
    Observers<> nextChanged;

private:
    struct Timers {
        Scheduler::TimerId press = 0;
        Scheduler::TimerId flash = 0;
    };
    void setState(std::size_t index, std::uint8_t state);
    void mark(std::string_view code, KeyState state, double ms, Scheduler::TimerId Timers::*timer);
    void cancelTimers();

    Scheduler& scheduler_;
    Bus& bus_;
    bool initialised_ = false;
    std::optional<Lang> lang_;
    std::vector<KeyView> keys_;
    std::vector<Timers> timers_;
    std::u32string nextChar_;
    const KeyLookup* nextKey_ = nullptr;
};

}  // namespace zv

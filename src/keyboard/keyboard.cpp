/*
 * Builds the key lists of the practice board and the heat board from a layout, and runs the live
 * state of the practice board. renderKeyboard fills keys_ and a parallel timers_, and the other
 * methods address both by the same index. State changes go through setState, which notifies per
 * key, while mark adds a bit and schedules its removal. A pointer press dips the key and then
 * emits its text on the bus, without touching the next-key marks itself.
 */
#include "keyboard/keyboard.h"

#include <unicode/uchar.h>

#include <cmath>

#include "i18n/numbers.h"
#include "text/utf.h"

namespace zv {
namespace {

struct EdgeKey {
    std::string_view code;
    std::string_view caption;
    std::string_view widthStyle;
    double weight;
};

constexpr EdgeKey ESC{"Escape", "Esc", "k-esc", 1.1};
constexpr EdgeKey BACKSPACE{"Backspace", "\u232B", "k-bksp", 2};
constexpr EdgeKey TAB{"Tab", "Tab \u21E5", "k-tab", 1.6};
constexpr EdgeKey CAPS{"CapsLock", "Caps", "k-caps", 1.9};
constexpr EdgeKey ENTER{"Enter", "\u23CE", "k-enter", 2.3};
constexpr EdgeKey SHIFT_L{"ShiftLeft", "\u21E7 Shift", "k-shiftl", 2.3};
constexpr EdgeKey SHIFT_R{"ShiftRight", "Shift \u21E7", "k-shiftr", 2.7};
constexpr EdgeKey CTRL_L{"ControlLeft", "Ctrl", "k-ctrl", 1.5};
constexpr EdgeKey CTRL_R{"ControlRight", "Ctrl", "k-ctrl", 1.5};
constexpr EdgeKey ALT_L{"AltLeft", "Alt", "k-alt", 1.5};
constexpr EdgeKey ALT_R{"AltRight", "Alt", "k-alt", 1.5};

// Left and right edge keys of rows 0 to 3; a null code means none.
constexpr std::array<std::pair<EdgeKey, EdgeKey>, 4> EDGES{{
    {ESC, BACKSPACE},
    {TAB, {}},
    {CAPS, ENTER},
    {SHIFT_L, SHIFT_R},
}};

constexpr double SPACE_WEIGHT = 9;

KeyView special(const EdgeKey& edge, int row) {
    KeyView key;
    key.kind = KeyKind::special;
    key.code = edge.code;
    key.row = row;
    key.weight = edge.weight;
    key.widthStyle = edge.widthStyle;
    key.caption = std::string(edge.caption);
    return key;
}

KeyView typingKey(const KeyRecord& record, int row) {
    KeyView key;
    key.code = record.code;
    key.row = row;
    key.finger = record.finger;
    key.base = record.base;
    key.shift = record.shift;
    key.mainLabel = text::toUtf8(record.base);
    // A pair such as a and A shows only its main label, while 1 and ! show both.
    if (!record.shift.empty() && !isPlainLetterPair(record.base, record.shift)) {
        key.shiftLabel = text::toUtf8(record.shift);
    }
    key.bump = record.code == "KeyF" || record.code == "KeyJ";
    return key;
}

bool isLetter(char32_t c) {
    // The mask takes in every Unicode letter category, so Arabic letters, which have no case,
    // count too.
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

int halfUp(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

bool isPlainLetterPair(std::u32string_view base, std::u32string_view shift) {
    if (shift.empty() || base.size() != 1) return false;
    const auto c = static_cast<UChar32>(base[0]);
    // A caseless letter passes this test because its lower case is itself; its upper case is
    // itself as well, so a different shifted letter still gets a label.
    if (!isLetter(base[0]) || u_tolower(c) != c) return false;
    return shift.size() == 1 && static_cast<UChar32>(shift[0]) == u_toupper(c);
}

std::string latinHint(const Layout& layout, std::string_view code, std::u32string_view base) {
    if (layout.dir != Dir::rtl) return {};
    const std::string_view label = latinLabel(code);
    if (label.empty()) return {};
    for (char32_t c : base) {
        // One character in this range is enough, so a two-character lam-alef key gets its label.
        // The Arabic comma, semicolon and question mark lie below the range and do not count.
        if (c >= 0x0621 && c <= 0x06FF) return std::string(label);
    }
    return {};
}

int heatSharePercent(double value) {
    // The share tops out at 85 for a value of 1. A value of 0.5 gives 42.5, which rounds up to 43,
    // while its tag reads 50.
    return halfUp(value * 85);
}
int heatTagPercent(double value) {
    return halfUp(value * 100);
}

ZoneMix keyZoneMix(std::string_view finger) {
    // The thumb and an empty finger id end here with no band.
    if (finger.size() != 2 || (finger[0] != 'l' && finger[0] != 'r')) return {};
    switch (finger[1]) {
        case '5':
            return {1.0, 0.52};
        case '4':
            return {0.62, 0.46};
        case '3':
            return {0.28, 0.42};
        case '2':
            return {0.0, 0.48};
        default:
            return {};
    }
}

std::vector<KeyView> renderBoard(Lang lang, const HeatFn& heat) {
    const Layout& layout = LAYOUTS()[lang];
    std::vector<KeyView> keys;
    keys.reserve(47);
    for (int row = 0; row < 4; ++row) {
        for (const KeyRecord& record : layout.rows[static_cast<std::size_t>(row)]) {
            keys.push_back(typingKey(record, row));
        }
    }
    if (!heat) return keys;
    for (KeyView& key : keys) {
        bool letter = false;
        // One letter anywhere in the base makes it a letter key; heat is then asked once for the
        // whole base, not per character.
        for (char32_t c : key.base) letter = letter || isLetter(c);
        if (!letter) continue;  // digits and punctuation stay as they are
        const std::optional<double> value = heat(key.base);
        if (!value) {
            // The tag stays empty here, and heatBoardWords passes over such a key.
            key.state |= KEY_HEAT_NA;
            continue;
        }
        key.heatShare = heatSharePercent(*value);
        key.heatTag = percentText(lang, std::to_string(heatTagPercent(*value)));
    }
    return keys;
}

Keyboard::~Keyboard() {
    cancelTimers();
}

// The pending callbacks hold this and an index into keys_ and timers_, so they must not outlive
// the board or the object. The ids are not zeroed here: the destructor drops them and
// renderKeyboard overwrites them.
void Keyboard::cancelTimers() {
    for (const Timers& t : timers_) {
        if (t.press) scheduler_.cancel(t.press);
        if (t.flash) scheduler_.cancel(t.flash);
    }
}

void Keyboard::renderKeyboard(Lang lang) {
    cancelTimers();  // the old board's states go with it
    lang_ = lang;
    const Layout& layout = LAYOUTS()[lang];
    keys_.clear();
    keys_.reserve(47 + 13);
    for (int row = 0; row < 4; ++row) {
        const auto& [left, right] = EDGES[static_cast<std::size_t>(row)];
        if (!left.code.empty()) keys_.push_back(special(left, row));
        for (const KeyRecord& record : layout.rows[static_cast<std::size_t>(row)]) {
            KeyView key = typingKey(record, row);
            key.latinLabel = latinHint(layout, record.code, record.base);
            keys_.push_back(std::move(key));
        }
        if (!right.code.empty()) keys_.push_back(special(right, row));
    }
    keys_.push_back(special(CTRL_L, MODS_ROW));
    keys_.push_back(special(ALT_L, MODS_ROW));
    KeyView space;
    space.kind = KeyKind::space;
    space.code = "Space";
    space.row = MODS_ROW;
    space.weight = SPACE_WEIGHT;
    space.base = U" ";
    keys_.push_back(std::move(space));
    keys_.push_back(special(ALT_R, MODS_ROW));
    keys_.push_back(special(CTRL_R, MODS_ROW));
    // The timers must match the new keys before observers hear of the board, as they may mark a
    // key at once. The next-key marks are gone by now although nextChar_ and nextKey_ remain;
    // setNextKey has to be called again to restore them.
    timers_.assign(keys_.size(), Timers{});
    rebuilt.notify();
}

int Keyboard::find(std::string_view code) const {
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k].code == code) return static_cast<int>(k);
    }
    return -1;
}

void Keyboard::setState(std::size_t index, std::uint8_t state) {
    if (keys_[index].state == state) return;
    keys_[index].state = state;
    keyChanged.notify(index);
}

const KeyLookup* Keyboard::setNextKey(std::u32string_view ch) {
    // An empty character, or a call before the first render, gives null, and the pass below then
    // clears the old marks.
    const KeyLookup* key = (!ch.empty() && lang_) ? keyFor(*lang_, ch) : nullptr;
    int target = -1;
    int shiftKey = -1;
    if (key) {
        target = find(key->code);
        if (key->shift) {
            // Shift is held by the other hand: a key for l5 marks ShiftRight, and one for r2 marks
            // ShiftLeft.
            shiftKey =
                find(!key->finger.empty() && key->finger[0] == 'l' ? "ShiftRight" : "ShiftLeft");
        }
    }
    // One pass, so a key that stays marked is not cleared and marked again.
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        // Only the two next bits are recomputed, so a running dip or flash survives: state 5
        // becomes 4 when the key is no longer due.
        std::uint8_t state = keys_[k].state & ~(KEY_NEXT | KEY_NEXT_SHIFT);
        if (static_cast<int>(k) == target)
            state |= key->shift ? KEY_NEXT | KEY_NEXT_SHIFT : KEY_NEXT;
        if (static_cast<int>(k) == shiftKey) state |= KEY_NEXT;
        setState(k, state);
    }
    // The key is compared too, because the same character can sit elsewhere after a change of
    // language.
    if (nextChar_ != ch || nextKey_ != key) {
        nextChar_ = ch;
        nextKey_ = key;
        nextChanged.notify();
    }
    return key;
}

// The member pointer picks the press or the flash timer, so both can run on one key without
// cancelling each other.
void Keyboard::mark(std::string_view code, KeyState state, double ms,
                    Scheduler::TimerId Timers::*timer) {
    const int found = find(code);
    if (found < 0) return;
    const auto index = static_cast<std::size_t>(found);
    setState(index, keys_[index].state | state);
    Scheduler::TimerId& pending = timers_[index].*timer;
    // A repeat restarts the full time. With presses at 0 and 100 ms the dip ends at 230; the first
    // timer would have ended it at 130.
    if (pending) scheduler_.cancel(pending);
    pending = scheduler_.setTimeout(ms, [this, index, state, timer] {
        timers_[index].*timer = 0;
        setState(index, keys_[index].state & ~state);
    });
}

void Keyboard::pressVisual(std::string_view code) {
    mark(code, KEY_PRESSED, PRESS_MS, &Timers::press);
}

void Keyboard::flashWrong(std::string_view code) {
    mark(code, KEY_FLASH_ERR, FLASH_MS, &Timers::flash);
}

void Keyboard::keyReleased(std::string_view code) {
    if (!initialised_) return;
    // The pending removal is left to run out; it finds the state already gone.
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        // Only the dip ends; a red flash stays until its own timer fires.
        if (keys_[k].code == code) setState(k, keys_[k].state & ~KEY_PRESSED);
    }
}

bool Keyboard::pointerPress(std::size_t index) {
    if (index >= keys_.size()) return false;
    const KeyView& key = keys_[index];
    if (key.kind == KeyKind::special) return false;  // Shift and the other edge keys type nothing
    // The shifted text is typed only while it is the one due. Text and code are copied out before
    // pressVisual, whose observers could rebuild the board and leave the reference dangling.
    const std::u32string ch =
        (key.has(KEY_NEXT_SHIFT) && !key.shift.empty()) ? key.shift : key.base;
    const std::string code(key.code);
    pressVisual(code);
    bus_.virtualKey.emit(VirtualKey{ch, code});
    return true;
}

}  // namespace zv

#include "keyboard/scan_codes.h"

#include <array>
#include <cstddef>

namespace zv {
namespace {

struct NativeKey {
    std::uint16_t value;
    std::string_view code;
};

// Spreads a list of keys into a table indexed by the native value. The lists below read like the
// platform's own key tables; a value listed twice or out of range stops the build here.
template <std::size_t Size, std::size_t Count>
consteval std::array<std::string_view, Size> directIndex(const NativeKey (&keys)[Count]) {
    std::array<std::string_view, Size> table{};
    for (const NativeKey& key : keys) {
        if (key.value >= Size || !table[key.value].empty())
            throw "native key out of range or twice";
        table[key.value] = key.code;
    }
    return table;
}

// X11 and Wayland keycodes: evdev + 8, named after the xkb evdev keycodes file.
constexpr NativeKey X11_KEYS[] = {
    {9, "Escape"},
    {10, "Digit1"},  // <AE01>
    {11, "Digit2"},
    {12, "Digit3"},
    {13, "Digit4"},
    {14, "Digit5"},
    {15, "Digit6"},
    {16, "Digit7"},
    {17, "Digit8"},
    {18, "Digit9"},
    {19, "Digit0"},
    {20, "Minus"},
    {21, "Equal"},
    {22, "Backspace"},
    {23, "Tab"},
    {24, "KeyQ"},  // <AD01>
    {25, "KeyW"},
    {26, "KeyE"},
    {27, "KeyR"},
    {28, "KeyT"},
    {29, "KeyY"},
    {30, "KeyU"},
    {31, "KeyI"},
    {32, "KeyO"},
    {33, "KeyP"},
    {34, "BracketLeft"},
    {35, "BracketRight"},
    {36, "Enter"},
    {37, "ControlLeft"},
    {38, "KeyA"},  // <AC01>
    {39, "KeyS"},
    {40, "KeyD"},
    {41, "KeyF"},
    {42, "KeyG"},
    {43, "KeyH"},
    {44, "KeyJ"},
    {45, "KeyK"},
    {46, "KeyL"},
    {47, "Semicolon"},
    {48, "Quote"},
    {49, "Backquote"},  // <TLDE>, out of row order in evdev
    {50, "ShiftLeft"},
    {51, "Backslash"},  // <BKSL>: above Enter on ANSI, left of Enter on ISO
    {52, "KeyZ"},       // <AB01>
    {53, "KeyX"},
    {54, "KeyC"},
    {55, "KeyV"},
    {56, "KeyB"},
    {57, "KeyN"},
    {58, "KeyM"},
    {59, "Comma"},
    {60, "Period"},
    {61, "Slash"},
    {62, "ShiftRight"},
    {63, "NumpadMultiply"},
    {64, "AltLeft"},
    {65, "Space"},
    {66, "CapsLock"},
    {67, "F1"},
    {68, "F2"},
    {69, "F3"},
    {70, "F4"},
    {71, "F5"},
    {72, "F6"},
    {73, "F7"},
    {74, "F8"},
    {75, "F9"},
    {76, "F10"},
    {77, "NumLock"},
    {78, "ScrollLock"},
    {79, "Numpad7"},
    {80, "Numpad8"},
    {81, "Numpad9"},
    {82, "NumpadSubtract"},
    {83, "Numpad4"},
    {84, "Numpad5"},
    {85, "Numpad6"},
    {86, "NumpadAdd"},
    {87, "Numpad1"},
    {88, "Numpad2"},
    {89, "Numpad3"},
    {90, "Numpad0"},
    {91, "NumpadDecimal"},
    // 92 is xkb's virtual <LVL3>, no physical key.
    {94, "IntlBackslash"},  // <LSGT>, the ISO key left of Z
    {95, "F11"},
    {96, "F12"},
    {97, "IntlRo"},  // <AB11>
    {98, "Lang3"},   // Katakana
    {99, "Lang4"},   // Hiragana
    {100, "Convert"},
    {101, "KanaMode"},
    {102, "NonConvert"},
    {104, "NumpadEnter"},
    {105, "ControlRight"},
    {106, "NumpadDivide"},
    {107, "PrintScreen"},
    {108, "AltRight"},
    {110, "Home"},
    {111, "ArrowUp"},
    {112, "PageUp"},
    {113, "ArrowLeft"},
    {114, "ArrowRight"},
    {115, "End"},
    {116, "ArrowDown"},
    {117, "PageDown"},
    {118, "Insert"},
    {119, "Delete"},
    {125, "NumpadEqual"},
    {127, "Pause"},
    {129, "NumpadComma"},
    {130, "Lang1"},    // Hangul
    {131, "Lang2"},    // Hanja
    {132, "IntlYen"},  // <AE13>
    {133, "MetaLeft"},
    {134, "MetaRight"},
    {135, "ContextMenu"},  // <COMP>
    {191, "F13"},
    {192, "F14"},
    {193, "F15"},
    {194, "F16"},
    {195, "F17"},
    {196, "F18"},
    {197, "F19"},
    {198, "F20"},
    {199, "F21"},
    {200, "F22"},
    {201, "F23"},
    {202, "F24"},
};

// Windows set-1 scan codes; the E0-prefixed keys sit at 0x100 + their second byte, as Qt hands
// them over.
constexpr std::uint32_t E0 = 0x100;

constexpr NativeKey WINDOWS_KEYS[] = {
    {0x01, "Escape"},
    {0x02, "Digit1"},
    {0x03, "Digit2"},
    {0x04, "Digit3"},
    {0x05, "Digit4"},
    {0x06, "Digit5"},
    {0x07, "Digit6"},
    {0x08, "Digit7"},
    {0x09, "Digit8"},
    {0x0A, "Digit9"},
    {0x0B, "Digit0"},
    {0x0C, "Minus"},
    {0x0D, "Equal"},
    {0x0E, "Backspace"},
    {0x0F, "Tab"},
    {0x10, "KeyQ"},
    {0x11, "KeyW"},
    {0x12, "KeyE"},
    {0x13, "KeyR"},
    {0x14, "KeyT"},
    {0x15, "KeyY"},
    {0x16, "KeyU"},
    {0x17, "KeyI"},
    {0x18, "KeyO"},
    {0x19, "KeyP"},
    {0x1A, "BracketLeft"},
    {0x1B, "BracketRight"},
    {0x1C, "Enter"},
    {0x1D, "ControlLeft"},
    {0x1E, "KeyA"},
    {0x1F, "KeyS"},
    {0x20, "KeyD"},
    {0x21, "KeyF"},
    {0x22, "KeyG"},
    {0x23, "KeyH"},
    {0x24, "KeyJ"},
    {0x25, "KeyK"},
    {0x26, "KeyL"},
    {0x27, "Semicolon"},
    {0x28, "Quote"},
    {0x29, "Backquote"},
    {0x2A, "ShiftLeft"},
    {0x2B, "Backslash"},
    {0x2C, "KeyZ"},
    {0x2D, "KeyX"},
    {0x2E, "KeyC"},
    {0x2F, "KeyV"},
    {0x30, "KeyB"},
    {0x31, "KeyN"},
    {0x32, "KeyM"},
    {0x33, "Comma"},
    {0x34, "Period"},
    {0x35, "Slash"},
    {0x36, "ShiftRight"},
    {0x37, "NumpadMultiply"},
    {0x38, "AltLeft"},
    {0x39, "Space"},
    {0x3A, "CapsLock"},
    {0x3B, "F1"},
    {0x3C, "F2"},
    {0x3D, "F3"},
    {0x3E, "F4"},
    {0x3F, "F5"},
    {0x40, "F6"},
    {0x41, "F7"},
    {0x42, "F8"},
    {0x43, "F9"},
    {0x44, "F10"},
    // Set 1 puts Num Lock at 0x45 and Pause at E1 1D 45, but Windows reports Num Lock as the
    // extended key and Pause as plain 0x45.
    {0x45, "Pause"},
    {0x46, "ScrollLock"},
    {0x47, "Numpad7"},
    {0x48, "Numpad8"},
    {0x49, "Numpad9"},
    {0x4A, "NumpadSubtract"},
    {0x4B, "Numpad4"},
    {0x4C, "Numpad5"},
    {0x4D, "Numpad6"},
    {0x4E, "NumpadAdd"},
    {0x4F, "Numpad1"},
    {0x50, "Numpad2"},
    {0x51, "Numpad3"},
    {0x52, "Numpad0"},
    {0x53, "NumpadDecimal"},
    {0x54, "PrintScreen"},    // Alt+Print Screen arrives as SysRq
    {0x56, "IntlBackslash"},  // the ISO key left of Z
    {0x57, "F11"},
    {0x58, "F12"},
    {0x59, "NumpadEqual"},
    {0x64, "F13"},
    {0x65, "F14"},
    {0x66, "F15"},
    {0x67, "F16"},
    {0x68, "F17"},
    {0x69, "F18"},
    {0x6A, "F19"},
    {0x6B, "F20"},
    {0x6C, "F21"},
    {0x6D, "F22"},
    {0x6E, "F23"},
    {0x70, "KanaMode"},
    {0x71, "Lang2"},  // Hanja
    {0x72, "Lang1"},  // Hangul
    {0x73, "IntlRo"},
    {0x76, "F24"},
    {0x79, "Convert"},
    {0x7B, "NonConvert"},
    {0x7D, "IntlYen"},
    {0x7E, "NumpadComma"},
    {E0 | 0x1C, "NumpadEnter"},
    {E0 | 0x1D, "ControlRight"},
    {E0 | 0x35, "NumpadDivide"},
    {E0 | 0x37, "PrintScreen"},
    {E0 | 0x38, "AltRight"},
    {E0 | 0x45, "NumLock"},
    {E0 | 0x46, "Pause"},  // Ctrl+Pause arrives as Break
    {E0 | 0x47, "Home"},
    {E0 | 0x48, "ArrowUp"},
    {E0 | 0x49, "PageUp"},
    {E0 | 0x4B, "ArrowLeft"},
    {E0 | 0x4D, "ArrowRight"},
    {E0 | 0x4F, "End"},
    {E0 | 0x50, "ArrowDown"},
    {E0 | 0x51, "PageDown"},
    {E0 | 0x52, "Insert"},
    {E0 | 0x53, "Delete"},
    {E0 | 0x5B, "MetaLeft"},
    {E0 | 0x5C, "MetaRight"},
    {E0 | 0x5D, "ContextMenu"},
};

// macOS virtual key codes (kVK_… in Carbon's Events.h). The letter block follows the order of the
// original Apple keyboard matrix, hence the jumps.
constexpr NativeKey MAC_KEYS[] = {
    {0x00, "KeyA"},
    {0x01, "KeyS"},
    {0x02, "KeyD"},
    {0x03, "KeyF"},
    {0x04, "KeyH"},
    {0x05, "KeyG"},
    {0x06, "KeyZ"},
    {0x07, "KeyX"},
    {0x08, "KeyC"},
    {0x09, "KeyV"},
    {0x0A, "IntlBackslash"},  // kVK_ISO_Section
    {0x0B, "KeyB"},
    {0x0C, "KeyQ"},
    {0x0D, "KeyW"},
    {0x0E, "KeyE"},
    {0x0F, "KeyR"},
    {0x10, "KeyY"},
    {0x11, "KeyT"},
    {0x12, "Digit1"},
    {0x13, "Digit2"},
    {0x14, "Digit3"},
    {0x15, "Digit4"},
    {0x16, "Digit6"},
    {0x17, "Digit5"},
    {0x18, "Equal"},
    {0x19, "Digit9"},
    {0x1A, "Digit7"},
    {0x1B, "Minus"},
    {0x1C, "Digit8"},
    {0x1D, "Digit0"},
    {0x1E, "BracketRight"},
    {0x1F, "KeyO"},
    {0x20, "KeyU"},
    {0x21, "BracketLeft"},
    {0x22, "KeyI"},
    {0x23, "KeyP"},
    {0x24, "Enter"},
    {0x25, "KeyL"},
    {0x26, "KeyJ"},
    {0x27, "Quote"},
    {0x28, "KeyK"},
    {0x29, "Semicolon"},
    {0x2A, "Backslash"},
    {0x2B, "Comma"},
    {0x2C, "Slash"},
    {0x2D, "KeyN"},
    {0x2E, "KeyM"},
    {0x2F, "Period"},
    {0x30, "Tab"},
    {0x31, "Space"},
    {0x32, "Backquote"},  // kVK_ANSI_Grave
    {0x33, "Backspace"},  // kVK_Delete
    {0x35, "Escape"},
    {0x36, "MetaRight"},  // right Command
    {0x37, "MetaLeft"},
    {0x38, "ShiftLeft"},
    {0x39, "CapsLock"},
    {0x3A, "AltLeft"},  // Option
    {0x3B, "ControlLeft"},
    {0x3C, "ShiftRight"},
    {0x3D, "AltRight"},
    {0x3E, "ControlRight"},
    {0x3F, "Fn"},
    {0x40, "F17"},
    {0x41, "NumpadDecimal"},
    {0x43, "NumpadMultiply"},
    {0x45, "NumpadAdd"},
    {0x47, "NumLock"},  // the keypad's Clear key sits where Num Lock is
    {0x4B, "NumpadDivide"},
    {0x4C, "NumpadEnter"},
    {0x4E, "NumpadSubtract"},
    {0x4F, "F18"},
    {0x50, "F19"},
    {0x51, "NumpadEqual"},
    {0x52, "Numpad0"},
    {0x53, "Numpad1"},
    {0x54, "Numpad2"},
    {0x55, "Numpad3"},
    {0x56, "Numpad4"},
    {0x57, "Numpad5"},
    {0x58, "Numpad6"},
    {0x59, "Numpad7"},
    {0x5A, "F20"},
    {0x5B, "Numpad8"},
    {0x5C, "Numpad9"},
    {0x5D, "IntlYen"},      // kVK_JIS_Yen
    {0x5E, "IntlRo"},       // kVK_JIS_Underscore
    {0x5F, "NumpadComma"},  // kVK_JIS_KeypadComma
    {0x60, "F5"},
    {0x61, "F6"},
    {0x62, "F7"},
    {0x63, "F3"},
    {0x64, "F8"},
    {0x65, "F9"},
    {0x66, "Lang2"},  // kVK_JIS_Eisu
    {0x67, "F11"},
    {0x68, "Lang1"},  // kVK_JIS_Kana
    {0x69, "F13"},
    {0x6A, "F16"},
    {0x6B, "F14"},
    {0x6D, "F10"},
    {0x6E, "ContextMenu"},
    {0x6F, "F12"},
    {0x71, "F15"},
    {0x72, "Insert"},  // labelled Help on Apple boards
    {0x73, "Home"},
    {0x74, "PageUp"},
    {0x75, "Delete"},  // kVK_ForwardDelete
    {0x76, "F4"},
    {0x77, "End"},
    {0x78, "F2"},
    {0x79, "PageDown"},
    {0x7A, "F1"},
    {0x7B, "ArrowLeft"},
    {0x7C, "ArrowRight"},
    {0x7D, "ArrowDown"},
    {0x7E, "ArrowUp"},
};

// X keycodes end at 255; Windows needs the 0x100 flag; Mac codes end at 0x7E.
constexpr auto X11_CODES = directIndex<256>(X11_KEYS);
constexpr auto WINDOWS_CODES = directIndex<2 * E0>(WINDOWS_KEYS);
constexpr auto MAC_CODES = directIndex<128>(MAC_KEYS);

template <std::size_t Size>
std::string_view at(const std::array<std::string_view, Size>& table, std::uint32_t value) {
    return value < Size ? table[value] : std::string_view{};
}

}  // namespace

std::string_view codeFromX11Keycode(std::uint32_t keycode) {
    return at(X11_CODES, keycode);
}

std::string_view codeFromWindowsScanCode(std::uint32_t scanCode) {
    // 0xE0xx as printed in scan code tables; folded onto Qt's 0x1xx form.
    if ((scanCode >> 8) == 0xE0) scanCode = E0 | (scanCode & 0xFF);
    return at(WINDOWS_CODES, scanCode);
}

std::string_view codeFromMacKeyCode(std::uint32_t virtualKey) {
    return at(MAC_CODES, virtualKey);
}

std::string_view codeFromNative(NativeKeys platform, std::uint32_t value) {
    switch (platform) {
        case NativeKeys::x11:
            return codeFromX11Keycode(value);
        case NativeKeys::windows:
            return codeFromWindowsScanCode(value);
        case NativeKeys::mac:
            return codeFromMacKeyCode(value);
    }
    return {};
}

}  // namespace zv

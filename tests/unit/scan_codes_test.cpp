#include "keyboard/scan_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zv {
namespace {

constexpr std::array<NativeKeys, 3> PLATFORMS{NativeKeys::x11, NativeKeys::windows,
                                              NativeKeys::mac};

// A key the platform does not have.
constexpr std::uint32_t NONE = 0xFFFFFFFF;

// One physical key and its number on each platform, Windows written as scan code tables print it
// (0xE0xx for the E0-prefixed keys). Laid out by key, not by number as the tables in the source
// are, so a slip in either shows up as a mismatch.
struct BoardKey {
    std::string_view code;
    std::uint32_t x11;
    std::uint32_t windows;
    std::uint32_t mac;

    std::uint32_t on(NativeKeys platform) const {
        switch (platform) {
            case NativeKeys::x11:
                return x11;
            case NativeKeys::windows:
                return windows;
            case NativeKeys::mac:
                return mac;
        }
        return NONE;
    }
};

std::string_view platformName(NativeKeys platform) {
    switch (platform) {
        case NativeKeys::x11:
            return "x11";
        case NativeKeys::windows:
            return "windows";
        case NativeKeys::mac:
            return "mac";
    }
    return "?";
}

std::string hex(std::uint32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(value));
    return buf;
}

// The four main rows and Space: every key the lessons ask for.
constexpr BoardKey TYPING_KEYS[] = {
    {"Backquote", 49, 0x29, 0x32},    {"Digit1", 10, 0x02, 0x12},
    {"Digit2", 11, 0x03, 0x13},       {"Digit3", 12, 0x04, 0x14},
    {"Digit4", 13, 0x05, 0x15},       {"Digit5", 14, 0x06, 0x17},
    {"Digit6", 15, 0x07, 0x16},       {"Digit7", 16, 0x08, 0x1A},
    {"Digit8", 17, 0x09, 0x1C},       {"Digit9", 18, 0x0A, 0x19},
    {"Digit0", 19, 0x0B, 0x1D},       {"Minus", 20, 0x0C, 0x1B},
    {"Equal", 21, 0x0D, 0x18},        {"KeyQ", 24, 0x10, 0x0C},
    {"KeyW", 25, 0x11, 0x0D},         {"KeyE", 26, 0x12, 0x0E},
    {"KeyR", 27, 0x13, 0x0F},         {"KeyT", 28, 0x14, 0x11},
    {"KeyY", 29, 0x15, 0x10},         {"KeyU", 30, 0x16, 0x20},
    {"KeyI", 31, 0x17, 0x22},         {"KeyO", 32, 0x18, 0x1F},
    {"KeyP", 33, 0x19, 0x23},         {"BracketLeft", 34, 0x1A, 0x21},
    {"BracketRight", 35, 0x1B, 0x1E}, {"Backslash", 51, 0x2B, 0x2A},
    {"KeyA", 38, 0x1E, 0x00},         {"KeyS", 39, 0x1F, 0x01},
    {"KeyD", 40, 0x20, 0x02},         {"KeyF", 41, 0x21, 0x03},
    {"KeyG", 42, 0x22, 0x05},         {"KeyH", 43, 0x23, 0x04},
    {"KeyJ", 44, 0x24, 0x26},         {"KeyK", 45, 0x25, 0x28},
    {"KeyL", 46, 0x26, 0x25},         {"Semicolon", 47, 0x27, 0x29},
    {"Quote", 48, 0x28, 0x27},        {"KeyZ", 52, 0x2C, 0x06},
    {"KeyX", 53, 0x2D, 0x07},         {"KeyC", 54, 0x2E, 0x08},
    {"KeyV", 55, 0x2F, 0x09},         {"KeyB", 56, 0x30, 0x0B},
    {"KeyN", 57, 0x31, 0x2D},         {"KeyM", 58, 0x32, 0x2E},
    {"Comma", 59, 0x33, 0x2B},        {"Period", 60, 0x34, 0x2F},
    {"Slash", 61, 0x35, 0x2C},        {"Space", 65, 0x39, 0x31},
};
static_assert(std::size(TYPING_KEYS) == 48);

// The other 57 keys of a 105-key ISO board. Macs have no Print Screen, Scroll Lock or Pause.
constexpr BoardKey REST_OF_ISO_BOARD[] = {
    {"IntlBackslash", 94, 0x56, 0x0A},
    {"Escape", 9, 0x01, 0x35},
    {"Backspace", 22, 0x0E, 0x33},
    {"Tab", 23, 0x0F, 0x30},
    {"Enter", 36, 0x1C, 0x24},
    {"CapsLock", 66, 0x3A, 0x39},
    {"ShiftLeft", 50, 0x2A, 0x38},
    {"ShiftRight", 62, 0x36, 0x3C},
    {"ControlLeft", 37, 0x1D, 0x3B},
    {"ControlRight", 105, 0xE01D, 0x3E},
    {"AltLeft", 64, 0x38, 0x3A},
    {"AltRight", 108, 0xE038, 0x3D},
    {"MetaLeft", 133, 0xE05B, 0x37},
    {"MetaRight", 134, 0xE05C, 0x36},
    {"ContextMenu", 135, 0xE05D, 0x6E},
    {"F1", 67, 0x3B, 0x7A},
    {"F2", 68, 0x3C, 0x78},
    {"F3", 69, 0x3D, 0x63},
    {"F4", 70, 0x3E, 0x76},
    {"F5", 71, 0x3F, 0x60},
    {"F6", 72, 0x40, 0x61},
    {"F7", 73, 0x41, 0x62},
    {"F8", 74, 0x42, 0x64},
    {"F9", 75, 0x43, 0x65},
    {"F10", 76, 0x44, 0x6D},
    {"F11", 95, 0x57, 0x67},
    {"F12", 96, 0x58, 0x6F},
    {"PrintScreen", 107, 0xE037, NONE},
    {"ScrollLock", 78, 0x46, NONE},
    {"Pause", 127, 0x45, NONE},
    {"Insert", 118, 0xE052, 0x72},
    {"Delete", 119, 0xE053, 0x75},
    {"Home", 110, 0xE047, 0x73},
    {"End", 115, 0xE04F, 0x77},
    {"PageUp", 112, 0xE049, 0x74},
    {"PageDown", 117, 0xE051, 0x79},
    {"ArrowUp", 111, 0xE048, 0x7E},
    {"ArrowDown", 116, 0xE050, 0x7D},
    {"ArrowLeft", 113, 0xE04B, 0x7B},
    {"ArrowRight", 114, 0xE04D, 0x7C},
    {"NumLock", 77, 0xE045, 0x47},
    {"NumpadDivide", 106, 0xE035, 0x4B},
    {"NumpadMultiply", 63, 0x37, 0x43},
    {"NumpadSubtract", 82, 0x4A, 0x4E},
    {"NumpadAdd", 86, 0x4E, 0x45},
    {"NumpadEnter", 104, 0xE01C, 0x4C},
    {"NumpadDecimal", 91, 0x53, 0x41},
    {"Numpad0", 90, 0x52, 0x52},
    {"Numpad1", 87, 0x4F, 0x53},
    {"Numpad2", 88, 0x50, 0x54},
    {"Numpad3", 89, 0x51, 0x55},
    {"Numpad4", 83, 0x4B, 0x56},
    {"Numpad5", 84, 0x4C, 0x57},
    {"Numpad6", 85, 0x4D, 0x58},
    {"Numpad7", 79, 0x47, 0x59},
    {"Numpad8", 80, 0x48, 0x5B},
    {"Numpad9", 81, 0x49, 0x5C},
};
static_assert(std::size(REST_OF_ISO_BOARD) == 57);

// Keys of Japanese, Brazilian and Apple boards that a 105-key board lacks.
constexpr BoardKey INTL_KEYS[] = {
    {"IntlRo", 97, 0x73, 0x5E},
    {"IntlYen", 132, 0x7D, 0x5D},
    {"NumpadEqual", 125, 0x59, 0x51},
    {"NumpadComma", 129, 0x7E, 0x5F},
};

// Names the tables may also give, for keys the boards above do not have.
constexpr std::string_view MORE_CODES[] = {
    "F13", "F14", "F15",   "F16",   "F17",   "F18",   "F19", "F20",     "F21",        "F22",
    "F23", "F24", "Lang1", "Lang2", "Lang3", "Lang4", "Fn",  "Convert", "NonConvert", "KanaMode",
};

// What Qt hands over for a Windows scan code written as 0xE0xx.
std::uint32_t qtForm(std::uint32_t scanCode) {
    return (scanCode >> 8) == 0xE0 ? 0x100 | (scanCode & 0xFF) : scanCode;
}

void expectBoard(std::span<const BoardKey> keys) {
    for (const BoardKey& key : keys) {
        for (NativeKeys platform : PLATFORMS) {
            const std::uint32_t value = key.on(platform);
            if (value == NONE) continue;
            SCOPED_TRACE(std::string(platformName(platform)) + " " + hex(value));
            EXPECT_EQ(codeFromNative(platform, value), key.code);
        }
        EXPECT_EQ(codeFromWindowsScanCode(qtForm(key.windows)), key.code)
            << "Qt's form of " << hex(key.windows);
    }
}

TEST(ScanCodesTest, TypingKeysOnEveryPlatform) {
    expectBoard(TYPING_KEYS);
}

TEST(ScanCodesTest, RestOfTheIsoBoardAndIntlKeysOnEveryPlatform) {
    expectBoard(REST_OF_ISO_BOARD);
    expectBoard(INTL_KEYS);
}

// Pairs that are easy to mix up: neighbours in the numbering that sit apart on the board, and
// keys that sit apart in the numbering but carry similar names.
TEST(ScanCodesTest, KnownTraps) {
    struct Trap {
        NativeKeys platform;
        std::uint32_t value;
        std::string_view code;
    };
    const Trap traps[] = {
        // evdev puts the ISO key and the row ends out of row order.
        {NativeKeys::x11, 94, "IntlBackslash"},
        {NativeKeys::x11, 49, "Backquote"},
        {NativeKeys::x11, 51, "Backslash"},
        {NativeKeys::x11, 105, "ControlRight"},
        {NativeKeys::x11, 108, "AltRight"},
        {NativeKeys::x11, 133, "MetaLeft"},
        {NativeKeys::x11, 134, "MetaRight"},
        {NativeKeys::x11, 135, "ContextMenu"},
        {NativeKeys::x11, 92, ""},  // xkb's virtual level-3 key, not a key on the board
        {NativeKeys::windows, 0x56, "IntlBackslash"},
        {NativeKeys::windows, 0x29, "Backquote"},
        {NativeKeys::windows, 0x2B, "Backslash"},
        // Mac numbers both sides of each modifier pair, Command right before left.
        {NativeKeys::mac, 0x32, "Backquote"},
        {NativeKeys::mac, 0x0A, "IntlBackslash"},
        {NativeKeys::mac, 0x2A, "Backslash"},
        {NativeKeys::mac, 0x24, "Enter"},
        {NativeKeys::mac, 0x4C, "NumpadEnter"},
        {NativeKeys::mac, 0x33, "Backspace"},
        {NativeKeys::mac, 0x75, "Delete"},
        {NativeKeys::mac, 0x37, "MetaLeft"},
        {NativeKeys::mac, 0x36, "MetaRight"},
        {NativeKeys::mac, 0x3A, "AltLeft"},
        {NativeKeys::mac, 0x3D, "AltRight"},
        {NativeKeys::mac, 0x38, "ShiftLeft"},
        {NativeKeys::mac, 0x3C, "ShiftRight"},
        {NativeKeys::mac, 0x3B, "ControlLeft"},
        {NativeKeys::mac, 0x3E, "ControlRight"},
    };
    for (const Trap& trap : traps) {
        SCOPED_TRACE(std::string(platformName(trap.platform)) + " " + hex(trap.value));
        EXPECT_EQ(codeFromNative(trap.platform, trap.value), trap.code);
    }
}

// On Windows the E0 prefix alone tells the two keys apart, in both forms it may arrive in.
TEST(ScanCodesTest, WindowsE0PrefixPicksTheOtherKey) {
    struct Pair {
        std::uint32_t low;
        std::string_view plain;
        std::string_view extended;
    };
    const Pair pairs[] = {
        {0x1C, "Enter", "NumpadEnter"},  {0x1D, "ControlLeft", "ControlRight"},
        {0x35, "Slash", "NumpadDivide"}, {0x37, "NumpadMultiply", "PrintScreen"},
        {0x38, "AltLeft", "AltRight"},   {0x45, "Pause", "NumLock"},
        {0x47, "Numpad7", "Home"},       {0x48, "Numpad8", "ArrowUp"},
        {0x49, "Numpad9", "PageUp"},     {0x4B, "Numpad4", "ArrowLeft"},
        {0x4D, "Numpad6", "ArrowRight"}, {0x4F, "Numpad1", "End"},
        {0x50, "Numpad2", "ArrowDown"},  {0x51, "Numpad3", "PageDown"},
        {0x52, "Numpad0", "Insert"},     {0x53, "NumpadDecimal", "Delete"},
        {0x5B, "", "MetaLeft"},          {0x5C, "", "MetaRight"},
        {0x5D, "", "ContextMenu"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(hex(pair.low));
        EXPECT_EQ(codeFromWindowsScanCode(pair.low), pair.plain);
        EXPECT_EQ(codeFromWindowsScanCode(0x100 | pair.low), pair.extended);
        EXPECT_EQ(codeFromWindowsScanCode(0xE000 | pair.low), pair.extended);
    }
    for (std::uint32_t low = 0; low <= 0xFF; ++low) {
        EXPECT_EQ(codeFromWindowsScanCode(0xE000 | low), codeFromWindowsScanCode(0x100 | low))
            << hex(low);
    }
}

TEST(ScanCodesTest, UnknownValuesHaveNoCode) {
    const std::map<NativeKeys, std::vector<std::uint32_t>> unknown{
        // Below X's lowest keycode, past the last one, and evdev numbers without the + 8.
        {NativeKeys::x11, {0, 1, 8, 256, 1000, 0xFFFFFFFF}},
        // The fake shifts some boards send around E0 keys, a prefix that is not E0, values past
        // Qt's 9-bit form, and E0 in the wrong byte.
        {NativeKeys::windows,
         {0, 0x5B, 0xE02A, 0xE0AA, 0xE11D, 0xE100, 0x200, 0xFFFF, 0x1E01C, 0xE01C00, 0xFFFFFFFF}},
        {NativeKeys::mac, {0x34, 0x7F, 0x80, 0x100, 0xFFFFFFFF}},
    };
    for (const auto& [platform, values] : unknown) {
        for (std::uint32_t value : values) {
            EXPECT_EQ(codeFromNative(platform, value), "")
                << platformName(platform) << " " << hex(value);
        }
    }
}

// Every number each platform can hand over, in the form Qt uses.
std::map<std::string_view, std::vector<std::uint32_t>> numbersByCode(NativeKeys platform) {
    std::map<std::string_view, std::vector<std::uint32_t>> byCode;
    for (std::uint32_t value = 0; value < 0x400; ++value) {
        const std::string_view code = codeFromNative(platform, value);
        if (!code.empty()) byCode[code].push_back(value);
    }
    return byCode;
}

// One key, one number: a second number for a code almost always means a typo that hides the
// real key. Windows really has two, both chords of one key: Alt+Print Screen arrives as SysRq
// (0x54) and Ctrl+Pause as Break (E0 46).
TEST(ScanCodesTest, NoCodeComesFromTwoKeys) {
    const std::map<std::string_view, std::vector<std::uint32_t>> windowsTwice{
        {"PrintScreen", {0x54, 0x137}},
        {"Pause", {0x45, 0x146}},
    };
    for (NativeKeys platform : PLATFORMS) {
        SCOPED_TRACE(platformName(platform));
        for (const auto& [code, values] : numbersByCode(platform)) {
            const auto twice = windowsTwice.find(code);
            if (platform == NativeKeys::windows && twice != windowsTwice.end()) {
                EXPECT_EQ(values, twice->second) << code;
            } else {
                EXPECT_EQ(values.size(), 1u) << code << " first at " << hex(values.front());
            }
        }
    }
}

// A misspelt name ("Backquote" vs "BackQuote") would never match the layouts' keys.
TEST(ScanCodesTest, EveryNameIsAKnownCode) {
    std::set<std::string_view> known(std::begin(MORE_CODES), std::end(MORE_CODES));
    for (const BoardKey& key : TYPING_KEYS) known.insert(key.code);
    for (const BoardKey& key : REST_OF_ISO_BOARD) known.insert(key.code);
    for (const BoardKey& key : INTL_KEYS) known.insert(key.code);
    for (NativeKeys platform : PLATFORMS) {
        for (const auto& [code, values] : numbersByCode(platform)) {
            EXPECT_TRUE(known.count(code))
                << platformName(platform) << " " << hex(values.front()) << " gives " << code;
        }
    }
}

}  // namespace
}  // namespace zv

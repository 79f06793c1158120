#pragma once
// From the number a platform gives for a physical key to the position-based key code name
// (`KeyQ`, `Digit1`, `Space` …) that the rest of the core uses. The name follows where the key
// sits on the board, never what the active layout types with it, so an Arabic or a German layout
// lights the same on-screen key as a US one.
//
// Every lookup is one index into a constant table: no allocation, safe on every keystroke. The
// returned view points into static storage and stays valid for the life of the program.

#include <cstdint>
#include <string_view>

namespace zv {

// Which numbering the host's key event carries.
enum class NativeKeys : std::uint8_t {
    x11,      // X11 and Wayland keycode: the Linux evdev code + 8 (QKeyEvent::nativeScanCode)
    windows,  // set-1 scan code, 0x100 or 0xE000 added for E0 keys (QKeyEvent::nativeScanCode)
    mac,      // Carbon virtual key code, kVK_… (QKeyEvent::nativeVirtualKey)
};

// The code name for a native key number, or empty when the key has none we know.
std::string_view codeFromX11Keycode(std::uint32_t keycode);
// Qt marks E0-prefixed keys with bit 0x100; 0xE0xx, as the scan code tables print them, is
// accepted too. So 0x1C is Enter, 0x11C and 0xE01C are NumpadEnter.
std::string_view codeFromWindowsScanCode(std::uint32_t scanCode);
// Named as on an ANSI board: 0x32 Backquote, 0x0A (kVK_ISO_Section) IntlBackslash. Apple's own
// ISO boards report these two the other way round (0x0A left of 1, 0x32 left of Z); only the
// host can tell the board type, so the swap, if wanted, is its job.
std::string_view codeFromMacKeyCode(std::uint32_t virtualKey);
std::string_view codeFromNative(NativeKeys platform, std::uint32_t value);

}  // namespace zv

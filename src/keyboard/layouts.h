#pragma once
// The four physical keyboard layouts, the per-language character index built from them, and
// the three lookups the rest of the program needs: keyFor, latinLabel and detectLang.
//
// Every table here is built once, on first use, and only read afterwards.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/lang.h"

namespace zv {

enum class Dir : std::uint8_t { ltr, rtl };

constexpr std::string_view dirName(Dir dir) {
    return dir == Dir::rtl ? "rtl" : "ltr";
}

// One typing key of a layout. `base` is one character, or two for the lam-alef keys; `shift`
// is empty where the key has no shifted character.
struct KeyRecord {
    std::string_view code;
    std::u32string base;
    std::u32string shift;
    std::string_view finger;
};

// What keyFor answers: the key that types a character, whether Shift is needed, and the finger.
struct KeyLookup {
    std::string_view code;
    bool shift = false;
    std::string_view finger;
};

struct Layout {
    Dir dir = Dir::ltr;
    std::array<std::vector<KeyRecord>, 4> rows;
    // Key code to the text the key types without / with Shift; both hold `Space` as U+0020.
    std::unordered_map<std::string_view, std::u32string> map;
    std::unordered_map<std::string_view, std::u32string> shiftMap;

    // The text under `code` in map / shiftMap, or empty when the key types nothing.
    std::u32string_view typed(std::string_view code, bool shifted) const;
};

class LayoutTable {
public:
    const Layout& operator[](Lang lang) const { return layouts_[langIndex(lang)]; }
    std::array<Layout, 4> layouts_;
};

// The constant map from language to layout.
const LayoutTable& LAYOUTS();

// The key that types `text` (one character, or a two-character lam-alef text) in the layout of
// `lang`; nullptr when `lang` is not one of the four or no key types exactly that text.
// A single hash lookup that allocates nothing; the result is shared and read-only.
const KeyLookup* keyFor(Lang lang, std::u32string_view text);
const KeyLookup* keyFor(std::string_view lang, std::u32string_view text);
const KeyLookup* keyFor(std::string_view lang, std::string_view utf8Text);

// Number of entries in the lookup index of `lang`, the space included.
std::size_t lookupIndexSize(Lang lang);

// The legend the key bears on a US board (UTF-8), or empty.
std::string_view latinLabel(std::string_view code);

// The language a text is written in; always one of the four.
Lang detectLang(std::u32string_view text);
Lang detectLang(std::string_view utf8Text);

// The finger id of a physical key code ("l5" … "r5", "thumb"), or empty for other codes.
std::string_view fingerOf(std::string_view code);

}  // namespace zv

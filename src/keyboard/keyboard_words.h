#pragma once
// The keyboards in words, for a screen reader, in the interface language. The on-screen keyboard
// and the finger guide: the character due, the key that types it (named by its place on the
// board, as its Latin letter) and the finger ("next: ى, key J, right index finger"). The heat
// board: each tagged letter key with its tag.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "keyboard/keyboard.h"
#include "keyboard/layouts.h"

namespace zv {

// The finger ids of the layouts, each with a name "a11y.finger." + id.
inline constexpr std::array<std::string_view, 9> FINGER_IDS{"l2", "l3", "l4", "l5",   "r2",
                                                            "r3", "r4", "r5", "thumb"};

// A key by its place: "J" for KeyJ, "1" for Digit1, ";" for Semicolon, the space bar in words.
std::string keyPlaceName(Lang ui, std::string_view code);

// The finger's name ("left little finger") for a finger id l2 … l5, r2 … r5 or thumb; empty for
// another id.
std::string fingerName(Lang ui, std::string_view finger);

// The phrase for the character `next` (empty: no key is due) typed by `key` (null: no key types
// it). A space reads as the word for it.
std::string nextKeyWords(Lang ui, std::u32string_view next, const KeyLookup* key);

// The passive board's tagged keys in board order, "ق 12%, ك 8%" (the list separator of the
// language); empty when no key has a tag.
std::string heatBoardWords(Lang ui, const std::vector<KeyView>& keys);

}  // namespace zv

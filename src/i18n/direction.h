#pragma once
// The writing direction of interface texts. A text view lays its text out in the direction of
// the text's first strong character, so an Arabic or Uyghur text that opens with a Latin word
// («Orvanta», "40 WPM") would run left to right inside a right-to-left window. `inDirection`
// puts a zero-width mark of the interface's direction in front of such a text.

#include <string>
#include <string_view>

#include "core/lang.h"

namespace zv {

enum class TextDirection { ltr, rtl, neutral };

// The direction of the first character with a strong direction (a letter), or neutral when the
// text has none (digits, punctuation, symbols only).
TextDirection firstStrongDirection(std::string_view utf8);

// The text as the interface language `ui` lays it out: unchanged when its first strong character
// already points the interface's way, else with U+200F (right-to-left mark) or U+200E
// (left-to-right mark) in front. A right-to-left interface marks neutral texts too; a
// left-to-right one leaves them, as left to right is every text view's default.
std::string inDirection(Lang ui, std::string text);

}  // namespace zv

#pragma once
// What the voice calls each character a learner types: the letters of every practice language
// by the names its speakers spell with (ug ئا، بې، پې …; ar ألف، باء …; tr a, be, ce …; en ay,
// bee, see …), and the space, punctuation marks and digits by their names in that language. A
// speech engine reads a lone glyph poorly or not at all, so the names are written out here.

#include <string>
#include <string_view>

#include "core/lang.h"

namespace zv {

// The name of `c` in `lang`, or empty when the table has none. A Turkish or English capital
// has the name of its small letter (see spokenName for the capital's word).
std::string_view letterName(Lang lang, char32_t c);

// What the voice says for `c`: its name, with the language's word for a capital before a
// Turkish or English capital letter; the character itself when it has no name.
std::string spokenName(Lang lang, char32_t c);

}  // namespace zv

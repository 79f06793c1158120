#pragma once
// Which character a key of the practice layout types in place of one that no key types: the
// Latin and Arabic forms of the question mark, semicolon and comma stand for each other, and
// typographic quotes, dashes and the ellipsis for their plain forms. A character with neither a
// key nor an equivalent is passed over by a run, so no pasted text can leave a learner stuck.

#include <cstddef>
#include <string_view>

#include "core/lang.h"

namespace zv {

// `c` itself when the layout types it, else the first equivalent the layout types, else 0.
// The space always types.
char32_t typedAs(Lang lang, char32_t c);

// Characters of `text` that the layout types neither as they are nor through an equivalent.
std::size_t untypableCount(Lang lang, std::u32string_view text);

}  // namespace zv

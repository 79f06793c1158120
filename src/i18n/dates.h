#pragma once
// A day as each interface language writes it out ("7 March 2026"), through ICU's long date
// format, with the digits 0-9 as everywhere in the interface.

#include <string>
#include <string_view>

#include "core/lang.h"

namespace zv {

// The day of a day key "YYYY-MM-DD" in words; a key of another shape comes back as it is.
std::string dayInWords(Lang ui, std::string_view dayKey);

}  // namespace zv

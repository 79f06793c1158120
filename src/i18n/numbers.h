#pragma once
// Numbers inside interface texts, written as each interface language writes them.

#include <string>
#include <string_view>

#include "core/lang.h"

namespace zv {

// A percentage: "%95" in Turkish, "95٪" (the Arabic percent sign) in Uyghur and Arabic, "95%" in
// English. `number` is already formatted.
std::string percentText(Lang ui, std::string_view number);

// The unit string `key` as it stands after the count `n` ("10 دقائق"). Arabic nouns take the
// grammatical number that the count asks for (CLDR plural rules: the dual after 2, the plural
// after 3 to 10, the singular of the string table otherwise, as after 11 to 99 and 100); the
// other languages keep the table's text.
std::string unitAfter(Lang ui, std::string_view key, double n);

}  // namespace zv

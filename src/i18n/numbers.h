#pragma once
// Numbers inside interface texts, written as each interface language writes them.

#include <string>
#include <string_view>

#include "core/lang.h"

namespace zv {

// `x` with at most `maxFraction` decimals (trailing zeros dropped), in the digits 0 to 9 in every
// language. Turkish writes "3,5" and "12.345", English "3.5" and "12,345"; Uyghur and Arabic
// write "3.5" and "12345", as their string tables write numbers.
std::string numberText(Lang ui, double x, int maxFraction = 0);

// A percentage: "%95" in Turkish, "95٪" (the Arabic percent sign) in Uyghur and Arabic, "95%" in
// English. `number` is already formatted.
std::string percentText(Lang ui, std::string_view number);

// The CLDR plural category of the count `n` in the interface language: "zero", "one", "two",
// "few", "many" or "other".
std::string pluralCategory(Lang ui, double n);

// The unit string `unitKey` as it stands after the count `n` ("10 دقائق"): the table's key
// `unitKey` + "." + the count's plural category when there is one ("time.min.few"), else the
// unit's own text. A numeral stays in front of it, so the Arabic dual reads "2 دقيقتان" here.
std::string unitAfter(Lang ui, std::string_view unitKey, double n);

// The count and its unit as one phrase: "3 دقائق", "10 dakika", "12 min"; in Arabic the dual
// stands alone, as it already says two ("دقيقتان").
std::string countText(Lang ui, std::string_view unitKey, double n, int maxFraction = 0);

}  // namespace zv

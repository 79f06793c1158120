#pragma once
// The ICU locale of an interface language, with Western digits in every language, as the string
// tables write their numbers; shared by the number and the date formatting.

#include <unicode/locid.h>

#include "core/lang.h"

namespace zv {

inline icu::Locale latinDigitsLocale(Lang ui) {
    switch (ui) {
        case Lang::ug:
            return icu::Locale("ug@numbers=latn");
        case Lang::ar:
            return icu::Locale("ar@numbers=latn");
        case Lang::tr:
            return icu::Locale("tr@numbers=latn");
        case Lang::en:
            break;
    }
    return icu::Locale("en@numbers=latn");
}

}  // namespace zv

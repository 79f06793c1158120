/*
 * Finds the first code point that ICU classes as strongly directional and, where that would lay a
 * text out against the interface, prefixes an invisible mark.
 */
#include "i18n/direction.h"

#include <unicode/uchar.h>

#include "text/utf.h"

namespace zv {

TextDirection firstStrongDirection(std::string_view utf8) {
    for (char32_t c : text::toU32(utf8)) {
        switch (u_charDirection(static_cast<UChar32>(c))) {
            case U_LEFT_TO_RIGHT:
                return TextDirection::ltr;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                return TextDirection::rtl;
            default:
                break;
        }
    }
    return TextDirection::neutral;
}

// The marks are strong characters themselves, so passing a result through again adds no second
// one.
std::string inDirection(Lang ui, std::string text) {
    const TextDirection first = firstStrongDirection(text);
    if (isRtl(ui)) return first == TextDirection::rtl ? text : "\u200F" + text;
    return first == TextDirection::rtl ? "\u200E" + text : text;
}

}  // namespace zv

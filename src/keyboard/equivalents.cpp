#include "keyboard/equivalents.h"

#include <algorithm>
#include <array>

#include "keyboard/layouts.h"

namespace zv {
namespace {

struct Equivalent {
    char32_t from;
    std::u32string_view to;  // tried in order
};

// Fixed and short on purpose: each entry is a mark a reader takes for the other.
constexpr std::array<Equivalent, 24> EQUIVALENTS{{
    {U'?', U"\u061F"},
    {U'\u061F', U"?"},  // ? ؟
    {U';', U"\u061B"},
    {U'\u061B', U";"},  // ; ؛
    {U',', U"\u060C"},
    {U'\u060C', U","},               // , ،
    {U'\u201C', U"\"\u00AB\u00BB"},  // “
    {U'\u201D', U"\"\u00BB\u00AB"},  // ”
    {U'\u201E', U"\"\u00AB"},        // „
    {U'\u201F', U"\""},              // ‟
    {U'\u00AB', U"\""},
    {U'\u00BB', U"\""},  // « »
    {U'\u2018', U"'"},
    {U'\u2019', U"'"},  // ‘ ’
    {U'\u201A', U"'"},
    {U'\u201B', U"'"},  // ‚ ‛
    {U'\u2032', U"'"},
    {U'\u2033', U"\""},  // ′ ″
    {U'\u2010', U"-"},
    {U'\u2011', U"-"},  // hyphens
    {U'\u2012', U"-"},
    {U'\u2013', U"-"},  // figure dash, en dash
    {U'\u2014', U"-"},
    {U'\u2212', U"-"},  // em dash, minus
}};

// The ellipsis stands for a full stop (one key for one character).
constexpr Equivalent ELLIPSIS{U'\u2026', U"."};

bool types(Lang lang, char32_t c) {
    if (c == U' ') return true;
    const char32_t text[1] = {c};
    return keyFor(lang, std::u32string_view(text, 1)) != nullptr;
}

}  // namespace

char32_t typedAs(Lang lang, char32_t c) {
    if (types(lang, c)) return c;
    auto it = std::find_if(EQUIVALENTS.begin(), EQUIVALENTS.end(),
                           [c](const Equivalent& e) { return e.from == c; });
    const std::u32string_view options =
        it != EQUIVALENTS.end() ? it->to
                                : (c == ELLIPSIS.from ? ELLIPSIS.to : std::u32string_view());
    for (char32_t option : options) {
        if (types(lang, option)) return option;
    }
    return 0;
}

std::size_t untypableCount(Lang lang, std::u32string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [lang](char32_t c) { return typedAs(lang, c) == 0; }));
}

}  // namespace zv

/*
 * Finds the word around an index by settling on a character that is not white space, then widening
 * both ways until white space or an end of the text.
 */
#include "text/words.h"

namespace zv::text {

bool isSpace(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // U+200B lies just past this range, so a zero-width space does not split a word.
            return c >= 0x2000 && c <= 0x200A;
    }
}

Span wordAt(std::u32string_view text, std::size_t index) {
    const std::size_t n = text.size();
    std::size_t i = index < n ? index : n;
    // On white space: the next word, else (trailing space, or past the end) the last one.
    std::size_t next = i;
    while (next < n && isSpace(text[next])) ++next;
    // Inside a word next has not moved, so i keeps its place.
    if (next < n) {
        i = next;
    } else {
        while (i > 0 && (i >= n || isSpace(text[i]))) --i;
        // Reached by a text that is empty or all white space.
        if (i >= n || isSpace(text[i])) return {n, n};
    }
    std::size_t start = i;
    while (start > 0 && !isSpace(text[start - 1])) --start;
    std::size_t end = i;
    while (end < n && !isSpace(text[end])) ++end;
    return {start, end};
}

}  // namespace zv::text

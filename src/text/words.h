#pragma once
// Words of a text as a screen reader steps through them: a word is a run of characters other
// than white space, so a mark of punctuation belongs to the word it touches.

#include <cstddef>
#include <string_view>

namespace zv::text {

struct Span {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the last character

    bool empty() const { return start == end; }
    friend bool operator==(const Span&, const Span&) = default;
};

// Unicode white space (the Zs separators, tab, the line and paragraph breaks).
bool isSpace(char32_t c);

// The word holding `index`; on white space the word after it, or, at the text's end, the last
// word. Empty (at the text's size) for a text without a word.
Span wordAt(std::u32string_view text, std::size_t index);

}  // namespace zv::text

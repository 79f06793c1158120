// The word a screen reader reads at an offset of the practice text.
#include <gtest/gtest.h>

#include <string>

#include "text/utf.h"
#include "text/words.h"

namespace zv::text {
namespace {

// Pins down which word is picked for any offset: the one under it, otherwise the next one,
// otherwise the last; the second test fixes which characters separate words.
TEST(Words, TheWordAtAnOffset) {
    struct Case {
        const char* name;
        std::u32string text;
        // Counts code points, not UTF-8 bytes, and may lie past the end, as 9 does in a
        // five-character text.
        std::size_t index;
        // Half-open: {3, 5} in "ab cd ef" covers offsets 3 and 4. With no word it is empty at the
        // text's end, so three spaces give {3, 3}.
        Span word;
    };
    for (const Case& c : std::vector<Case>{
             {"inside a word", U"ab cd ef", 4, {3, 5}},
             {"at a word's first letter", U"ab cd ef", 3, {3, 5}},
             {"at its last letter", U"ab cd ef", 1, {0, 2}},
             {"on a space: the word after it", U"ab  cd", 2, {4, 6}},
             {"on trailing spaces: the last word", U"ab cd  ", 6, {3, 5}},
             {"past the end: the last word", U"ab cd", 9, {3, 5}},
             {"punctuation belongs to its word", U"so, then", 1, {0, 3}},
             {"a tab and a line break are spaces", U"ab\tcd\nef", 6, {6, 8}},
             {"a no-break space is a space", U"ab\u00A0cd", 3, {3, 5}},
             {"Arabic script", toU32("سالام دۇنيا"), 7, {6, 11}},
             {"no word at all", U"   ", 1, {3, 3}},
             {"an empty text", U"", 0, {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordAt(c.text, c.index), c.word);
    }
}

TEST(Words, WhiteSpaceIsUnicodesNotOnlyTheAsciiSpace) {
    // The cast makes a failure print the code point as a number, 160 for U+00A0.
    for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\u00A0', U'\u2003', U'\u202F', U'\u3000'})
        EXPECT_TRUE(isSpace(c)) << static_cast<unsigned>(c);
    // U+200C and U+200F are invisible but are format characters, so they must not split a word.
    for (char32_t c : {U'a', U'\u0627', U'\u200C', U'\u200F', U',', U'\u060C'})
        EXPECT_FALSE(isSpace(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace zv::text

#pragma once
// The text generators over the corpus: shuffled sentences for free practice, an endless word
// stream for timed tests, a drill of the learner's weakest letters and one of their slowest
// letter pairs. All are pure apart from their random draws. A language code outside the four uses
// the English corpus.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"

namespace zv {

// Whole entries of `kind` in shuffled order until the text is at least approxChars long
// (characters counted as code points). An unknown or empty kind falls back to sentences.
std::string randomText(std::string_view lang, std::string_view kind = "sentences",
                       std::size_t approxChars = 160, Rng& rng = defaultRng());

// Exactly `count` words joined by single spaces, drawn from shuffled bags of the word list.
std::string wordStream(std::string_view lang, std::size_t count = 60, Rng& rng = defaultRng());

// A drill of about `len` characters for the weak letters `chars` (weakest first).
std::string weakText(std::string_view lang, const std::vector<char32_t>& chars,
                     std::size_t len = 120, Rng& rng = defaultRng());

// A drill of about `len` characters of corpus words whose every character the language's layout
// types, each word holding one of the `pairs` (two-letter pairs, slowest first) or `letters`
// (mixed-up letters, most often first). A pair or letter is drawn the more often the earlier it
// stands, and the text opens with the first. One that no word holds stands alone as an item;
// one the layout cannot type, or holding a space, is left out. Empty without any to drill.
std::string pairText(std::string_view lang, const std::vector<std::u32string>& pairs,
                     const std::vector<char32_t>& letters, std::size_t len = 160,
                     Rng& rng = defaultRng());

}  // namespace zv

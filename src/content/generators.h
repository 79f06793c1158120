#pragma once
// The three text generators over the corpus: shuffled sentences for free practice, an endless
// word stream for timed tests, and a drill of the learner's weakest letters. All are pure apart
// from their random draws. A language code outside the four uses the English corpus.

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

}  // namespace zv

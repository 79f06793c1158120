#pragma once
// The text of an adaptive run: words made only of the included letters, the focus letter in at
// least a third of them (at every point of the text, from its first word on), no word twice.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/letter_model.h"
#include "core/random.h"

namespace zv {

inline constexpr std::size_t ADAPTIVE_CHARS = 160;
inline constexpr std::size_t REAL_WORDS_MIN = 15;  // fewer corpus words fit: pseudo-words

// Words joined by single spaces until the text has `approxChars` characters (code points).
// Pseudo-words of the model; with `realWords`, the corpus words made of included letters when at
// least REAL_WORDS_MIN exist, pseudo-words taking over once each has been used. A `focus` of 0
// asks for no focus letter. Stops early, shorter, only when no new word can be found.
std::string adaptiveText(const LetterModel& model, std::u32string_view included, char32_t focus,
                         bool realWords, Rng& rng, std::size_t approxChars = ADAPTIVE_CHARS);

// The corpus words of `model` made only of `included` letters (the Uyghur carrier aside), in
// their first order.
std::vector<std::u32string> realWordsWithin(const LetterModel& model, std::u32string_view included);

}  // namespace zv

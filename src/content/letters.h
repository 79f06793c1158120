#pragma once
// The letters of a practice language as the adaptive practice counts them. A letter is a
// character of a Unicode letter category other than a modifier (so the Arabic tatweel is none);
// Turkish and English fold to lower case, Turkish pairing I with ı and İ with i. A word is a run
// of letters and combining marks, the marks (Arabic vowel signs) dropped. In Uyghur the hamza
// carrier ئ is no letter of its own: a vowel after it counts as that vowel.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"

namespace zv {

inline constexpr char32_t HAMZA_CARRIER = U'\u0626';

bool isPracticeLetter(char32_t c);

// `c` as the adaptive practice counts it: folded to lower case in Turkish and English.
char32_t foldedLetter(Lang lang, char32_t c);

// Whether `c` is the Uyghur hamza carrier, which stands only before a vowel.
bool isCarrier(Lang lang, char32_t c);

// Every word of `texts`, folded, in their order (repeats kept).
std::vector<std::u32string> wordsOf(Lang lang, std::span<const std::string_view> texts);

// The letters of `words` from the most to the least frequent; equal counts in code point order.
std::u32string letterOrder(Lang lang, const std::vector<std::u32string>& words);

// The built-in corpus of `lang` (words, sentences and paragraphs), folded into words. Made anew on
// each call and kept by no one: what is learnt from it (the order, the letter model) is kept.
std::vector<std::u32string> corpusWords(Lang lang);

// The letter order of the built-in corpus of `lang`, counted the first time it is asked for.
const std::u32string& LETTER_ORDER(Lang lang);

}  // namespace zv

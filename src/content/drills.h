#pragma once
// The text a lesson drills, drawn fresh at every start. Key lessons (stages 1 to 4) weave rhythm
// groups of the new keys with corpus words made only of taught letters; stage 5 drills corpus
// words in length bands, stage 6 whole sentences. Lengths count characters (code points).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/lessons.h"
#include "core/random.h"

namespace zv {

inline constexpr std::size_t RHYTHM_GROUPS = 28;
inline constexpr std::size_t WEAVE_MIN = 125;
inline constexpr std::size_t WEAVE_MAX = 165;
inline constexpr std::size_t WEAVE_FLOOR = 100;  // 0.8 × WEAVE_MIN: below it nothing is refused
inline constexpr std::size_t BAND_GOAL = 130;
inline constexpr std::size_t SMALLEST_BAND = 12;
inline constexpr std::size_t SENTENCE_GOAL = 130;

// The characters known up to and including lesson `position` of the language's list: the space,
// every new key so far, and from a capitals lesson on the capital of every one of them.
// Sorted, each once.
std::u32string allowedSet(Lang lang, std::size_t position);

// The curated words, then the corpus words (in stored order) made only of known characters;
// each word once, the first occurrence kept.
std::vector<std::u32string> wordsWithin(Lang lang, std::u32string_view known,
                                        const std::vector<std::string_view>& curated);

// 28 groups of three key texts by five patterns; an earlier letter stands in slot c of every
// third group. A Uyghur group that would begin with a vowel gets a consonant in front.
std::vector<std::u32string> rhythmGroups(Lang lang, const Lesson& lesson, std::u32string_view known,
                                         Rng& rng);

// Groups in their order with a shuffled word as every third item, while the running length is
// below `min`; an item that would pass `max` is refused once the text has 100 characters.
std::string weave(const std::vector<std::u32string>& groups, std::vector<std::u32string> words,
                  Rng& rng, std::size_t min = WEAVE_MIN, std::size_t max = WEAVE_MAX);

// The stage-5 band of lesson number n (1 to 5): the corpus words in the band's length range, or
// every word when fewer than 12 fall in it.
std::vector<std::string_view> bandPool(Lang lang, int n);
// Words from shuffled bags of the band until the running length reaches 130.
std::string wordBandDrill(Lang lang, int n, Rng& rng);

// Whole shuffled corpus sentences, each at most once, until the text has `min` characters.
std::string sentenceDrill(Lang lang, Rng& rng, std::size_t min = SENTENCE_GOAL);

// The drill of lesson `id`, which must exist in LESSONS(lang).
std::string makeDrill(Lang lang, std::string_view id, Rng& rng = defaultRng());

}  // namespace zv

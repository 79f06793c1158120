/*
 * Builds a text word by word from two sources: a shuffled list of corpus words, then words drawn
 * from the letter model. adaptiveText gets the list from realWordsWithin and turns to the model
 * whenever no word left in it suits the turn. The set of used words and the count of words with
 * the focus letter carry over from turn to turn and decide what may come next.
 */
#include "content/adaptive_text.h"

#include <algorithm>
#include <set>
#include <vector>

#include "content/letters.h"
#include "text/utf.h"

namespace zv {
namespace {

constexpr int TRIES = 400;  // draws for one word before the text gives up

bool holds(const std::u32string& word, char32_t c) {
    return c != 0 && word.find(c) != std::u32string::npos;
}

}  // namespace

std::vector<std::u32string> realWordsWithin(const LetterModel& model,
                                            std::u32string_view included) {
    std::vector<std::u32string> out;
    for (const std::u32string& word : model.distinctWords()) {
        const bool fits = std::all_of(word.begin(), word.end(), [&](char32_t c) {
            return isCarrier(model.lang(), c) || included.find(c) != std::u32string_view::npos;
        });
        if (fits) out.push_back(word);
    }
    return out;
}

std::string adaptiveText(const LetterModel& model, std::u32string_view included, char32_t focus,
                         bool realWords, Rng& rng, std::size_t approxChars) {
    std::vector<std::u32string> real;
    if (realWords) {
        real = realWordsWithin(model, included);
        if (real.size() < REAL_WORDS_MIN) real.clear();
        rng.shuffle(real);
    }
    std::set<std::u32string> used;
    std::u32string text;
    std::size_t words = 0;
    std::size_t withFocus = 0;
    while (text.size() < approxChars) {
        // A third of the words so far, this one counted, must hold the focus letter.
        const bool needsFocus = focus != 0 && withFocus * 3 < words + 1;
        // With no word yet, 0 < 1 asks for the letter; after one word that holds it, 3 < 2 and 3 <
        // 3 do not, and 3 < 4 does. So words 1, 4 and 7 must hold it if the others happen not to.
        std::optional<std::u32string> next;
        for (auto it = real.begin(); it != real.end(); ++it) {
            // A word passed over here stays in the list for a later turn.
            if (needsFocus && !holds(*it, focus)) continue;
            next = std::move(*it);
            real.erase(it);
            break;
        }
        for (int t = 0; !next && t < TRIES; ++t) {
            auto drawn = model.word(included, needsFocus ? focus : 0, rng);
            if (drawn && (!needsFocus || holds(*drawn, focus)) && !used.count(*drawn)) {
                next = std::move(drawn);
            }
        }
        if (!next) break;
        // Trying again cannot go on forever, because the repeated word has already left the list.
        if (used.count(*next)) continue;  // a real word already drawn as a pseudo-word
        used.insert(*next);
        if (!text.empty()) text += U' ';
        text += *next;
        ++words;
        if (holds(*next, focus)) ++withFocus;
    }
    return text::toUtf8(text);
}

}  // namespace zv

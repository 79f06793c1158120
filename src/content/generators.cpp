/*
 * Builds practice texts from the constant corpus lists. The public functions turn the language
 * code into a corpus language, choose or filter entries, draw them at random and join them with
 * single spaces. Where a length is the goal it counts code points, not bytes, and is tested before
 * an item is added, so the last item may carry the text past it. Entries travel as views into the
 * corpus and are copied when the text is put together. Nothing is kept between calls except the
 * state of the caller's random generator.
 */
#include "content/generators.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "content/corpus.h"
#include "core/lang.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

Lang corpusLang(std::string_view code) {
    return parseLang(code).value_or(Lang::en);
}

// A shuffled copy: the corpus itself is constant and shared.
std::vector<std::string_view> shuffled(std::span<const std::string_view> list, Rng& rng) {
    std::vector<std::string_view> copy(list.begin(), list.end());
    rng.shuffle(copy);
    return copy;
}

// Turkish pairs dotless ı with I and dotted i with İ; the default mapping sends I to i, which
// would drill the wrong letter.
char32_t lowerForm(Lang lang, char32_t c) {
    if (lang == Lang::tr) {
        if (c == U'I') return U'\u0131';
        if (c == U'\u0130') return U'i';
    }
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// With five weak letters this keeps the pairings whose outer letter is one of the three weakest.
constexpr std::size_t MAX_COMBINATIONS = 15;

// Letters a and b give "aa", "aba", "bab", "bb". The outer letter changes slowest, so with the
// weakest letter first the cap drops the pairings led by the later letters.
std::vector<std::string> combinations(const std::vector<char32_t>& chars) {
    std::vector<std::string> out;
    for (char32_t outer : chars) {
        for (char32_t inner : chars) {
            if (out.size() == MAX_COMBINATIONS) return out;
            std::u32string combo{outer, inner, outer};
            // Equal letters would give three in a row; dropping one leaves the plain double.
            if (inner == outer) combo.pop_back();
            out.push_back(text::toUtf8(combo));
        }
    }
    return out;
}

// The leading code points of `utf8`, never splitting a character.
std::string_view leadingChars(std::string_view utf8, std::size_t max) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        // Bytes of the form 10xxxxxx continue a character, so only the first byte of each one is
        // counted. The cut below therefore falls just before a character begins.
        if ((static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) continue;
        if (count == max) return utf8.substr(0, pos);
        ++count;
    }
    return utf8;
}

// Every character has a key in the language's layout.
bool typable(Lang lang, std::u32string_view text) {
    // Each code point is looked up on its own, so a key that types two at once does not help here.
    // Empty text counts as not typable, which keeps empty units and words out of pairText.
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (!keyFor(lang, text.substr(k, 1))) return false;
    }
    return !text.empty();
}

std::string_view trimSpaces(std::string_view s) {
    // Once a non-space is found the search from the end must find one too, so the subtraction
    // cannot meet npos.
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string randomText(std::string_view lang, std::string_view kind, std::size_t approxChars,
                       Rng& rng) {
    const Lang corpus = corpusLang(lang);
    std::span<const std::string_view> pool = corpusList(corpus, kind);
    if (pool.empty()) pool = TEXTS(corpus).sentences;

    std::string out;
    std::size_t length = 0;
    // Each pool entry is used at most once, so a small pool can end before approxChars is reached.
    // With a goal of 160 and entries of 70 characters the length runs 70, 141, 212 and stops
    // there.
    for (std::string_view entry : shuffled(pool, rng)) {
        if (length >= approxChars) break;
        if (!out.empty()) {
            out += ' ';
            ++length;
        }
        out += entry;
        length += text::codePointCount(entry);
    }
    return out;
}

std::string wordStream(std::string_view lang, std::size_t count, Rng& rng) {
    const std::span<const std::string_view> words = TEXTS(corpusLang(lang)).words;
    std::string out;
    // Without this return an empty list would give an empty bag, and the loop would read past its
    // end.
    if (words.empty()) return out;

    std::vector<std::string_view> bag;
    std::size_t next = 0;
    for (std::size_t taken = 0; taken < count; ++taken) {
        // Both start at 0, so the first pass fills the bag too. A word comes back only after the
        // whole bag is used, though the last word of one bag may also open the next.
        if (next == bag.size()) {
            bag = shuffled(words, rng);
            next = 0;
        }
        if (taken > 0) out += ' ';
        out += bag[next++];
    }
    return out;
}

std::string weakText(std::string_view lang, const std::vector<char32_t>& chars, std::size_t len,
                     Rng& rng) {
    const Lang corpus = corpusLang(lang);
    const bool lowerToo = corpus == Lang::tr || corpus == Lang::en;

    // The set used to choose words holds the letters as given and, for Turkish and English, their
    // lower forms, so a weak capital still finds lower-case words. The combinations further down
    // keep the letter as given. With no letters the set is empty and matches no word.
    std::u32string wanted(chars.begin(), chars.end());
    if (lowerToo) {
        for (char32_t c : chars) wanted.push_back(lowerForm(corpus, c));
    }
    std::vector<std::string_view> words;
    for (std::string_view word : TEXTS(corpus).words) {
        const std::u32string letters = text::toU32(word);
        if (letters.find_first_of(wanted) != std::u32string::npos) words.push_back(word);
    }
    rng.shuffle(words);

    const std::vector<std::string> combos = combinations(chars);

    // Two combinations, then a word, while there are words; otherwise the combinations alone,
    // each once.
    std::string joined;
    std::size_t length = 0;
    std::size_t items = 0;
    std::size_t combo = 0;
    std::size_t word = 0;
    const auto append = [&](std::string_view item) {
        if (items > 0) {
            joined += ' ';
            ++length;
        }
        joined += item;
        length += text::codePointCount(item);
        ++items;
    };
    // Items 0 and 1 are combinations, item 2 is a word, and so on in threes. Words repeat in the
    // same shuffled order once all have been used.
    while (length < len) {
        if (combo < combos.size() && (items % 3 != 2 || words.empty())) {
            append(combos[combo++]);
        } else if (!words.empty()) {
            append(words[word++ % words.size()]);
        }
        // With words at hand the combinations start over. Without them the loop has to end here,
        // which also covers an empty `chars`, where nothing could ever make the length grow.
        if (combo == combos.size()) {
            if (words.empty()) break;
            combo = 0;
        }
    }

    // The length before the last item and its space is at most `len`, so only a last item of more
    // than 20 characters is cut. Trimming removes a space the cut may leave at the end.
    return std::string(trimSpaces(leadingChars(joined, len + 20)));
}

std::string pairText(std::string_view lang, const std::vector<std::u32string>& pairs,
                     const std::vector<char32_t>& letters, std::size_t len, Rng& rng) {
    const Lang corpus = corpusLang(lang);
    std::vector<std::u32string> units;
    // A repeated unit keeps its first place, and that place decides its weight in the draw. Pairs
    // are added before letters, so a letter ranks below the pairs.
    const auto addUnit = [&](std::u32string unit) {
        if (unit.find(U' ') != std::u32string::npos || !typable(corpus, unit)) return;
        if (std::find(units.begin(), units.end(), unit) != units.end()) return;
        units.push_back(std::move(unit));
    };
    for (const std::u32string& pair : pairs) addUnit(pair);
    for (char32_t c : letters) addUnit(std::u32string(1, c));
    if (units.empty()) return {};

    // The corpus is lower case: a pair typed with a capital ("Th") is found in "the".
    const bool lowerToo = corpus == Lang::tr || corpus == Lang::en;
    // Each typable word is decoded once here, since the pools below search it again for every
    // unit.
    std::vector<std::pair<std::string_view, std::u32string>> words;
    for (std::string_view word : TEXTS(corpus).words) {
        std::u32string letters32 = text::toU32(word);
        if (typable(corpus, letters32)) words.emplace_back(word, std::move(letters32));
    }
    std::vector<std::vector<std::string_view>> pools(units.size());
    // pools[k] belongs to units[k], and the two must stay in step. A word holding several units
    // stands in several pools.
    for (std::size_t k = 0; k < units.size(); ++k) {
        std::u32string lower = units[k];
        for (char32_t& c : lower) c = lowerForm(corpus, c);
        for (const auto& [word, letters32] : words) {
            if (letters32.find(units[k]) != std::u32string::npos ||
                (lowerToo && letters32.find(lower) != std::u32string::npos))
                pools[k].push_back(word);
        }
    }

    // Weights n, n − 1, …, 1 for the n units in their order: the slowest comes up most often.
    const std::size_t n = units.size();
    // Three units give weights 3, 2, 1 and a total of 6: draws 0 to 2 pick the first, 3 and 4 the
    // second, 5 the third. The draw must stay below the total, or the walk would run past the last
    // unit.
    const std::size_t total = n * (n + 1) / 2;
    const auto unitOf = [n](std::size_t draw) {
        std::size_t k = 0;
        for (std::size_t weight = n; draw >= weight; --weight, ++k) draw -= weight;
        return k;
    };
    std::string out;
    std::size_t length = 0;
    std::string previous;
    while (length < len) {
        const std::size_t k = out.empty() ? 0 : unitOf(rng.below(total));
        std::string item;
        if (pools[k].empty()) {
            item = text::toUtf8(units[k]);
        } else {
            // On a repeat the next entry of the pool is taken, wrapping at the end, instead of
            // drawing again. A pool with a single word has to repeat it.
            std::size_t pick = rng.below(pools[k].size());
            // The same word twice running drills nothing new.
            if (pools[k][pick] == previous && pools[k].size() > 1)
                pick = (pick + 1) % pools[k].size();
            item = std::string(pools[k][pick]);
        }
        if (!out.empty()) {
            out += ' ';
            ++length;
        }
        out += item;
        length += text::codePointCount(item);
        previous = std::move(item);
    }
    return out;
}

}  // namespace zv

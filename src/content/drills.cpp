/*
 * Makes the practice text of a lesson from its stage, its keys and the corpus. makeDrill sends
 * stage 5 to the word bands and stage 6 to the sentences; for other lessons it collects the known
 * characters with allowedSet, finds words with wordsWithin and lets weave mix them with letter
 * groups. Random choices draw on the one Rng passed along, so adding or moving a draw changes the
 * text that follows.
 */
#include "content/drills.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "content/corpus.h"
#include "text/utf.h"

namespace zv {
namespace {

bool isLetter(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

// Turkish pairs dotted i with İ and dotless ı with I; elsewhere the standard mapping.
char32_t capitalOf(Lang lang, char32_t c) {
    if (lang == Lang::tr) {
        if (c == U'i') return U'\u0130';
        if (c == U'\u0131') return U'I';
    }
    // This mapping gives one character for one, so a letter whose capital is two letters, such as
    // ß, stays as it is.
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

// The set must be sorted by code point, as allowedSet returns it; in an unsorted one the search
// can miss characters that are there.
bool knows(std::u32string_view known, char32_t c) {
    return std::binary_search(known.begin(), known.end(), c);
}

// The list must not be empty, so rhythmGroups checks each list before picking from it. The
// reference points into the list and must not outlive it.
template <typename T>
const T& pick(const std::vector<T>& list, Rng& rng) {
    return list[rng.below(list.size())];
}

// Counts code points, not bytes, so that an Arabic letter or ı counts as one, in the same unit
// weave uses.
std::size_t length(std::string_view utf8) {
    return text::codePointCount(utf8);
}

}  // namespace

// The lesson at the position counts as known too, and a position past the end takes in all
// lessons.
std::u32string allowedSet(Lang lang, std::size_t position) {
    const auto& lessons = LESSONS(lang);
    const Plan& plan = PLANS(lang);
    std::u32string known = U" ";
    for (std::size_t k = 0; k <= position && k < lessons.size(); ++k) {
        for (const std::u32string& key : lessons[k].newKeys) known += key;
        if (plan.isCaps(lessons[k].id)) {
            // Characters without case (space, Arabic script, punctuation) map to themselves.
            const std::size_t before = known.size();
            // The bound is taken before the loop because the set grows inside it. Only characters
            // known by this lesson get capitals; keys of later lessons do not, unless such a
            // lesson is a caps lesson itself.
            for (std::size_t j = 0; j < before; ++j) known += capitalOf(lang, known[j]);
        }
    }
    // unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    return known;
}

// Curated words go in unfiltered, even with characters outside the known set; only corpus words
// are tested. A word in both lists appears once, at its curated place.
std::vector<std::u32string> wordsWithin(Lang lang, std::u32string_view known,
                                        const std::vector<std::string_view>& curated) {
    std::vector<std::u32string> pool;
    const auto add = [&pool](std::u32string word) {
        if (std::find(pool.begin(), pool.end(), word) == pool.end())
            pool.push_back(std::move(word));
    };
    for (std::string_view word : curated) add(text::toU32(word));
    for (std::string_view word : TEXTS(lang).words) {
        std::u32string w = text::toU32(word);
        if (std::all_of(w.begin(), w.end(), [&](char32_t c) { return knows(known, c); })) {
            add(std::move(w));
        }
    }
    return pool;
}

std::vector<std::u32string> rhythmGroups(Lang lang, const Lesson& lesson, std::u32string_view known,
                                         Rng& rng) {
    std::vector<std::u32string> keys;
    for (const std::u32string& key : lesson.newKeys) {
        if (std::any_of(key.begin(), key.end(), isLetter)) keys.push_back(key);
    }
    // A lesson without letters gets no groups, and weave then runs on words alone.
    if (keys.empty()) return {};

    // The lam-alef pair is one key text, so its lam and alef stay earlier letters.
    std::vector<std::u32string> earlier;
    for (char32_t c : known) {
        const std::u32string one(1, c);
        if (c != U' ' && isLetter(c) && std::find(keys.begin(), keys.end(), one) == keys.end()) {
            earlier.push_back(one);
        }
    }

    const std::u32string& vowels = PLANS(lang).vowels;
    const auto isVowel = [&vowels](const std::u32string& t) {
        return t.size() == 1 && vowels.find(t[0]) != std::u32string::npos;
    };
    std::vector<std::u32string> consonants;
    for (const auto* list : {&keys, &earlier}) {
        for (const std::u32string& t : *list) {
            if (!isVowel(t)) consonants.push_back(t);
        }
    }

    std::vector<std::u32string> groups;
    groups.reserve(RHYTHM_GROUPS);
    for (std::size_t i = 0; i < RHYTHM_GROUPS; ++i) {
        const std::u32string& a = pick(keys, rng);
        const std::u32string& b = pick(keys, rng);
        // Only patterns 2 and 3 use this third key, so among groups 0 to 14 just 2 and 8 take an
        // earlier letter through it. It is drawn for the other groups as well.
        const std::u32string& c =
            !earlier.empty() && i % 3 == 2 ? pick(earlier, rng) : pick(keys, rng);
        std::u32string group;
        // With f, j and d as the three keys, the patterns give fjf, ffj, jfd, fdj and jjf.
        switch (i % 5) {
            case 0:
                group = a + b + a;
                break;
            case 1:
                group = a + a + b;
                break;
            case 2:
                group = b + a + c;
                break;
            case 3:
                group = a + c + b;
                break;
            default:
                group = b + b + a;
                break;
        }
        // A Uyghur syllable never begins with a bare vowel letter.
        if (!vowels.empty() && vowels.find(group[0]) != std::u32string::npos &&
            !consonants.empty()) {
            // The group grows by one key here; when there is no consonant to pick, it keeps its
            // vowel start.
            group = pick(consonants, rng) + group;
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Two groups, then a word, over and over; if one list is empty the other fills its turns, and if
// both are, the text is empty. The words come by value, so the shuffle leaves the caller's list
// alone. Both lists start again from the front when they run out.
std::string weave(const std::vector<std::u32string>& groups, std::vector<std::u32string> words,
                  Rng& rng, std::size_t min, std::size_t max) {
    rng.shuffle(words);
    std::u32string out;
    std::size_t total = 0;
    std::size_t taken = 0;
    std::size_t g = 0;
    std::size_t w = 0;
    while (total < min) {
        const std::u32string* item = nullptr;
        bool word = false;
        if (!words.empty() && taken % 3 == 2) {
            item = &words[w];
            word = true;
        } else if (!groups.empty()) {
            item = &groups[g];
        } else if (!words.empty()) {
            item = &words[w];
            word = true;
        } else {
            break;
        }
        // The upper limit ends the text only once it has reached WEAVE_FLOOR; below that a long
        // item goes in even if it passes the limit.
        if (total + item->size() + 1 > max && total >= WEAVE_FLOOR) break;
        if (taken > 0) out += U' ';
        out += *item;
        // The space is counted with every item, so the total is one more than the text: two groups
        // of three make 8 for 7 characters.
        total += item->size() + 1;
        ++taken;
        if (word) {
            w = (w + 1) % words.size();
        } else {
            g = (g + 1) % groups.size();
        }
    }
    return text::toUtf8(out);
}

// Neighbouring bands overlap: a word of four characters is in bands 1 and 2, one of six in 2 and
// 4. Other numbers take every word.
std::vector<std::string_view> bandPool(Lang lang, int n) {
    const auto words = TEXTS(lang).words;
    const auto inBand = [n](std::size_t len) {
        switch (n) {
            case 1:
                return len <= 4;
            case 2:
                return len >= 4 && len <= 6;
            case 4:
                return len >= 6;
            default:
                return true;
        }
    };
    std::vector<std::string_view> pool;
    for (std::string_view word : words) {
        if (inBand(length(word))) pool.push_back(word);
    }
    // A band with too few words gives up its length limit, so the drill does not keep repeating a
    // handful.
    if (pool.size() < SMALLEST_BAND) pool.assign(words.begin(), words.end());
    return pool;
}

std::string wordBandDrill(Lang lang, int n, Rng& rng) {
    const std::vector<std::string_view> pool = bandPool(lang, n);
    std::string out;
    // Without this return the loop would take the last word of an empty bag.
    if (pool.empty()) return out;
    std::vector<std::string_view> bag;
    std::size_t total = 0;
    // A word comes again only once every word of the pool has been used.
    while (total < BAND_GOAL) {
        if (bag.empty()) {
            bag = pool;
            rng.shuffle(bag);
        }
        const std::string_view word = bag.back();
        bag.pop_back();
        if (!out.empty()) out += ' ';
        out += word;
        total += length(word) + 1;
    }
    return out;
}

std::string sentenceDrill(Lang lang, Rng& rng, std::size_t min) {
    const auto sentences = TEXTS(lang).sentences;
    std::vector<std::string_view> order(sentences.begin(), sentences.end());
    rng.shuffle(order);
    std::string out;
    std::size_t total = 0;
    for (std::string_view sentence : order) {
        // Checked between sentences, so the last one stays whole: with sentences of 50 and a
        // minimum of 120 the total goes 50, 101, 152. No sentence is taken from the list twice, so
        // a short list can end below the minimum.
        if (total >= min) break;
        if (!out.empty()) {
            out += ' ';
            ++total;
        }
        out += sentence;
        total += length(sentence);
    }
    return out;
}

std::string makeDrill(Lang lang, std::string_view id, Rng& rng) {
    const auto position = lessonIndex(lang, id);
    if (!position) return {};
    const Lesson& lesson = LESSONS(lang)[*position];
    // In this stage the lesson's number is the band that bandPool selects.
    if (lesson.stage == 5) return wordBandDrill(lang, lesson.num, rng);
    if (lesson.stage == 6) return sentenceDrill(lang, rng);

    const std::u32string known = allowedSet(lang, *position);
    const std::vector<std::string_view>& curated = PLANS(lang).curated(lesson.id);
    std::vector<std::u32string> words = wordsWithin(lang, known, curated);
    // The punctuation lesson has no letters to group: it drills real sentences.
    if (std::find(lesson.newKeys.begin(), lesson.newKeys.end(), U",") != lesson.newKeys.end()) {
        return sentenceDrill(lang, rng);
    }
    std::vector<std::u32string> groups;
    // The curated words stand in for letter groups here. They are also in the word pool, so weave
    // can bring them in on either turn.
    if (lesson.stage == 4 && !curated.empty()) {
        for (std::string_view word : curated) groups.push_back(text::toU32(word));
    } else {
        groups = rhythmGroups(lang, lesson, known, rng);
    }
    return weave(groups, std::move(words), rng);
}

}  // namespace zv

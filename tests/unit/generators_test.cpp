/*
 * Checks the word and sentence corpus and the four generators that build practice text from it:
 * randomText, wordStream, weakText and pairText. The corpus tests come first because the later
 * ones lean on what they establish, such as distinct words and letters that occur in no word. The
 * generator tests run tables of cases over many seeds, split the text back into items and check
 * rules that hold for any shuffle, not one fixed output. Text is measured in code points
 * throughout. The last tests check that equal seeds give equal text and that the shuffles can
 * reach the whole list.
 */
#include "content/generators.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/corpus.h"
#include "core/lang.h"
#include "text/utf.h"

namespace zv {
namespace {

using Entries = std::span<const std::string_view>;

// Counts code points, not bytes: an Arabic letter takes two bytes in UTF-8, so size() would double
// the lengths the generators are held to.
std::size_t chars(std::string_view utf8) {
    return text::codePointCount(utf8);
}

// An empty string gives no items, but a doubled space gives an empty one: "a  b" splits into "a",
// "" and "b". Callers therefore run expectSingleSpaced first where spacing is in question.
std::vector<std::string> splitOnSpace(std::string_view s) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = s.find(' ', start);
        // For the last item space is npos, and substr cuts the oversized count at the end of the
        // string.
        out.emplace_back(s.substr(start, space - start));
        if (space == std::string_view::npos) return out;
        start = space + 1;
    }
}

bool contains(Entries list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// With no letters given the answer is false, which is how a WeakCase with empty wordLetters comes
// to have no qualifying word.
bool containsAnyOf(std::string_view word, std::u32string_view letters) {
    return text::toU32(word).find_first_of(letters) != std::u32string::npos;
}

// Single spaces between items and none at either end.
void expectSingleSpaced(std::string_view s) {
    EXPECT_EQ(s.find("  "), std::string_view::npos) << s;
    if (!s.empty()) {
        EXPECT_NE(s.front(), ' ') << s;
        EXPECT_NE(s.back(), ' ') << s;
    }
}

// Reads `text` back as whole pool entries joined by single spaces; nullopt if it is not one.
std::optional<std::vector<std::string_view>> splitIntoEntries(std::string_view text, Entries pool) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // An entry matches only if a space or the end of the text follows it, so "at" is not found
        // in "atom". Entries may hold spaces themselves, which is why the text is not simply
        // split. The first match in pool order is taken and never reconsidered.
        const auto match = std::find_if(pool.begin(), pool.end(), [&](std::string_view e) {
            const std::size_t end = pos + e.size();
            return text.substr(pos, e.size()) == e && (end == text.size() || text[end] == ' ');
        });
        if (match == pool.end()) return std::nullopt;
        out.push_back(*match);
        pos += match->size();
        // Steps over the separating space. For "ab " the match ends at 2, the step reaches 3,
        // which is the size, and the text is refused.
        if (pos < text.size() && ++pos == text.size()) return std::nullopt;  // trailing space
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Corpus

TEST(Corpus, WordListsKeepTheirSizeOrderAndLengths) {
    struct Case {
        Lang lang;
        std::size_t size;
        std::string_view first, tenth, last;
        std::size_t shortest, longest;
    };
    const Case cases[] = {
        {Lang::ug, 160, "ئانا", "دەرىزە", "گېزىت", 2, 9},
        {Lang::ar, 130, "بيت", "ثمرة", "صبور", 2, 5},
        {Lang::tr, 130, "ev", "üzüm", "sabırlı", 2, 8},
        {Lang::en, 130, "home", "grape", "wise", 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(langCode(c.lang));
        const Entries words = TEXTS(c.lang).words;
        // Stops here on a wrong size, so that words[9] below is not read from a shorter list.
        ASSERT_EQ(words.size(), c.size);
        EXPECT_EQ(words.front(), c.first);
        EXPECT_EQ(words[9], c.tenth);
        EXPECT_EQ(words.back(), c.last);
        // Ties do not matter, since only the lengths of the two words found are compared.
        const auto [shortest, longest] = std::minmax_element(
            words.begin(), words.end(),
            [](std::string_view a, std::string_view b) { return chars(a) < chars(b); });
        EXPECT_EQ(chars(*shortest), c.shortest);
        EXPECT_EQ(chars(*longest), c.longest);
    }
}

TEST(Corpus, WordsAreDistinctLowerCaseLettersOnly) {
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const Entries words = TEXTS(lang).words;
        // A set drops duplicates, so the sizes agree only if no word is listed twice. The bag and
        // distinctness checks on the generators depend on this.
        EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), words.size());
        for (std::string_view word : words) {
            ASSERT_TRUE(text::isValidUtf8(word)) << word;
            for (char32_t c : text::toU32(word)) {
                // Letters only (so no space), and no capital in any language.
                EXPECT_TRUE(u_isalpha(static_cast<UChar32>(c))) << word;
                EXPECT_FALSE(u_isupper(static_cast<UChar32>(c))) << word;
                // Arabic script has no case, so u_islower would be false for the ug and ar lists;
                // they can only be checked for having no capitals.
                if (lang == Lang::tr || lang == Lang::en) {
                    EXPECT_TRUE(u_islower(static_cast<UChar32>(c))) << word;
                }
            }
        }
    }
}

// The weak-letter drill relies on these letters being in no word (it then drills them alone).
TEST(Corpus, SomeTaughtLettersAreInNoWord) {
    // WEAK_CASES counts on this for U+0641 in ug and U+0649 in ar, whose wordLetters are empty.
    // Adding a corpus word with either letter means changing those cases too.
    const std::pair<Lang, std::u32string_view> cases[] = {
        {Lang::ug, U"\u0641"},
        {Lang::ar, U"\u0649\u0624\u0625\u0622"},
        {Lang::tr, U"jqwx"},
        {Lang::en, U"jxz"},
    };
    for (const auto& [lang, letters] : cases) {
        for (std::string_view word : TEXTS(lang).words) {
            EXPECT_FALSE(containsAnyOf(word, letters)) << langCode(lang) << ": " << word;
        }
    }
}

TEST(Corpus, EntriesAreCleanSingleLines) {
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        for (std::string_view kind : {"words", "sentences", "paragraphs"}) {
            for (std::string_view entry : corpusList(lang, kind)) {
                ASSERT_TRUE(text::isValidUtf8(entry)) << entry;
                EXPECT_FALSE(entry.empty());
                expectSingleSpaced(entry);
                EXPECT_EQ(entry.find_first_of("\n\r\t"), std::string_view::npos) << entry;
                const std::u32string letters = text::toU32(entry);
                EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char32_t c) {
                    // Keeps the corpus within the Basic Multilingual Plane, where a code point is
                    // a single UTF-16 unit.
                    return c < 0x10000;
                })) << entry;
            }
        }
        for (std::string_view sentence : TEXTS(lang).sentences) {
            // A sentence may close with a guillemet (U+00BB) after its full stop.
            const bool ends = sentence.ends_with(".") || sentence.ends_with(".\u00BB");
            EXPECT_TRUE(ends) << sentence;
            if (lang == Lang::tr || lang == Lang::en) {
                EXPECT_TRUE(u_isupper(static_cast<UChar32>(text::toU32(sentence).front())))
                    << sentence;
            }
        }
    }
}

TEST(Corpus, CorpusListKnowsOnlyTheThreeKinds) {
    for (Lang lang : ALL_LANGS) {
        const LangTexts& texts = TEXTS(lang);
        // Comparing data pointers shows that the list is a view of the corpus itself and not a
        // copy.
        EXPECT_EQ(corpusList(lang, "words").data(), texts.words.data());
        EXPECT_EQ(corpusList(lang, "sentences").data(), texts.sentences.data());
        EXPECT_EQ(corpusList(lang, "sentences").size(), texts.sentences.size());
        EXPECT_EQ(corpusList(lang, "paragraphs").size(), texts.paragraphs.size());
        // Kinds are matched exactly, including case. An unknown kind gives an empty list here;
        // falling back to sentences is left to randomText, as the "poems" case in TEXT_CASES
        // shows.
        for (std::string_view kind : {"", "Words", "sentence", "poems"}) {
            EXPECT_TRUE(corpusList(lang, kind).empty()) << kind;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// randomText

struct TextCase {
    std::string_view lang, kind;
    Lang corpus;                // the corpus the text must come from
    std::string_view poolKind;  // the list it must come from
};

// Besides plain requests, these cover the fallbacks: an unknown or empty kind draws from
// sentences, and an unknown, empty or wrongly cased language draws from English.
const TextCase TEXT_CASES[] = {
    {"ug", "sentences", Lang::ug, "sentences"},
    {"ar", "words", Lang::ar, "words"},
    {"tr", "words", Lang::tr, "words"},
    {"en", "paragraphs", Lang::en, "paragraphs"},
    {"ug", "paragraphs", Lang::ug, "paragraphs"},
    {"tr", "poems", Lang::tr, "sentences"},
    {"ar", "", Lang::ar, "sentences"},
    {"xx", "sentences", Lang::en, "sentences"},
    {"", "words", Lang::en, "words"},
    {"EN", "words", Lang::en, "words"},
};

Entries expectedPool(const TextCase& c) {
    const Entries pool = corpusList(c.corpus, c.poolKind);
    // Paragraphs fall back to sentences while their list is empty.
    return pool.empty() ? TEXTS(c.corpus).sentences : pool;
}

TEST(RandomText, JoinsDistinctWholeEntriesUntilLongEnough) {
    for (const TextCase& c : TEXT_CASES) {
        const Entries pool = expectedPool(c);
        // An approx of 1 is met by a single entry. 100000 is more than a word list can fill: 130
        // Turkish words of at most 8 letters come to under 1200 characters, so the text then uses
        // up its pool.
        for (std::size_t approx : {1u, 25u, 160u, 100000u}) {
            SCOPED_TRACE(testing::Message()
                         << "lang '" << c.lang << "' kind '" << c.kind << "' approx " << approx);
            for (std::uint64_t seed = 0; seed < 40; ++seed) {
                Rng rng(seed);
                const std::string text = randomText(c.lang, c.kind, approx, rng);
                const auto entries = splitIntoEntries(text, pool);
                ASSERT_TRUE(entries.has_value()) << text;
                ASSERT_FALSE(entries->empty());
                const std::set<std::string_view> distinct(entries->begin(), entries->end());
                EXPECT_EQ(distinct.size(), entries->size()) << text;

                const std::size_t length = chars(text);
                // Entries are not repeated, so a text that has used the whole pool may fall short;
                // one that stopped earlier may not.
                if (entries->size() < pool.size()) {
                    EXPECT_GE(length, approx) << text;
                }
                // It stops as soon as it is long enough.
                const std::size_t before =
                    length - chars(entries->back()) - (entries->size() > 1 ? 1 : 0);
                // The length without the last entry and its space has to be short of approx, or
                // that entry was not needed. For "home grape" and approx 5, 10 - 5 - 1 = 4, so
                // adding "grape" was right; for approx 4 it would be one entry too many.
                EXPECT_LT(before, approx) << text;
            }
        }
    }
}

TEST(RandomText, ZeroLengthIsEmpty) {
    Rng rng(1);
    for (const TextCase& c : TEXT_CASES) EXPECT_EQ(randomText(c.lang, c.kind, 0, rng), "");
}

// ---------------------------------------------------------------------------------------------
// wordStream

TEST(WordStream, GivesCountWordsFromShuffledBags) {
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"ug", 0},
        {"ug", 1},
        {"ar", 24},
        {"tr", 90},
        // 200 Turkish words: the 130-word list used up once, then 70 from a second bag.
        {"tr", 200},
        {"en", 130},
        {"ug", 400},
        {"xx", 60},
    };
    for (const auto& [lang, count] : cases) {
        SCOPED_TRACE(testing::Message() << "lang '" << lang << "' count " << count);
        // Mirrors the generator's fallback, so "xx" is checked against the English list.
        const Entries list = TEXTS(parseLang(lang).value_or(Lang::en)).words;
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            Rng rng(seed);
            const std::string stream = wordStream(lang, count, rng);
            expectSingleSpaced(stream);
            const std::vector<std::string> words = splitOnSpace(stream);
            ASSERT_EQ(words.size(), count);
            // Walks the stream one list length at a time. For 200 Turkish words the first pass
            // covers words 0 to 129 and the second 130 to 199. Words may repeat between bags but
            // not within one.
            for (std::size_t bag = 0; bag < count; bag += list.size()) {
                const auto end = words.begin() + std::min(count, bag + list.size());
                const std::set<std::string> distinct(words.begin() + bag, end);
                // The number of words in this bag: for the second Turkish bag, 200 - 130 = 70.
                EXPECT_EQ(distinct.size(), static_cast<std::size_t>(end - words.begin()) - bag)
                    << "a word repeats within one bag";
                for (const std::string& word : distinct) EXPECT_TRUE(contains(list, word)) << word;
            }
        }
    }
}

TEST(WordStream, EveryCallStartsAFreshBag) {
    // A bag carried over between calls would repeat words within a call of 100.
    Rng rng(7);
    // With 130 words, a carried-over bag would have 30 left for the second call, and the 70 words
    // from the next bag could repeat some of them.
    for (int call = 0; call < 20; ++call) {
        const std::vector<std::string> words = splitOnSpace(wordStream("tr", 100, rng));
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 100u);
    }
}

// ---------------------------------------------------------------------------------------------
// weakText

struct WeakCase {
    const char* name;
    std::string_view lang;
    // Their order fixes the order of the combinations.
    std::vector<char32_t> chars;
    std::u32string_view wordLetters;  // a word qualifies when it holds one of these
    std::string_view combinations;    // in their order, space separated
};

// The combinations go through the letters in order, pairing each with the whole list: a letter
// with itself is doubled, with another it encloses it. A, B and C give AA ABA ACA, then BAB BB
// BCB, then CAC CBC CC. The list stops at 15, so four letters lose the last of their 16 (DD) and
// five letters keep the first 15 of 25. Combinations keep the given capitals, while words are
// searched for the lower-case form.
const std::vector<WeakCase> WEAK_CASES = {
    {"ug letter in no word", "ug", {U'\u0641'}, U"", "\u0641\u0641"},
    {"ar letter in no word", "ar", {U'\u0649'}, U"", "\u0649\u0649"},
    {"en capital finds lower case", "en", {U'A'}, U"a", "AA"},
    {"en capital I", "en", {U'I'}, U"i", "II"},
    {"tr I is dotless", "tr", {U'I'}, U"\u0131", "II"},
    {"tr dotted capital", "tr", {U'\u0130'}, U"i", "\u0130\u0130"},
    {"tr two letters", "tr", {U'\u015E', U'k'}, U"\u015Fk", "ŞŞ ŞkŞ kŞk kk"},
    {"ar two letters", "ar", {U'\u0628', U'\u062B'}, U"\u0628\u062B", "بب بثب ثبث ثث"},
    {"unknown language uses en", "xx", {U'a'}, U"a", "aa"},
    {"en five letters",
     "en",
     {U'q', U'v', U'z', U'j', U'x'},
     U"qv",
     "qq qvq qzq qjq qxq vqv vv vzv vjv vxv zqz zvz zz zjz zxz"},
    // No word holds a capital or ف, so these drill the combinations alone.
    {"three letters, no words", "ug", {U'A', U'B', U'C'}, U"", "AA ABA ACA BAB BB BCB CAC CBC CC"},
    {"four letters drop the last double",
     "ug",
     {U'A', U'B', U'C', U'D'},
     U"",
     "AA ABA ACA ADA BAB BB BCB BDB CAC CBC CC CDC DAD DBD DCD"},
    {"five letters, no words",
     "ug",
     {U'\u0641', U'A', U'B', U'C', U'D'},
     U"",
     "فف فAف فBف فCف فDف AفA AA ABA ACA ADA BفB BAB BB BCB BDB"},
};

// Two combinations then a word while there are words, the combinations cycling in order and the
// words cycling through one shuffle; the drill ends as soon as it reaches len.
void expectDrill(const WeakCase& c, std::size_t len, const std::string& drill) {
    expectSingleSpaced(drill);
    const std::vector<std::string> items = splitOnSpace(drill);
    const std::vector<std::string> combos = splitOnSpace(c.combinations);

    std::set<std::string_view> qualifying;
    for (std::string_view word : TEXTS(parseLang(c.lang).value_or(Lang::en)).words) {
        if (containsAnyOf(word, c.wordLetters)) qualifying.insert(word);
    }

    std::vector<std::string> words;
    std::size_t nextCombo = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items 2, 5, 8 and so on are the words. With no qualifying word that slot is not left
        // empty but goes to the next combination.
        if (!qualifying.empty() && i % 3 == 2) {
            EXPECT_TRUE(qualifying.contains(items[i])) << items[i];
            words.push_back(items[i]);
        } else {
            // The counter moves only on combinations, so a word in between does not skip one.
            ASSERT_EQ(items[i], combos[nextCombo++ % combos.size()]) << "item " << i;
        }
    }
    const std::size_t cycle = qualifying.size();
    const std::set<std::string> firstRound(words.begin(),
                                           words.begin() + std::min(words.size(), cycle));
    EXPECT_EQ(firstRound.size(), std::min(words.size(), cycle));
    if (words.size() >= cycle) {
        EXPECT_EQ(firstRound.size(), cycle) << "every word comes round";
    }
    // Later rounds repeat the first one instead of shuffling anew: with 3 qualifying words,
    // words[3] equals words[0]. With none, cycle is 0 and words is empty, so nothing is compared.
    for (std::size_t k = cycle; k < words.size(); ++k) EXPECT_EQ(words[k], words[k - cycle]);

    const std::size_t length = chars(drill);
    if (qualifying.empty()) {
        EXPECT_LE(items.size(), combos.size()) << "without words each combination comes once";
        // A drill that has used up its combinations may be shorter than len; one that stopped
        // before that must have reached it.
        if (items.size() < combos.size()) {
            EXPECT_GE(length, len);
        }
    } else {
        EXPECT_GE(length, len);
    }
    // For len 0 the check inside cannot pass, so the drill has to be empty.
    if (!items.empty()) {
        const std::size_t before = length - chars(items.back()) - (items.size() > 1 ? 1 : 0);
        EXPECT_LT(before, len) << "went on after reaching len";
    }
    // The last item is added while the drill is still below len, so it overshoots by at most the
    // item's own length. The longest corpus word has 9 letters, which leaves room under 20.
    EXPECT_LE(length, len + 20);
}

TEST(WeakText, DrillsCombinationsAndQualifyingWords) {
    for (const WeakCase& c : WEAK_CASES) {
        // 0 asks for nothing, and 1 and 2 end within the first combination. Drills without words
        // run out before 120, since 15 combinations with their spaces take only 56 characters.
        for (std::size_t len : {0u, 1u, 2u, 11u, 40u, 120u, 700u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", len " << len);
            for (std::uint64_t seed = 0; seed < 25; ++seed) {
                Rng rng(seed);
                const std::string drill = weakText(c.lang, c.chars, len, rng);
                expectDrill(c, len, drill);
                // An ASSERT in expectDrill returns only from that helper, so the test has to stop
                // itself or it would repeat the failure for the remaining seeds.
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST(WeakText, LetterInNoWordIsJustDoubled) {
    Rng rng(3);
    EXPECT_EQ(weakText("ug", {U'\u0641'}, 120, rng), "\u0641\u0641");
    // The call without a length or generator can be compared exactly because no word qualifies, so
    // there is nothing to shuffle.
    EXPECT_EQ(weakText("ug", {U'\u0641'}), "\u0641\u0641");
}

TEST(WeakText, EnglishCapitalAlternatesWithWordsHoldingIt) {
    Rng rng(5);
    const std::vector<std::string> items = splitOnSpace(weakText("en", {U'A'}, 120, rng));
    // The first word is the third item; a shorter drill would leave the word check below untried.
    ASSERT_GE(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i % 3 == 2) {
            EXPECT_NE(items[i].find('a'), std::string::npos) << items[i];
        } else {
            EXPECT_EQ(items[i], "AA");
        }
    }
}

TEST(WeakText, TurkishCapitalsFindTheirOwnLowerCase) {
    Rng rng(2);
    const std::string dotless = weakText("tr", {U'I'}, 2000, rng);
    EXPECT_NE(dotless.find("kap\u0131"), std::string::npos);
    for (const std::string& item : splitOnSpace(dotless)) {
        if (item != "II") {
            EXPECT_TRUE(containsAnyOf(item, U"\u0131")) << item;
        }
    }
    const std::string dotted = weakText("tr", {U'\u0130'}, 2000, rng);
    EXPECT_NE(dotted.find("kedi"), std::string::npos);
    for (const std::string& item : splitOnSpace(dotted)) {
        if (item != "\u0130\u0130") {
            EXPECT_TRUE(containsAnyOf(item, U"i")) << item;
        }
    }
}

TEST(WeakText, NoLettersGiveEmptyText) {
    for (std::string_view lang : {"ug", "ar", "tr", "en", "xx"}) {
        EXPECT_EQ(weakText(lang, {}, 120), "") << lang;
    }
}

// ---------------------------------------------------------------------------------------------
// pairText

struct PairCase {
    const char* name;
    std::string_view lang;
    // Pairs come before letters in drilled, lowered to small letters and without units the layout
    // cannot type.
    std::vector<std::u32string> pairs;
    std::vector<char32_t> letters;
    std::vector<std::u32string> drilled;  // what the items hold: the kept units, in order
};

const std::vector<PairCase> PAIR_CASES = {
    {"en pairs", "en", {U"st", U"th", U"er"}, {}, {U"st", U"th", U"er"}},
    {"en capital pair finds lower case", "en", {U"Th"}, {}, {U"th"}},
    {"en pair and mixed-up letters", "en", {U"ck"}, {U'e', U'w'}, {U"ck", U"e", U"w"}},
    {"tr pairs", "tr", {U"ar", U"\u0131n"}, {U'\u015F'}, {U"ar", U"\u0131n", U"\u015F"}},
    {"ug pairs and a letter",
     "ug",
     {U"\u0646\u0649", U"\u0627\u0644"},
     {U'\u0649'},
     {U"\u0646\u0649", U"\u0627\u0644", U"\u0649"}},
    {"ar pairs", "ar", {U"\u0645\u0646", U"\u0644\u0627"}, {}, {U"\u0645\u0646", U"\u0644\u0627"}},
    // é has no key on the English board, a Latin pair none on the Uyghur one; a space is no pair.
    {"untypable units are left out", "en", {U"\u00E9t", U"a b", U"st"}, {U'\u00E9'}, {U"st"}},
    {"ug leaves Latin out", "ug", {U"st", U"\u0646\u0649"}, {U'a'}, {U"\u0646\u0649"}},
    {"a pair no word holds stands alone", "en", {U"qz", U"st"}, {}, {U"qz", U"st"}},
};

bool holds(const std::u32string& item, const std::u32string& unit) {
    return item.find(unit) != std::u32string::npos;
}

TEST(PairText, TypableCorpusWordsHoldingTheUnits) {
    for (const PairCase& c : PAIR_CASES) {
        SCOPED_TRACE(c.name);
        // The cases here need known language codes, since the result is used without a fallback.
        const Lang lang = *parseLang(c.lang);
        const Entries words = TEXTS(lang).words;
        // Counts, over all seeds together, the items that hold each unit. A single drill need not
        // show every unit, but 40 of them must.
        std::vector<std::size_t> uses(c.drilled.size(), 0);
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            Rng rng(seed);
            const std::string drill = pairText(c.lang, c.pairs, c.letters, 160, rng);
            expectSingleSpaced(drill);
            const std::vector<std::string> items = splitOnSpace(drill);
            ASSERT_FALSE(items.empty());
            const std::size_t length = chars(drill);
            EXPECT_GE(length, 160u);
            // No case for a single item is needed before taking off the space: with words of at
            // most 9 letters, 160 characters take many items.
            EXPECT_LT(length - chars(items.back()) - 1, 160u) << "went on after reaching 160";
            for (std::size_t k = 0; k < items.size(); ++k) {
                std::u32string item = text::toU32(items[k]);
                for (char32_t& ch : item)
                    ch = static_cast<char32_t>(u_tolower(static_cast<UChar32>(ch)));
                std::u32string unitsHeld;
                bool any = false;
                for (std::size_t u = 0; u < c.drilled.size(); ++u) {
                    // A word counts for every unit it holds, not just the one it was drawn for, so
                    // uses is not a count of draws.
                    if (holds(item, c.drilled[u]) || text::toUtf8(c.drilled[u]) == items[k]) {
                        ++uses[u];
                        any = true;
                    }
                }
                EXPECT_TRUE(any) << items[k];
                // Words come unchanged from the corpus; the only other item allowed is a unit
                // standing by itself.
                EXPECT_TRUE(contains(words, items[k]) ||
                            std::find_if(c.drilled.begin(), c.drilled.end(),
                                         [&](const auto& u) {
                                             return text::toUtf8(u) == items[k];
                                         }) != c.drilled.end())
                    << items[k] << " is no corpus word";
                if (k == 0) EXPECT_TRUE(holds(item, c.drilled[0])) << "opens with the first";
            }
        }
        for (std::size_t u = 0; u < uses.size(); ++u) EXPECT_GT(uses[u], 0u) << u;
    }
}

TEST(PairText, AUnitInNoWordStandsAloneAndNothingToDrillIsEmpty) {
    Rng rng(4);
    const std::vector<std::string> items = splitOnSpace(pairText("en", {U"qz"}, {}, 20, rng));
    // Checks that nothing but the unit appears, however many times it is repeated to fill the
    // length.
    EXPECT_EQ(items, std::vector<std::string>(items.size(), "qz"));
    for (std::string_view lang : {"ug", "ar", "tr", "en"}) {
        EXPECT_EQ(pairText(lang, {}, {}), "") << lang;
        EXPECT_EQ(pairText(lang, {U"a b"}, {U' '}), "") << lang;
    }
    // Latin units have no key on the Uyghur layout, so nothing is left to drill and the result is
    // empty, not a fallback text.
    EXPECT_EQ(pairText("ug", {U"st"}, {U'q'}), "");
}

// Units in no word stand alone, so the items count the draws: weights 3, 2, 1.
TEST(PairText, TheSlowestComesUpMostOften) {
    Rng rng(8);
    std::map<std::string, std::size_t> drawn;
    for (const std::string& item :
         splitOnSpace(pairText("en", {U"qz", U"xj", U"jq"}, {}, 6000, rng)))
        ++drawn[item];
    EXPECT_EQ(drawn.size(), 3u) << "each stands alone";
    // An item and its space take 3 characters, so 6000 give about 2000 draws, shared 3:2:1 as
    // roughly 1000, 667 and 333. The expected ratios are 1.5 and 2; asking only for 1.25 leaves
    // room for chance.
    EXPECT_GT(drawn["qz"], drawn["xj"] * 5 / 4);
    EXPECT_GT(drawn["xj"], drawn["jq"] * 5 / 4);
}

// ---------------------------------------------------------------------------------------------
// Randomness

TEST(Generators, DrawOnlyFromTheGivenRng) {
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        // Both generators are used for all four calls, so if one call took a different number of
        // draws on one side, the texts after it would be likely to differ too.
        Rng a(seed), b(seed);
        EXPECT_EQ(randomText("en", "words", 80, a), randomText("en", "words", 80, b));
        EXPECT_EQ(wordStream("ug", 50, a), wordStream("ug", 50, b));
        EXPECT_EQ(weakText("tr", {U'a', U'k'}, 120, a), weakText("tr", {U'a', U'k'}, 120, b));
        EXPECT_EQ(pairText("ug", {U"\u0646\u0649"}, {U'\u0649'}, 160, a),
                  pairText("ug", {U"\u0646\u0649"}, {U'\u0649'}, 160, b));
    }
}

TEST(Generators, EveryWordCanComeFirst) {
    // A biased or stuck shuffle would leave some words never first.
    Rng rng(11);
    std::set<std::string> firstOfText, firstOfStream;
    std::set<std::string> firstOfDrill, firstOfSentences;
    // A fair shuffle of 130 words would miss a given word in all 3000 draws with a chance of
    // (129/130)^3000, about 1 in 10 billion. The seed is fixed, so the outcome does not vary
    // between runs.
    for (int draw = 0; draw < 3000; ++draw) {
        firstOfText.insert(randomText("tr", "words", 1, rng));
        firstOfStream.insert(wordStream("ar", 1, rng));
        // "AA AA" is 5 characters, short of 8, so one word follows; with at least 3 letters it
        // brings the drill to 9 or more and ends it. The last item is thus the first word of the
        // shuffle.
        firstOfDrill.insert(splitOnSpace(weakText("en", {U'A'}, 8, rng)).back());
        firstOfSentences.insert(randomText("en", "sentences", 1, rng));
    }
    EXPECT_EQ(firstOfText.size(), TEXTS(Lang::tr).words.size());
    EXPECT_EQ(firstOfStream.size(), TEXTS(Lang::ar).words.size());
    const Entries en = TEXTS(Lang::en).words;
    EXPECT_EQ(firstOfDrill.size(),
              static_cast<std::size_t>(std::count_if(en.begin(), en.end(), [](std::string_view w) {
                  // Only words with an a qualify for the capital A, so the drill can open with
                  // those and no others.
                  return w.find('a') != std::string_view::npos;
              })));
    EXPECT_EQ(firstOfSentences.size(), TEXTS(Lang::en).sentences.size());
}

}  // namespace
}  // namespace zv

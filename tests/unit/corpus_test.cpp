// The practice corpus: sizes and length ranges, the characters each language may use (and that
// its keyboard layout must be able to type), the shape of sentences and paragraphs, and the
// telling rows that must stay verbatim.
//
// The word-band counts of the lesson stages test the word lists too; they belong with the lesson
// curriculum and its tests, not here.

#include "content/corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/lang.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

using Entries = std::span<const std::string_view>;

constexpr std::array<std::string_view, 3> KINDS{"words", "sentences", "paragraphs"};

std::size_t chars(std::string_view utf8) {
    return text::codePointCount(utf8);
}

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// Calls f(lang, kind, entry) for every entry of the corpus.
template <typename F>
void forEachEntry(F&& f) {
    for (Lang lang : ALL_LANGS) {
        for (std::string_view kind : KINDS) {
            for (std::string_view entry : corpusList(lang, kind)) f(lang, kind, entry);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Alphabets. Letters are listed per language, so a letter of another alphabet (a Persian letter
// in Arabic, q or x in Turkish, an Arabic letter that Uyghur does not write) is caught even where
// the layout happens to have a key for it.

constexpr std::u32string_view UG_LETTERS = U"ئابپتجچخدرزژسشغفقكگڭلمنوۇۆۈۋھىيەې";
constexpr std::u32string_view AR_LETTERS = U"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي";
constexpr std::u32string_view TR_LOWER = U"abcçdefgğhıijklmnoöprsştuüvyz";
constexpr std::u32string_view TR_UPPER = U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";
constexpr std::u32string_view EN_LOWER = U"abcdefghijklmnopqrstuvwxyz";
constexpr std::u32string_view EN_UPPER = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The vowel letters of Uyghur; a vowel-initial syllable is written with the carrier ئ first.
constexpr std::u32string_view UG_VOWELS = U"اەېىوۇۆۈ";

struct Alphabet {
    Lang lang;
    std::u32string_view lower;   // every letter, for ug and ar
    std::u32string_view upper;   // empty for ug and ar
    std::u32string_view others;  // what sentences and paragraphs may hold besides letters
};

const Alphabet ALPHABETS[] = {
    {Lang::ug, UG_LETTERS, U"", U" \u060C.:-\u00AB\u00BB0123456789"},
    {Lang::ar, AR_LETTERS, U"", U" \u060C."},
    {Lang::tr, TR_LOWER, TR_UPPER, U" ,."},
    {Lang::en, EN_LOWER, EN_UPPER, U" ,."},
};

const Alphabet& alphabetOf(Lang lang) {
    return ALPHABETS[langIndex(lang)];
}

bool has(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// ---------------------------------------------------------------------------------------------
// Sizes

struct Size {
    std::size_t count, shortest, longest;
};

// Per language: words, sentences, paragraphs.
const std::pair<Lang, std::array<Size, 3>> SIZES[] = {
    {Lang::ug, {{{160, 2, 9}, {40, 40, 96}, {12, 164, 254}}}},
    {Lang::ar, {{{130, 2, 5}, {36, 21, 45}, {10, 146, 175}}}},
    {Lang::tr, {{{130, 2, 8}, {36, 36, 61}, {10, 172, 213}}}},
    {Lang::en, {{{130, 3, 9}, {36, 27, 56}, {10, 189, 243}}}},
};

TEST(CorpusTexts, ListsHaveTheirSizeAndExactLengthRange) {
    for (const auto& [lang, sizes] : SIZES) {
        for (std::size_t k = 0; k < KINDS.size(); ++k) {
            const Size& want = sizes[k];
            SCOPED_TRACE(testing::Message() << langCode(lang) << " " << KINDS[k]);
            const Entries list = corpusList(lang, KINDS[k]);
            EXPECT_EQ(list.size(), want.count);
            if (list.empty()) continue;
            std::size_t shortest = SIZE_MAX, longest = 0;
            for (std::string_view entry : list) {
                const std::size_t n = chars(entry);
                EXPECT_GE(n, want.shortest) << entry;
                EXPECT_LE(n, want.longest) << entry;
                shortest = std::min(shortest, n);
                longest = std::max(longest, n);
            }
            // Both ends of the range are met by some entry.
            EXPECT_EQ(shortest, want.shortest);
            EXPECT_EQ(longest, want.longest);
        }
    }
}

TEST(CorpusTexts, NoListHoldsAnEntryTwice) {
    for (Lang lang : ALL_LANGS) {
        for (std::string_view kind : KINDS) {
            const Entries list = corpusList(lang, kind);
            std::set<std::string_view> seen;
            for (std::string_view entry : list) {
                EXPECT_TRUE(seen.insert(entry).second)
                    << langCode(lang) << " " << kind << " twice: " << entry;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Telling rows

TEST(CorpusTexts, TellingRowsStayVerbatim) {
    struct Telling {
        Lang lang;
        std::array<std::string_view, 10> firstWords;
        std::array<std::string_view, 2> sentences;
    };
    const Telling cases[] = {
        {Lang::ug,
         {"ئانا", "ئاتا", "ئاكا", "ئۇكا", "سىڭىل", "ئىنى", "ئائىلە", "ئۆي", "ئىشىك", "دەرىزە"},
         {"ئانام ئەتىگەندە ئىسسىق نان ياقىدۇ، پۇرىقى ھويلىغا تارايدۇ.",
          "كىچىك ئېرىقلار قوشۇلۇپ چوڭ دەريا بولىدۇ."}},
        {Lang::ar,
         {"بيت", "باب", "نافذة", "جدار", "سقف", "حديقة", "شجرة", "زهرة", "ورقة", "ثمرة"},
         {"في الصباح تشرق الشمس فوق الجبال الشرقية.", "زرع الفلاح القمح في الحقل الواسع."}},
        {Lang::tr,
         {"ev", "kapı", "pencere", "bahçe", "ağaç", "çiçek", "yaprak", "meyve", "elma", "üzüm"},
         {"Bahçedeki kiraz ağacı bu yıl bol meyve verdi.",
          "Güneş dağların ardından yavaşça yükseliyor."}},
        {Lang::en,
         {"home", "door", "window", "garden", "tree", "flower", "leaf", "fruit", "apple", "grape"},
         {"My mother bakes fresh bread every morning.", "Birds sing in the branches at dawn."}},
    };
    for (const Telling& c : cases) {
        SCOPED_TRACE(langCode(c.lang));
        const Entries words = TEXTS(c.lang).words;
        ASSERT_GE(words.size(), c.firstWords.size());
        EXPECT_TRUE(std::equal(c.firstWords.begin(), c.firstWords.end(), words.begin()));
        const Entries sentences = TEXTS(c.lang).sentences;
        for (std::string_view s : c.sentences) {
            EXPECT_NE(std::find(sentences.begin(), sentences.end(), s), sentences.end()) << s;
        }
    }
}

TEST(CorpusTexts, UyghurShortestSentenceIsTheTellingOne) {
    const std::string_view telling = "كىچىك ئېرىقلار قوشۇلۇپ چوڭ دەريا بولىدۇ.";
    ASSERT_EQ(chars(telling), 40u);
    for (std::string_view s : TEXTS(Lang::ug).sentences) {
        if (s != telling) {
            EXPECT_GT(chars(s), chars(telling)) << s;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Characters

// The one check that matters most: a text the learner cannot type is a defect.
TEST(CorpusTexts, EveryCharacterIsTypedBySomeKeyOfItsLayout) {
    forEachEntry([](Lang lang, std::string_view kind, std::string_view entry) {
        ASSERT_TRUE(text::isValidUtf8(entry)) << entry;
        for (char32_t c : text::toU32(entry)) {
            EXPECT_NE(keyFor(lang, std::u32string(1, c)), nullptr)
                << langCode(lang) << " " << kind << ": no key types " << hex(c) << " in " << entry;
        }
    });
}

TEST(CorpusTexts, EntriesUseOnlyTheirAlphabetAndPunctuation) {
    forEachEntry([](Lang lang, std::string_view kind, std::string_view entry) {
        const Alphabet& a = alphabetOf(lang);
        const bool word = kind == "words";
        for (char32_t c : text::toU32(entry)) {
            // Words are letters only, and lower case in tr and en.
            const bool ok = has(a.lower, c) || (!word && (has(a.upper, c) || has(a.others, c)));
            EXPECT_TRUE(ok) << langCode(lang) << " " << kind << ": " << hex(c) << " in " << entry;
        }
    });
}

TEST(CorpusTexts, NoQuestionExclamationOrApostrophe) {
    // ASCII and Arabic question marks, the exclamation mark, and every apostrophe-like quote.
    const std::u32string_view banned = U"?\u061F!'\u2019\u2018\u02BC`\u00B4";
    forEachEntry([&](Lang lang, std::string_view kind, std::string_view entry) {
        for (char32_t c : text::toU32(entry)) {
            EXPECT_FALSE(has(banned, c))
                << langCode(lang) << " " << kind << ": " << hex(c) << " in " << entry;
        }
    });
}

TEST(CorpusTexts, EntriesAreSingleCleanLinesInTheBasicPlane) {
    forEachEntry([](Lang lang, std::string_view kind, std::string_view entry) {
        SCOPED_TRACE(testing::Message() << langCode(lang) << " " << kind << ": " << entry);
        ASSERT_FALSE(entry.empty());
        EXPECT_NE(entry.front(), ' ');
        EXPECT_NE(entry.back(), ' ');
        EXPECT_EQ(entry.find("  "), std::string_view::npos);
        for (char32_t c : text::toU32(entry)) {
            EXPECT_FALSE(has(U"\n\r\t\v\f\u0085\u2028\u2029", c)) << hex(c);
            EXPECT_LT(c, 0x10000u) << hex(c);
            EXPECT_NE(c, text::REPLACEMENT);
        }
    });
}

TEST(CorpusTexts, WordsHoldNoSpace) {
    for (Lang lang : ALL_LANGS) {
        for (std::string_view word : TEXTS(lang).words) {
            EXPECT_EQ(word.find(' '), std::string_view::npos) << langCode(lang) << ": " << word;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sentences and paragraphs

bool endsAsSentence(Lang lang, std::string_view s) {
    return s.ends_with(".") || (lang == Lang::ug && s.ends_with(".\u00BB"));
}

TEST(CorpusTexts, SentencesEndWithAFullStop) {
    // Exactly three ug sentences close a quotation after their full stop; no other sentence does.
    const std::pair<Lang, std::size_t> quoted[] = {
        {Lang::ug, 3}, {Lang::ar, 0}, {Lang::tr, 0}, {Lang::en, 0}};
    for (const auto& [lang, count] : quoted) {
        std::size_t endsQuoted = 0;
        for (std::string_view s : TEXTS(lang).sentences) {
            EXPECT_TRUE(endsAsSentence(lang, s)) << langCode(lang) << ": " << s;
            if (s.ends_with("\u00BB")) ++endsQuoted;
        }
        EXPECT_EQ(endsQuoted, count) << langCode(lang);
    }
}

TEST(CorpusTexts, ParagraphsHoldThreeOrFourSentences) {
    for (Lang lang : ALL_LANGS) {
        for (std::string_view p : TEXTS(lang).paragraphs) {
            EXPECT_TRUE(endsAsSentence(lang, p)) << langCode(lang) << ": " << p;
            const auto stops = std::count(p.begin(), p.end(), '.');
            EXPECT_GE(stops, 3) << langCode(lang) << ": " << p;
            EXPECT_LE(stops, 4) << langCode(lang) << ": " << p;
        }
    }
}

// In tr and en every sentence, on its own or inside a paragraph, begins with a capital.
TEST(CorpusTexts, LatinSentencesBeginWithACapital) {
    for (Lang lang : {Lang::tr, Lang::en}) {
        const std::u32string_view upper = alphabetOf(lang).upper;
        for (std::string_view kind : {"sentences", "paragraphs"}) {
            for (std::string_view entry : corpusList(lang, kind)) {
                const std::u32string text = text::toU32(entry);
                EXPECT_TRUE(has(upper, text.front())) << langCode(lang) << ": " << entry;
                for (std::size_t i = text.find(U". "); i != std::u32string::npos;
                     i = text.find(U". ", i + 1)) {
                    ASSERT_LT(i + 2, text.size()) << entry;
                    EXPECT_TRUE(has(upper, text[i + 2]))
                        << langCode(lang) << ": sentence " << i << " of " << entry;
                }
            }
        }
    }
}

// Uyghur writes a vowel-initial syllable with the carrier ئ: no word begins with a bare vowel
// letter and no two vowel letters stand side by side (ئانا, ئۆي, مۇئەللىم, ئائىلە).
TEST(CorpusTexts, UyghurVowelInitialSyllablesCarryHamza) {
    for (std::string_view kind : KINDS) {
        for (std::string_view entry : corpusList(Lang::ug, kind)) {
            const std::u32string text = text::toU32(entry);
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (!has(UG_VOWELS, text[i])) continue;
                const bool wordStart = i == 0 || !has(UG_LETTERS, text[i - 1]);
                const bool afterVowel = i > 0 && has(UG_VOWELS, text[i - 1]);
                EXPECT_FALSE(wordStart || afterVowel)
                    << kind << ": bare vowel " << hex(text[i]) << " at " << i << " in " << entry;
            }
        }
    }
}

// A few texts quote years and dates, in Western digits; only ug texts hold digits at all.
TEST(CorpusTexts, OnlyUyghurTextsHoldDigits) {
    std::size_t ugWithDigits = 0;
    forEachEntry([&](Lang lang, std::string_view kind, std::string_view entry) {
        const bool digits = entry.find_first_of("0123456789") != std::string_view::npos;
        if (lang == Lang::ug && digits) ++ugWithDigits;
        EXPECT_FALSE(digits && (lang != Lang::ug || kind == "words"))
            << langCode(lang) << " " << kind << ": " << entry;
    });
    EXPECT_GT(ugWithDigits, 0u);
}

// ---------------------------------------------------------------------------------------------
// Wording. Corrections a reader of each language asked for; a slip back shows here.

bool anyEntryHas(Lang lang, std::string_view part) {
    bool found = false;
    forEachEntry([&](Lang l, std::string_view, std::string_view entry) {
        found = found || (l == lang && entry.find(part) != std::string_view::npos);
    });
    return found;
}

TEST(Corpus, Wording) {
    struct Case {
        Lang lang;
        std::string_view part;
        bool present;
    };
    const Case cases[] = {
        {Lang::ug, "ئاماننىساخان", true},
        {Lang::ug, "ئامانىساخان", false},
        {Lang::ug, "1074-يىلغىچە يازغان.", true},
        {Lang::ug, "يېزىپ تاماملىغان", false},
        {Lang::ug, "دەپتەر سېتىۋالىدۇ.", true},
        {Lang::ug, "تېلېفون", true},
        {Lang::ar, "وخير جليس", false},
        {Lang::ar, "خير جليس في الزمان كتاب.", true},
        {Lang::ar, "أمي الصبور.", true},
        {Lang::ar, "واشترى لي أبي", true},
        {Lang::ar, "من بائع الكتب المستعملة.", true},
        {Lang::ar, "بائع الكتب القديم", false},
        {Lang::ar, "سؤال", true},
        {Lang::tr, "Atalarımız, damlaya damlaya göl olur, der.", true},
        {Lang::tr, "aynı sofrada", true},
        {Lang::tr, "yazmaktan daha iyidir.", true},
        {Lang::tr, "çınar ağacı var.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(anyEntryHas(c.lang, c.part), c.present) << langCode(c.lang) << ": " << c.part;
    }
}

TEST(Corpus, EachFactOnce) {
    // The date of the classical poem is told once, in the paragraph on the region's scholars.
    int told = 0;
    forEachEntry([&](Lang lang, std::string_view, std::string_view entry) {
        if (lang == Lang::ug && entry.find("1069-يىلى") != std::string_view::npos) ++told;
    });
    EXPECT_EQ(told, 1);
}

TEST(Corpus, WheatIsHarvestedInEarlySummer) {
    struct Words {
        Lang lang;
        std::string_view wheat, autumn;
    };
    const Words words[] = {{Lang::ug, "بۇغداي", "كۈز"},
                           {Lang::ar, "القمح", "الخريف"},
                           {Lang::tr, "buğday", "onbahar"},
                           {Lang::en, "wheat", "autumn"}};
    forEachEntry([&](Lang lang, std::string_view, std::string_view entry) {
        for (const Words& w : words) {
            if (w.lang != lang) continue;
            EXPECT_FALSE(entry.find(w.wheat) != std::string_view::npos &&
                         entry.find(w.autumn) != std::string_view::npos)
                << "wheat in autumn: " << entry;
        }
    });
}

}  // namespace
}  // namespace zv

/*
 * Checks three layers: the letter order counted from a corpus, the practice state kept in the
 * store, and the generator that turns both into text. The practice tests write timings and
 * settings straight into `store.data`, then ask `AdaptivePractice`, which reads the store at each
 * question, so no rebuilding is needed between the two. The text tests draw from an `Rng` with a
 * fixed seed and compare the words with endings and letter pairs gathered from the corpus. A
 * practice letter is judged by its target time over its measured time, the target being 12000 /
 * WPM milliseconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/adaptive_text.h"
#include "content/letter_model.h"
#include "content/letters.h"
#include "core/manual_scheduler.h"
#include "core/store.h"
#include "progress/adaptive.h"
#include "text/utf.h"

namespace zv {
namespace {

std::vector<std::u32string> wordsOfText(const std::string& text) {
    std::vector<std::u32string> out;
    std::u32string word;
    // The added space closes the last word, which would otherwise be lost; several spaces in a row
    // give no empty word.
    for (char32_t c : text::toU32(text) + U' ') {
        if (c != U' ') {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// The last two letters of a word, the start of the word standing in for a missing one.
std::u32string endingOf(const std::u32string& word) {
    // "face" gives "ce" and "a" gives "^a", so a one-letter word has an ending of its own that no
    // longer word shares.
    return word.size() >= 2 ? word.substr(word.size() - 2) : U"^" + word;
}

// Counting, folding and the order's ties, each language from a small fixture.
TEST(AdaptiveLetters, OrderFromACorpus) {
    struct Case {
        const char* name;
        Lang lang;
        std::vector<std::string_view> texts;
        std::u32string order;
    };
    // In the English case a and b come three times each, d twice, c and e once: the ties a/b and
    // c/e fall to the lower code point, giving "abdce". In the Turkish one i comes four times and
    // ı three, which holds only if the two capitals fold apart.
    const Case cases[] = {
        {"English folds capitals; ties go by code point",
         Lang::en,
         {"Bad CAB,", "a bed."},
         U"abdce"},
        {"Turkish folds I to ı and İ to i", Lang::tr, {"Irmak İNCİ", "ılık ii"}, U"iıkaclmnr"},
        // The carrier before every vowel would lead otherwise; the Arabic comma is no letter.
        {"Uyghur counts a hamza-bearing vowel as its vowel",
         Lang::ug,
         {"ئانا ئۆي، ئاتا"},
         U"\u0627\u062A\u0646\u064A\u06C6"},
        // Vowel signs and the tatweel are no letters.
        {"Arabic drops the vowel signs and the tatweel",
         Lang::ar,
         {"كَتَبَ الكِتَابَ", "كـ"},
         U"\u0643\u0627\u0628\u062A\u0644"},
    };
    for (const Case& c : cases) {
        const auto words = wordsOf(c.lang, c.texts);
        EXPECT_EQ(text::toUtf8(letterOrder(c.lang, words)), text::toUtf8(c.order)) << c.name;
    }
}

TEST(AdaptiveLetters, VowelSignsStayInsideTheirWord) {
    const std::vector<std::string_view> texts{"كَتَبَ الكِتَابَ"};
    const auto words = wordsOf(Lang::ar, texts);
    // A vowel sign must vanish without ending the word; if it separated, the first word would fall
    // into single letters and the count would pass two. The assertion also guards the indexing
    // below.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(text::toUtf8(words[0]), "كتب");
    EXPECT_EQ(text::toUtf8(words[1]), "الكتاب");
}

TEST(AdaptiveLetters, TheBuiltInOrdersHoldOnlyFoldedLetters) {
    for (Lang lang : ALL_LANGS) {
        const std::u32string& order = LETTER_ORDER(lang);
        // Six starting letters and ten more make 16, enough for the 14-letter prefix the text
        // tests cut; `substr` would shorten a smaller order without complaint.
        EXPECT_GE(order.size(), AdaptivePractice::START_LETTERS + 10) << langCode(lang);
        std::set<char32_t> seen;
        for (char32_t c : order) {
            EXPECT_TRUE(isPracticeLetter(c)) << langCode(lang);
            // Folding must leave an ordered letter as it is, or the order would hold a form that
            // folded words never contain.
            EXPECT_EQ(foldedLetter(lang, c), c) << langCode(lang);
            EXPECT_FALSE(isCarrier(lang, c));
            // `insert` reports false for a letter already seen, so a duplicate fails here.
            EXPECT_TRUE(seen.insert(c).second) << "twice in " << langCode(lang);
        }
    }
}

// Members are built in the order declared: the store needs the storage and log, and the practice
// needs the store and model, so they must stay in this order. The practice gets a hand-written
// order of eight letters, which keeps its expected results independent of the model's letter
// counts.
struct AdaptiveRig {
    MemoryStorage storage;
    MemoryLog log;
    Store store{storage, log};
    LetterModel model{
        Lang::en,
        wordsOf(Lang::en, std::vector<std::string_view>{"abc bad cab dab fed gab hag bead face"})};
    AdaptivePractice practice{store, Lang::en, U"abcdefgh", model};

    explicit AdaptiveRig(std::string document = "{}") {
        // The document has to be in the storage before `load()`, which is how a test supplies
        // stored settings; the default is an empty object.
        storage.values[std::string(Store::KEY)] = std::move(document);
        store.load();
    }
    void time(char32_t letter, std::int64_t n, double ms, double best) {
        // Replaces the letter's whole entry, so a call after `timeAll` makes one exception among
        // letters timed alike; in the reverse order it would be overwritten.
        store.data["keyTimes"]["en"][text::toUtf8(letter)] = {{"n", n}, {"ms", ms}, {"best", best}};
    }
    // Every letter of `letters` timed `n` times at `ms`, its best `best`.
    void timeAll(std::u32string_view letters, std::int64_t n, double ms, double best) {
        for (char32_t c : letters) time(c, n, ms, best);
    }
};

// The defaults pass every condition `afterRun` sets on a run, so a case changes only the value it
// tests. The date marks the run as recorded.
SessionResult recordedRun(std::string lang = "en", std::int64_t chars = 40, double seconds = 12) {
    SessionResult r;
    r.lang = std::move(lang);
    r.chars = chars;
    r.seconds = seconds;
    r.date = "2026-03-07";
    return r;
}

// At 35 wpm the target is 12000 / 35 ≈ 342.9 ms a letter.
TEST(AdaptivePractice, UnlocksOnlyWhenEveryIncludedLetterReachedTheTarget) {
    struct Case {
        const char* name;
        std::function<void(AdaptiveRig&)> setUp;
        SessionResult run;
        std::optional<char32_t> unlocked;
    };
    // The best time decides, not the present one: a best of 340 ms is within 342.9 and 345 is not,
    // even with a present time of 300. Each letter also needs five timed presses, and the run
    // itself must be long enough and in the practice's language.
    const Case cases[] = {
        {"all six at the target at their best",
         [](AdaptiveRig& r) { r.timeAll(U"abcdef", 5, 340, 340); }, recordedRun(), U'g'},
        {"slower now, but each was at the target once",
         [](AdaptiveRig& r) { r.timeAll(U"abcdef", 9, 600, 300); }, recordedRun(), U'g'},
        {"one letter just slower than the target",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'e', 9, 300, 345);
         },
         recordedRun(), std::nullopt},
        {"one letter with four timed presses",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'c', 4, 300, 300);
         },
         recordedRun(), std::nullopt},
        {"one letter never timed", [](AdaptiveRig& r) { r.timeAll(U"abcde", 9, 300, 300); },
         recordedRun(), std::nullopt},
        {"a higher target is not reached",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             // 200 / 300 gives a best confidence of about 0.67, so times that passed at 35 WPM no
             // longer do.
             r.store.data["settings"]["targetWpm"] = 60;  // 200 ms
         },
         recordedRun(), std::nullopt},
        {"the seventh included: the eighth comes",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdefg", 9, 300, 300);
             // With seven included, g must have reached the target as well, hence its place in
             // `timeAll`.
             r.store.data["adaptive"]["en"]["included"] = 7;
         },
         recordedRun(), U'h'},
        {"every letter included",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdefgh", 9, 300, 300);
             // The order has eight letters, so nothing follows h however fast the keys are.
             r.store.data["adaptive"]["en"]["included"] = 8;
         },
         recordedRun(), std::nullopt},
        {"a run of 9 characters", [](AdaptiveRig& r) { r.timeAll(U"abcdef", 9, 300, 300); },
         recordedRun("en", 9), std::nullopt},
        {"a run under a second", [](AdaptiveRig& r) { r.timeAll(U"abcdef", 9, 300, 300); },
         recordedRun("en", 12, 0.9), std::nullopt},
        {"a run in another language", [](AdaptiveRig& r) { r.timeAll(U"abcdef", 9, 300, 300); },
         recordedRun("tr"), std::nullopt},
    };
    for (const Case& c : cases) {
        AdaptiveRig rig;
        c.setUp(rig);
        // Read before `afterRun`, which raises the stored count; the cases start from six, seven
        // or eight letters, so only the difference can be compared.
        const std::size_t before = rig.practice.includedCount();
        EXPECT_EQ(rig.practice.afterRun(c.run), c.unlocked) << c.name;
        EXPECT_EQ(rig.practice.includedCount(), before + (c.unlocked ? 1 : 0)) << c.name;
    }
}

TEST(AdaptivePractice, ARunTheRecorderLeftOutUnlocksNothing) {
    AdaptiveRig rig;
    rig.timeAll(U"abcdef", 9, 300, 300);
    SessionResult unrecorded = recordedRun();
    // The same timings open g after a recorded run, so the missing date alone holds it back.
    unrecorded.date.reset();
    EXPECT_EQ(rig.practice.afterRun(unrecorded), std::nullopt);
}

TEST(AdaptivePractice, TheUnlockedLetterOutlivesARestartAndAResetClearsIt) {
    AdaptiveRig rig;
    rig.timeAll(U"abcdef", 9, 300, 300);
    ASSERT_EQ(rig.practice.afterRun(recordedRun()), U'g');
    ASSERT_TRUE(rig.practice.pin(U'b'));
    rig.practice.setRealWords(true);

    // A second store over the same storage sees only what was written there, so the unlock, the
    // pin and the word option must each have been saved without an explicit call here.
    Store reloaded{rig.storage, rig.log};
    reloaded.load();
    AdaptivePractice again{reloaded, Lang::en, U"abcdefgh", rig.model};
    EXPECT_EQ(again.includedCount(), 7u);
    EXPECT_EQ(again.pinned(), U'b');
    EXPECT_TRUE(again.realWords());

    ASSERT_TRUE(reloaded.reset());
    // `again` is not rebuilt: it must show the defaults as soon as its store has loaded the
    // cleared state.
    reloaded.load();
    EXPECT_EQ(again.includedCount(), 6u);
    EXPECT_EQ(again.pinned(), std::nullopt);
    EXPECT_FALSE(again.realWords());
}

TEST(AdaptivePractice, FocusLetter) {
    struct Case {
        const char* name;
        std::function<void(AdaptiveRig&)> setUp;
        char32_t focus;
    };
    // At 342.9 ms, d at 500 has a confidence of 0.69 and b at 400 has 0.86, so d leads although
    // its best time of 250 is the fastest of all.
    const Case cases[] = {
        {"nothing timed: the most frequent", [](AdaptiveRig&) {}, U'a'},
        {"the lowest confidence now, not at best",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'd', 9, 500, 250);
             r.time(U'b', 9, 400, 400);
         },
         U'd'},
        {"under five presses counts as nothing",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 500, 300);
             // Its 200 ms would give 1.71, but four presses count as zero, below the 0.69 of the
             // others.
             r.time(U'e', 4, 200, 200);
         },
         U'e'},
        {"a new letter until it has five presses",
         [](AdaptiveRig& r) {
             r.store.data["adaptive"]["en"]["included"] = 7;
             r.timeAll(U"abcdef", 9, 300, 300);
             // c also counts as zero and stands earlier in the order, so g can win only by being
             // the newest letter.
             r.time(U'c', 3, 900, 900);
             r.time(U'g', 4, 200, 200);
         },
         U'g'},
        {"then the slowest again",
         [](AdaptiveRig& r) {
             r.store.data["adaptive"]["en"]["included"] = 7;
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'c', 9, 900, 900);
             // The fifth press ends g's lead: its 342.9 / 800 = 0.43 is now compared with 0.38 for
             // c.
             r.time(U'g', 5, 800, 800);
         },
         U'c'},
        {"a pinned letter wins",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'c', 9, 900, 900);
             r.store.data["adaptive"]["en"]["pinned"] = "f";
         },
         U'f'},
        {"a pinned letter not included is ignored",
         [](AdaptiveRig& r) {
             r.timeAll(U"abcdef", 9, 300, 300);
             r.time(U'c', 9, 900, 900);
             // h is the eighth letter and six are included, so the choice falls back to the
             // slowest, c.
             r.store.data["adaptive"]["en"]["pinned"] = "h";
         },
         U'c'},
    };
    for (const Case& c : cases) {
        AdaptiveRig rig;
        c.setUp(rig);
        EXPECT_EQ(text::toUtf8(rig.practice.focus()), text::toUtf8(c.focus)) << c.name;
    }
}

TEST(AdaptivePractice, PinningAndBackToAuto) {
    AdaptiveRig rig;
    rig.timeAll(U"abcdef", 9, 300, 300);
    rig.time(U'c', 9, 900, 900);
    // g is in the order but not yet open, and z is not in it at all; a refused pin must leave the
    // stored choice untouched.
    EXPECT_FALSE(rig.practice.pin(U'g'));  // locked
    EXPECT_FALSE(rig.practice.pin(U'z'));
    EXPECT_EQ(rig.practice.pinned(), std::nullopt);
    EXPECT_TRUE(rig.practice.pin(U'a'));
    EXPECT_EQ(rig.practice.focus(), U'a');
    rig.practice.autoFocus();
    EXPECT_EQ(rig.practice.pinned(), std::nullopt);
    EXPECT_EQ(rig.practice.focus(), U'c');
}

TEST(AdaptivePractice, ConfidenceIsTheTargetOverTheSmoothedTime) {
    AdaptiveRig rig(R"({"settings":{"targetWpm":40}})");  // 300 ms
    rig.time(U'a', 5, 600, 250);
    rig.time(U'b', 4, 150, 150);
    const LetterStanding a = rig.practice.standing(U'a');
    // 300 / 600 = 0.5 now and 300 / 250 = 1.2 at best; the value is not capped at 1 here. For b,
    // 300 / 150 would be 2, but four presses give 0.
    EXPECT_DOUBLE_EQ(a.confidence, 0.5);
    EXPECT_DOUBLE_EQ(a.bestConfidence, 1.2);
    EXPECT_EQ(a.presses, 5);
    EXPECT_EQ(rig.practice.standing(U'b').confidence, 0);
    EXPECT_EQ(rig.practice.standing(U'h').confidence, 0);
}

TEST(AdaptivePractice, StoredStateOfTheWrongTypeFallsBack) {
    AdaptiveRig rig(
        R"({"settings":{"targetWpm":"fast"},)"
        R"("adaptive":{"en":{"included":"all","pinned":5,"realWords":"yes"},"ug":[]}})");
    // Each value of the wrong type falls back to its own default, and the array stored for a
    // language is gone from the loaded data.
    EXPECT_EQ(rig.practice.includedCount(), 6u);
    EXPECT_EQ(rig.practice.pinned(), std::nullopt);
    EXPECT_FALSE(rig.practice.realWords());
    EXPECT_EQ(rig.practice.targetWpm(), 35);
    EXPECT_FALSE(rig.store.data["adaptive"].contains("ug"));
}

TEST(AdaptivePractice, TargetSpeedHeldInSteps) {
    // Speeds go to the nearest step of 5 and stay within 10 to 120: 37 becomes 35, 38 becomes 40
    // and -20 becomes 10.
    const std::pair<double, int> cases[] = {{35, 35},   {37, 35},  {38, 40},  {3, 10},
                                            {500, 120}, {-20, 10}, {120, 120}};
    for (const auto& [stored, held] : cases) {
        AdaptiveRig rig;
        // Put in raw, past the setter, to show that reading corrects the value too; the setter
        // must then store the corrected one.
        rig.store.data["settings"]["targetWpm"] = stored;
        EXPECT_EQ(rig.practice.targetWpm(), held) << stored;
        rig.practice.setTargetWpm(static_cast<int>(stored));
        EXPECT_EQ(rig.store.data["settings"]["targetWpm"], held) << stored;
    }
}

TEST(AdaptivePractice, IncludedCountHeldToTheOrder) {
    // Six is the floor and the order's eight letters are the ceiling, so 99 gives 8.
    const std::pair<int, std::size_t> cases[] = {{0, 6}, {3, 6}, {7, 7}, {99, 8}};
    for (const auto& [stored, held] : cases) {
        AdaptiveRig rig;
        rig.store.data["adaptive"]["en"]["included"] = stored;
        EXPECT_EQ(rig.practice.includedCount(), held) << stored;
    }
}

// How a corpus's words end (their last two letters) and the pairs of letters they hold.
struct CorpusFacts {
    std::set<std::u32string> endings, pairs;
    explicit CorpusFacts(const std::vector<std::u32string>& words) {
        for (const auto& w : words) {
            endings.insert(endingOf(w));
            // "face" gives fa, ac and ce; a one-letter word gives no pair.
            for (std::size_t k = 1; k < w.size(); ++k) pairs.insert(w.substr(k - 1, 2));
        }
    }
};

// What every adaptive text must be, whatever the language and the seed.
void expectGoodText(const LetterModel& model, std::u32string_view included, char32_t focus,
                    bool realWords, std::uint64_t seed, const CorpusFacts& corpus,
                    const std::string& name, std::size_t shortest = ADAPTIVE_CHARS) {
    Rng rng(seed);
    const std::string text = adaptiveText(model, included, focus, realWords, rng);
    const auto words = wordsOfText(text);
    // Counted in code points, spaces included, because an Arabic-script letter takes two bytes in
    // UTF-8.
    const std::size_t length = text::codePointCount(text);
    EXPECT_GE(length, shortest) << name;
    EXPECT_LE(length, ADAPTIVE_CHARS + 30) << name;
    std::set<std::u32string> seen;
    std::size_t withFocus = 0;
    for (const std::u32string& w : words) {
        EXPECT_TRUE(seen.insert(w).second) << name << ": twice " << text::toUtf8(w);
        if (w.find(focus) != std::u32string::npos) ++withFocus;
        for (std::size_t k = 0; k < w.size(); ++k) {
            // A carrier is not among the included letters, so it is checked apart: it must have a
            // letter after it to carry.
            if (isCarrier(model.lang(), w[k])) {
                EXPECT_LT(k + 1, w.size()) << name << ": a carrier ends " << text::toUtf8(w);
            } else {
                EXPECT_NE(included.find(w[k]), std::u32string_view::npos)
                    << name << ": " << text::toUtf8(w);
            }
        }
        // A pseudo-word need not be in the corpus, but its ending and each of its pairs must occur
        // there.
        EXPECT_TRUE(corpus.endings.count(endingOf(w)))
            << name << ": no corpus word ends like " << text::toUtf8(w);
        for (std::size_t k = 1; k < w.size(); ++k) {
            EXPECT_TRUE(corpus.pairs.count(w.substr(k - 1, 2)))
                << name << ": no corpus word has each pair of " << text::toUtf8(w);
        }
    }
    // At least a third of the words hold the focus, without rounding: 20 words need 7, since 6 * 3
    // is only 18.
    EXPECT_GE(withFocus * 3, words.size()) << name << ": " << text;
    // The first generator has moved on, so repeating the text takes a new one with the same seed.
    Rng again(seed);
    EXPECT_EQ(adaptiveText(model, included, focus, realWords, again), text) << name;
}

TEST(AdaptiveText, BuiltInLanguagesWithTheFirstLettersAndTheRarestAsFocus) {
    for (Lang lang : ALL_LANGS) {
        const LetterModel& model = LETTER_MODEL(lang);
        // Gathered once per language, since every count, focus and seed below uses the same
        // corpus.
        const CorpusFacts facts(corpusWords(lang));
        for (std::size_t count : {std::size_t{6}, std::size_t{9}, std::size_t{14}}) {
            const std::u32string included = LETTER_ORDER(lang).substr(0, count);
            // The order runs from frequent to rare, so these are the hardest and the easiest focus
            // of the prefix.
            for (char32_t focus : {included.back(), included.front()}) {
                for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                    expectGoodText(model, included, focus, false, seed, facts,
                                   std::string(langCode(lang)) + " " + std::to_string(count) +
                                       " seed " + std::to_string(seed));
                }
            }
        }
    }
}

TEST(AdaptiveText, SeedsGiveDifferentTexts) {
    const std::u32string included = LETTER_ORDER(Lang::ug).substr(0, 6);
    // Letters and focus are the same in both calls; only the seed can make the texts differ.
    Rng one(1), two(2);
    EXPECT_NE(adaptiveText(LETTER_MODEL(Lang::ug), included, included[2], false, one),
              adaptiveText(LETTER_MODEL(Lang::ug), included, included[2], false, two));
}

TEST(AdaptiveText, RealWordsWhenFifteenFit) {
    const std::vector<std::string_view> fifteen{
        "ab ba abc cab bad dab fed bed bee dee fee cafe face fade bade"};
    const LetterModel model(Lang::en, wordsOf(Lang::en, fifteen));
    // All fifteen use only a to f, and five of them hold f, exactly the third that
    // `expectGoodText` asks for.
    ASSERT_EQ(realWordsWithin(model, U"abcdef").size(), 15u);
    const auto corpus = model.distinctWords();
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Rng rng(seed);
        const auto words = wordsOfText(adaptiveText(model, U"abcdef", U'f', true, rng));
        ASSERT_GE(words.size(), 15u);
        // Each real word once before pseudo-words take over, as many as so few words allow.
        for (std::size_t k = 0; k < 15; ++k) {
            EXPECT_NE(std::find(corpus.begin(), corpus.end(), words[k]), corpus.end())
                << text::toUtf8(words[k]);
        }
        // The fifteen words have 47 letters and 14 spaces between them, 61 in all, so pseudo-words
        // must supply the rest; the lower minimum of 100 allows for so small a corpus.
        expectGoodText(model, U"abcdef", U'f', true, seed, CorpusFacts(corpus),
                       "real words seed " + std::to_string(seed), 100);
    }
    // Without the f only ten fit: pseudo-words, as without the option.
    ASSERT_EQ(realWordsWithin(model, U"abcde").size(), 10u);
    // Both generators start from the same seed, so the texts agree only if the unused option
    // changes no random draw.
    Rng a(3), b(3);
    EXPECT_EQ(adaptiveText(model, U"abcde", U'e', true, a),
              adaptiveText(model, U"abcde", U'e', false, b));
}

}  // namespace
}  // namespace zv

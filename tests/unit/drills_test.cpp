// Drills over many random draws for every lesson of every language: known characters only,
// their lengths, clean spacing, the word slots, the Uyghur vowel rule, the band and sentence
// drills.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/corpus.h"
#include "content/drills.h"
#include "text/utf.h"

namespace zv {
namespace {

constexpr int DRAWS = 60;

// Works on code points, so part sizes count characters and not UTF-8 bytes. Two spaces in a row
// would give an empty part, and an empty drill gives one empty part.
std::vector<std::u32string> items(const std::string& drill) {
    std::vector<std::u32string> out;
    std::u32string current;
    for (char32_t c : text::toU32(drill)) {
        if (c == U' ') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    return out;
}

std::string where(Lang lang, const Lesson& l) {
    return std::string(langCode(lang)) + " " + l.id;
}

bool sentenceLesson(const Lesson& l) {
    return l.stage == 6 || std::find(l.newKeys.begin(), l.newKeys.end(), U",") != l.newKeys.end();
}

// The ASSERT comes first because front() and back() are undefined on an empty string. It leaves
// this helper only, so the calling test goes on to its own length checks.
void expectCleanSpacing(const std::string& drill, const std::string& trace) {
    ASSERT_FALSE(drill.empty()) << trace;
    EXPECT_NE(drill.front(), ' ') << trace;
    EXPECT_NE(drill.back(), ' ') << trace;
    EXPECT_EQ(drill.find("  "), std::string::npos) << trace;
    EXPECT_EQ(drill.find_first_of("\n\r\t"), std::string::npos) << trace;
}

TEST(Drills, EveryLessonOverManyDraws) {
    Rng rng(7);
    for (Lang lang : ALL_LANGS) {
        const auto& lessons = LESSONS(lang);
        for (std::size_t p = 0; p < lessons.size(); ++p) {
            const Lesson& lesson = lessons[p];
            const std::string trace = where(lang, lesson);
            // The set covers this lesson and those before it, and it must come back sorted, as the
            // binary_search below depends on that. It holds the space too, so separators pass the
            // check.
            const std::u32string known = allowedSet(lang, p);
            const auto words = wordsWithin(lang, known, PLANS(lang).curated(lesson.id));
            for (int draw = 0; draw < DRAWS; ++draw) {
                const std::string drill = makeDrill(lang, lesson.id, rng);
                expectCleanSpacing(drill, trace);
                const std::u32string chars = text::toU32(drill);
                if (lesson.stage == 5) {
                    // A word counts together with the space after it, and the last space is not in
                    // the drill, hence one less than the goal.
                    EXPECT_GE(chars.size(), BAND_GOAL - 1) << trace;
                    continue;
                }
                if (sentenceLesson(lesson)) {
                    EXPECT_GE(chars.size(), SENTENCE_GOAL) << trace;
                    continue;
                }
                // Woven key drills: taught characters only, within the weave bounds.
                EXPECT_GE(chars.size(), WEAVE_MIN - 1) << trace;
                // This is not a promise of weave for items of any length: one of 90 characters
                // gives 181, as WeaveStopsByItsBounds shows. The items of real lessons have to
                // stay short enough.
                EXPECT_LE(chars.size(), WEAVE_MAX - 1) << trace;
                for (char32_t c : chars) {
                    ASSERT_TRUE(std::binary_search(known.begin(), known.end(), c))
                        << trace << " U+" << std::hex << static_cast<unsigned>(c) << " in "
                        << drill;
                }
                if (words.empty()) continue;
                // Every third item is a word of the pool.
                const auto parts = items(drill);
                // Slots run group, group, word, so k = 2, 5, 8 are the third, sixth and ninth
                // items.
                for (std::size_t k = 2; k < parts.size(); k += 3) {
                    EXPECT_NE(std::find(words.begin(), words.end(), parts[k]), words.end())
                        << trace << " item " << k + 1 << " of " << drill;
                }
            }
        }
    }
}

TEST(Drills, KnownSets) {
    // Stages 1 to 3: the space and exactly the letters taught so far.
    EXPECT_EQ(allowedSet(Lang::en, 0), U" fj");
    EXPECT_EQ(allowedSet(Lang::ug, 0), U" \u0627\u0642");
    const std::u32string en34 = allowedSet(Lang::en, *lessonIndex(Lang::en, "3-4"));
    EXPECT_EQ(en34, U" abcdefghijklmnopqrstuvwxyz");
    // From 4-1 on, every capital; Turkish pairs i with İ and ı with I.
    const std::u32string en41 = allowedSet(Lang::en, *lessonIndex(Lang::en, "4-1"));
    // Capitals come first because the set is in code point order, and the comparison is on the
    // whole string.
    EXPECT_EQ(en41, U" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const std::u32string tr41 = allowedSet(Lang::tr, *lessonIndex(Lang::tr, "4-1"));
    for (char32_t c :
         {U'\u0130', U'I', U'\u015E', U'\u011E', U'\u00DC', U'\u00D6', U'\u00C7', U'Q'}) {
        EXPECT_NE(tr41.find(c), std::u32string::npos) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(tr41.find(U','), std::u32string::npos);
    const std::u32string tr43 = allowedSet(Lang::tr, *lessonIndex(Lang::tr, "4-3"));
    EXPECT_NE(tr43.find(U','), std::u32string::npos);
    EXPECT_NE(tr43.find(U'.'), std::u32string::npos);
    // The lam-alef key teaches its two letters.
    const std::u32string ar31 = allowedSet(Lang::ar, *lessonIndex(Lang::ar, "3-1"));
    // The key is one entry with two code points. The set lists them singly, since drills are
    // checked character by character.
    EXPECT_NE(ar31.find(U'\u0644'), std::u32string::npos);
    EXPECT_NE(ar31.find(U'\u0627'), std::u32string::npos);
    // Arabic script has no case: no capitals lesson adds anything there.
    EXPECT_EQ(allowedSet(Lang::ug, *lessonIndex(Lang::ug, "4-3")).size(),
              34u);  // space + 33 letters
}

TEST(Drills, RhythmGroups) {
    Rng rng(11);
    const std::u32string& vowels = PLANS(Lang::ug).vowels;
    for (Lang lang : ALL_LANGS) {
        const auto& lessons = LESSONS(lang);
        // Relies on lessons being ordered by stage: the loop ends at the first one past stage 3.
        for (std::size_t p = 0; p < lessons.size() && lessons[p].stage <= 3; ++p) {
            const Lesson& l = lessons[p];
            const std::u32string known = allowedSet(lang, p);
            std::u32string keyChars;
            for (const auto& k : l.newKeys) keyChars += k;
            for (int draw = 0; draw < DRAWS; ++draw) {
                const auto groups = rhythmGroups(lang, l, known, rng);
                ASSERT_EQ(groups.size(), RHYTHM_GROUPS) << where(lang, l);
                for (std::size_t i = 0; i < groups.size(); ++i) {
                    std::u32string g = groups[i];
                    if (lang == Lang::ug) {
                        ASSERT_EQ(vowels.find(g[0]), std::u32string::npos)
                            << where(lang, l) << " group " << i << " begins with a vowel";
                        // A group has three letters, so a length of four means one was added. It
                        // is cut from the copy because the check below is for this lesson's own
                        // keys, and the added consonant need not be one of them.
                        if (g.size() == 4) g.erase(0, 1);  // the consonant put in front
                    }
                    // Earlier letters only in the slots i = 2, 8, 17, 23 (and never in 1-1).
                    const bool earlierSlot = p > 0 && (i == 2 || i == 8 || i == 17 || i == 23);
                    if (!earlierSlot) {
                        for (char32_t c : g) {
                            ASSERT_NE(keyChars.find(c), std::u32string::npos)
                                << where(lang, l) << " group " << i << " " << text::toUtf8(g);
                        }
                    }
                }
            }
        }
    }
    // Uyghur 1-1: a group that would start with alef gets qaf in front, the only consonant.
    const Lesson& ug11 = LESSONS(Lang::ug)[0];
    // Records that a prefixed group was really seen. Without it the two checks on g[0] and g[1]
    // could pass by never running.
    bool prefixed = false;
    for (int draw = 0; draw < DRAWS; ++draw) {
        for (const auto& g : rhythmGroups(Lang::ug, ug11, allowedSet(Lang::ug, 0), rng)) {
            if (g.size() == 4) {
                EXPECT_EQ(g[0], U'\u0642');
                EXPECT_EQ(g[1], U'\u0627');
                prefixed = true;
            }
        }
    }
    EXPECT_TRUE(prefixed);
    // Punctuation keys make no groups.
    EXPECT_TRUE(rhythmGroups(Lang::en, *getLesson(Lang::en, "4-3"), U" ,.", rng).empty());
}

TEST(Drills, WithoutFittingWordsTheGroupsRepeatFromTheStart) {
    struct Case {
        Lang lang;
        const char* ids[5];
    };
    Rng rng(3);
    for (const Case& c : {Case{Lang::en, {"1-1", "1-2", "1-3", "1-4", "1-5"}},
                          Case{Lang::tr, {"1-1", "1-2", "1-3", "1-4", nullptr}},
                          Case{Lang::ar, {"1-1", nullptr, nullptr, nullptr, nullptr}}}) {
        for (const char* id : c.ids) {
            if (!id) continue;
            const std::size_t p = *lessonIndex(c.lang, id);
            const std::u32string known = allowedSet(c.lang, p);
            // Guards the precondition of this test: if the corpus gains a word made of only these
            // letters, the id no longer belongs in the list above.
            EXPECT_TRUE(wordsWithin(c.lang, known, {}).empty()) << langCode(c.lang) << " " << id;
            const auto groups = rhythmGroups(c.lang, LESSONS(c.lang)[p], known, rng);
            const std::string drill = weave(groups, {}, rng);
            const auto parts = items(drill);
            // Each group of three counts four with its space: 31 items make 124, still below 125,
            // and the 32nd makes 128. Without the final space that is 127.
            ASSERT_EQ(parts.size(), 32u);
            EXPECT_EQ(text::codePointCount(drill), 127u);
            // The 28 groups fill items 0 to 27, then items 28 to 31 are groups 0 to 3 again.
            for (std::size_t k = 0; k < parts.size(); ++k) EXPECT_EQ(parts[k], groups[k % 28]);
        }
    }
}

TEST(Drills, WeaveStopsByItsBounds) {
    Rng rng(5);
    // Gives weave a single item to repeat, so the length of the drill depends on the bounds alone.
    const auto of = [](std::size_t n, char32_t c) {
        return std::vector<std::u32string>{std::u32string(n, c)};
    };
    struct Case {
        std::size_t itemLength;
        std::size_t drillLength;
    };
    // 60: 61, 122, then 183 would pass 165 with 122 ≥ 100, so it stops short of 125.
    // 90: 91 is below 100, so the second item is taken even past 165.
    // 50: 51, 102, 153 fits and passes 125.
    for (const Case& c : {Case{60, 121}, Case{90, 181}, Case{50, 152}, Case{3, 127}}) {
        EXPECT_EQ(text::codePointCount(weave(of(c.itemLength, U'a'), {}, rng)), c.drillLength)
            << c.itemLength;
    }
    // With no groups and no words there is nothing to repeat, so the result has to be empty and
    // the call has to return.
    EXPECT_EQ(weave({}, {}, rng), "");
    // Words alone fill every slot.
    const std::string wordsOnly = weave({}, {U"ab", U"cd"}, rng);
    // A two-letter word counts three: 41 of them make 123, the 42nd makes 126 and reaches the goal
    // of 125. Dropping the final space leaves 125.
    EXPECT_EQ(text::codePointCount(wordsOnly), 125u);
}

TEST(Drills, EnglishCapitalsLessonFollowsTheCuratedOrder) {
    Rng rng(9);
    const auto& curated = PLANS(Lang::en).curated("4-1");
    const auto pool =
        wordsWithin(Lang::en, allowedSet(Lang::en, *lessonIndex(Lang::en, "4-1")), curated);
    // By 4-1 all 26 letters are known in both cases, so no corpus word is filtered out and the
    // pool is the curated entries plus the whole word list.
    EXPECT_EQ(pool.size(), 8u + TEXTS(Lang::en).words.size());
    for (int draw = 0; draw < DRAWS; ++draw) {
        const auto parts = items(makeDrill(Lang::en, "4-1", rng));
        // Counts the group slots only and starts anew with each drill: k = 0, 1, 3, 4 take the
        // curated entries 0, 1, 2, 3, and the modulo wraps round at the end of the list.
        std::size_t g = 0;
        std::set<std::u32string> wordsSeen;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (k % 3 == 2) {
                // Words are dealt from a shuffled pool that one drill is too short to use up, so
                // none may come twice.
                EXPECT_TRUE(wordsSeen.insert(parts[k]).second)
                    << "a word before the shuffle ran out";
                EXPECT_NE(std::find(pool.begin(), pool.end(), parts[k]), pool.end());
            } else {
                EXPECT_EQ(text::toUtf8(parts[k]), curated[g++ % curated.size()]);
            }
        }
    }
}

TEST(Drills, WordBands) {
    // One row per language in langIndex order, one column per band. The sizes are exact for the
    // present corpus, so a change to its words can mean updating this table.
    const std::size_t counts[4][5] = {{65, 107, 160, 33, 160},
                                      {121, 64, 130, 130, 130},
                                      {58, 91, 130, 23, 130},
                                      {65, 101, 130, 37, 130}};
    Rng rng(13);
    for (Lang lang : ALL_LANGS) {
        for (int n = 1; n <= 5; ++n) {
            const auto pool = bandPool(lang, n);
            EXPECT_EQ(pool.size(), counts[langIndex(lang)][n - 1]) << langCode(lang) << " 5-" << n;
            for (int draw = 0; draw < DRAWS; ++draw) {
                const std::string drill = wordBandDrill(lang, n, rng);
                const auto parts = items(drill);
                const std::size_t length = text::codePointCount(drill);
                EXPECT_GE(length, BAND_GOAL - 1);
                // Taking away the last word leaves the text before it with its space. That must
                // still be below the goal, or the drill could have ended one word earlier.
                EXPECT_LT(length - parts.back().size(), BAND_GOAL) << "one word too many";
                std::set<std::u32string> seen;
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    const std::string w = text::toUtf8(parts[k]);
                    EXPECT_NE(std::find(pool.begin(), pool.end(), w), pool.end()) << w;
                    // Repeats are allowed only after a full round: with a pool of 23 words, items
                    // 0 to 22 must all differ, and item 23 may be any of them.
                    if (k < pool.size())
                        EXPECT_TRUE(seen.insert(parts[k]).second)
                            << "repeat before the bag ran out";
                }
            }
        }
    }
}

TEST(Drills, SentenceDrillsAreWholeDistinctSentences) {
    Rng rng(17);
    for (Lang lang : ALL_LANGS) {
        const auto sentences = TEXTS(lang).sentences;
        for (const char* id : {"6-1", "6-5", "4-3"}) {
            // The string_view makes this compare the text and not the pointers. For Uyghur,
            // KnownSets shows that 4-3 still has only letters and the space, so it has no
            // sentences to check.
            if (std::string_view(id) == "4-3" && (lang == Lang::ug || lang == Lang::ar)) continue;
            for (int draw = 0; draw < DRAWS; ++draw) {
                const std::string drill = makeDrill(lang, id, rng);
                // Rebuild it from the corpus: each sentence at most once, joined by spaces,
                // ending with a whole sentence whose start lay below the goal.
                std::size_t pos = 0;
                std::set<std::string_view> used;
                std::size_t lastStart = 0;
                while (pos < drill.size()) {
                    const auto it =
                        std::find_if(sentences.begin(), sentences.end(), [&](std::string_view s) {
                            // A match must end at a space or at the end of the drill, so a
                            // sentence is not accepted when the drill goes on in the middle of a
                            // word.
                            return drill.compare(pos, s.size(), s) == 0 &&
                                   (pos + s.size() == drill.size() || drill[pos + s.size()] == ' ');
                        });
                    // Fatal, because the iterator is dereferenced below and pos could not move on
                    // without a match.
                    ASSERT_NE(it, sentences.end()) << langCode(lang) << " " << drill.substr(pos);
                    EXPECT_TRUE(used.insert(*it).second) << "a sentence twice";
                    lastStart = pos;
                    // Steps over the sentence and its space. After the last sentence pos is size +
                    // 1, which ends the loop. These positions are bytes, while the goal is counted
                    // in code points.
                    pos += it->size() + 1;
                }
                EXPECT_GE(text::codePointCount(drill), SENTENCE_GOAL);
                // A drill of one sentence has nothing before it, and lastStart - 1 would wrap
                // round. Otherwise the text before the last sentence, without the joining space,
                // must fall short of the goal.
                if (lastStart > 0) {
                    EXPECT_LT(text::codePointCount(drill.substr(0, lastStart - 1)), SENTENCE_GOAL)
                        << "a sentence after the goal was reached";
                }
            }
        }
    }
}

}  // namespace
}  // namespace zv

// The course tables, the unlock and rating rules, lesson runs with their stored rating, the
// result dialog after a lesson, and the lessons screen's content.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/diagnostics.h"
#include "content/drills.h"
#include "content/lesson_runs.h"
#include "content/lessons.h"
#include "fakes.h"
#include "text/utf.h"

namespace zv {
namespace {

// Starts from the default document and sets one key per entry, so several entries for one language
// add up: four for en leave four rated lessons. A rating of 0 is stored as a real 0, which is not
// the same as having no entry.
Json withStars(std::initializer_list<std::pair<const char*, std::pair<const char*, int>>> entries) {
    Json data = DEFAULTS();
    for (const auto& [lang, rating] : entries)
        data["progress"][lang]["lessons"][rating.first] = rating.second;
    return data;
}

SessionResult lessonResult(std::string lang, std::string id, double acc, double wpm) {
    SessionResult r;
    r.lang = std::move(lang);
    r.mode = "lesson";
    r.lessonId = std::move(id);
    r.acc = acc;
    r.wpm = wpm;
    r.chars = 130;
    r.seconds = 60;
    return r;
}

// The course's shape and its targets as rules, lesson by lesson: ids "<stage>-<position>" in
// order, the same targets in every language, one WPM more per lesson within a stage at the
// stage's accuracy, and the rating's bounds at each lesson's own targets.
TEST(Lessons, CourseShapeAndTargetsInEveryLanguage) {
    const auto& en = LESSONS(Lang::en);
    ASSERT_EQ(en.size(), 27u);
    for (Lang lang : ALL_LANGS) {
        const auto& list = LESSONS(lang);
        ASSERT_EQ(list.size(), en.size());
        // k runs on through the whole table while num starts again at 1 in each stage, so 2-1 is
        // at k = 5 and 4-1 at k = 14.
        std::size_t k = 0;
        for (int stage = 1; stage <= static_cast<int>(STAGE_SIZES.size()); ++stage) {
            for (int num = 1; num <= STAGE_SIZES[stage - 1]; ++num, ++k) {
                ASSERT_LT(k, list.size());
                const Lesson& l = list[k];
                const std::string id = std::to_string(stage) + "-" + std::to_string(num);
                SCOPED_TRACE(std::string(langCode(lang)) + " " + id);
                EXPECT_EQ(l.id, id);
                EXPECT_EQ(l.stage, stage);
                EXPECT_EQ(l.num, num);
                EXPECT_EQ(getLesson(lang, id), &l);
                EXPECT_EQ(l.newKeys.empty(), stage >= 5);
                EXPECT_EQ(l.targetWpm, en[k].targetWpm) << "the same targets in every language";
                EXPECT_EQ(l.targetAcc, en[k].targetAcc);
                if (num > 1) {
                    EXPECT_EQ(l.targetWpm, list[k - 1].targetWpm + 1);
                    EXPECT_EQ(l.targetAcc, list[k - 1].targetAcc);
                } else if (stage > 1) {
                    // k is at a stage's first lesson here, so stepping back by the size of the
                    // stage before lands on that stage's first lesson. For 4-1, k is 14 and stage
                    // 3 has four lessons, which gives index 10, lesson 3-1.
                    const Lesson& first = list[k - STAGE_SIZES[stage - 2]];
                    EXPECT_GT(l.targetWpm, first.targetWpm) << "each stage starts faster";
                    EXPECT_GE(l.targetAcc, first.targetAcc);
                }
                // Three stars at the targets; two from 70 % of the speed, as a result rounded
                // to tenths carries it; one a tenth below that or just short of the accuracy.
                const double twoStar = round1(0.7 * l.targetWpm);
                EXPECT_EQ(starsFor(l, l.targetAcc, l.targetWpm), 3);
                EXPECT_EQ(starsFor(l, l.targetAcc, round1(l.targetWpm - 0.1)), 2);
                EXPECT_EQ(starsFor(l, l.targetAcc, twoStar), 2);
                // For 1-1, with a target of 12 WPM, twoStar is 8.4, so 8.4 earns two stars and 8.3
                // one. round1 brings the difference back to the double nearest a tenth, which a
                // plain subtraction in binary need not give.
                EXPECT_EQ(starsFor(l, l.targetAcc, round1(twoStar - 0.1)), 1);
                EXPECT_EQ(starsFor(l, l.targetAcc - 0.1, l.targetWpm), 1);
            }
        }
        EXPECT_EQ(k, list.size());
    }
}

// Fixed numbers, so a changed target or threshold shows up here even when the test above, which
// takes its limits from the table, still passes. 1-1 asks for 12 WPM at 90 %, 6-5 for 30 WPM at 95
// %. At 79.9 % even 60 WPM earns nothing, while 80 % earns one star at 0 WPM. The second and third
// star need the lesson's full accuracy, and then 70 % or 100 % of its speed.
TEST(Lessons, RatingRule) {
    struct Case {
        const char* id;
        double acc, wpm;
        int stars;
    };
    for (const Case& c :
         {Case{"1-1", 79.9, 60, 0}, Case{"1-1", 80, 0, 1}, Case{"1-1", 90, 12, 3},
          Case{"1-1", 90, 8.4, 2}, Case{"1-1", 90, 8.3, 1}, Case{"1-1", 89.9, 40, 1},
          Case{"1-1", 100, 11.9, 2}, Case{"6-5", 95, 21, 2}, Case{"6-5", 95, 30, 3},
          Case{"6-5", 94.9, 30, 1}}) {
        SCOPED_TRACE(std::string(c.id) + " acc " + std::to_string(c.acc) + " wpm " +
                     std::to_string(c.wpm));
        EXPECT_EQ(starsFor(*getLesson(Lang::en, c.id), c.acc, c.wpm), c.stars);
    }
}

TEST(Lessons, UnlockRuleLooksOnlyAtTheLessonBefore) {
    for (Lang lang : ALL_LANGS) {
        const Json none = DEFAULTS();
        for (const Lesson& l : LESSONS(lang))
            EXPECT_EQ(isUnlocked(none, lang, l.id), l.id == "1-1");
    }
    struct Case {
        Json data;
        const char* lang;
        const char* id;
        bool open;
    };
    // The first two rows cross a stage: one star on 1-5 opens 2-1, while twelve stars on 1-1 to
    // 1-4 do not. A stored 0 counts as no star, and an id outside the course, 7-1, is simply
    // locked.
    const Case cases[] = {
        {withStars({{"en", {"1-5", 1}}}), "en", "2-1", true},
        {withStars(
             {{"en", {"1-1", 3}}, {"en", {"1-2", 3}}, {"en", {"1-3", 3}}, {"en", {"1-4", 3}}}),
         "en", "2-1", false},
        {withStars({{"en", {"1-1", 3}}}), "en", "1-2", true},
        {withStars({{"en", {"1-1", 3}}}), "en", "1-3", false},
        {withStars({{"tr", {"1-1", 3}}}), "en", "1-2", false},  // other languages never count
        {withStars({{"en", {"6-4", 1}}}), "en", "6-5", true},   // nothing further back counts
        {withStars({{"en", {"1-1", 0}}}), "en", "1-2", false},
        {DEFAULTS(), "en", "7-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.id);
        EXPECT_EQ(isUnlocked(c.data, *parseLang(c.lang), c.id), c.open);
    }
}

// The last lesson of a stage leads to the first of the next: 3-4 leads to 4-1 because stage 3 has
// four lessons, which is also why 3-5 is not found. The end of the course and an unknown id both
// give nullopt, so a caller cannot tell them apart by this value.
TEST(Lessons, NextLessonCrossesStagesAndEndsAfterTheLast) {
    EXPECT_EQ(nextLessonId(Lang::ug, "1-5"), "2-1");
    EXPECT_EQ(nextLessonId(Lang::ar, "3-4"), "4-1");
    EXPECT_EQ(nextLessonId(Lang::tr, "5-5"), "6-1");
    EXPECT_EQ(nextLessonId(Lang::en, "6-5"), std::nullopt);
    EXPECT_EQ(nextLessonId(Lang::en, "0-1"), std::nullopt);
    EXPECT_EQ(getLesson(Lang::en, "3-5"), nullptr);
}

TEST(Lessons, PlansHoldTheirKeysVowelsCapitalsAndWordLists) {
    EXPECT_EQ(PLANS(Lang::ug).vowels, U"\u0627\u06D5\u06D0\u0649\u0648\u06C7\u06C6\u06C8");
    for (Lang lang : {Lang::ar, Lang::tr, Lang::en}) EXPECT_TRUE(PLANS(lang).vowels.empty());
    for (Lang lang : ALL_LANGS) {
        const bool latin = lang == Lang::tr || lang == Lang::en;
        EXPECT_EQ(PLANS(lang).isCaps("4-1"), latin);
        EXPECT_EQ(PLANS(lang).isCaps("4-2"), latin);
        EXPECT_FALSE(PLANS(lang).isCaps("4-3"));
    }
    // A key is a string and not a single character, since one key can type two: the second one
    // here is lam followed by alef.
    EXPECT_EQ(getLesson(Lang::ar, "3-1")->newKeys,
              (std::vector<std::u32string>{U"\u0631", U"\u0644\u0627"}));
    EXPECT_EQ(getLesson(Lang::ug, "4-1")->newKeys, (std::vector<std::u32string>{U"\u0626"}));
    EXPECT_EQ(getLesson(Lang::tr, "4-2")->newKeys, (std::vector<std::u32string>{U"\u0130", U"I"}));
    for (Lang lang : {Lang::tr, Lang::en}) {
        EXPECT_EQ(getLesson(lang, "4-3")->newKeys, (std::vector<std::u32string>{U",", U"."}));
    }

    // Word counts in order ug, ar, tr, en; every curated word fits its lesson's known set.
    const std::size_t counts[4][3] = {{18, 12, 12}, {8, 12, 8}, {10, 10, 0}, {8, 8, 0}};
    for (Lang lang : ALL_LANGS) {
        for (int n = 1; n <= 3; ++n) {
            const std::string id = "4-" + std::to_string(n);
            const auto& words = PLANS(lang).curated(id);
            // Rows follow langIndex and columns the position in stage 4, so Arabic 4-2 is
            // counts[1][1], 12 words. The zeros belong to Turkish and English 4-3, which have no
            // curated words.
            EXPECT_EQ(words.size(), counts[langIndex(lang)][n - 1]) << langCode(lang) << " " << id;
            const std::u32string known = allowedSet(lang, *lessonIndex(lang, id));
            for (std::string_view word : words) {
                for (char32_t c : text::toU32(word)) {
                    EXPECT_NE(known.find(c), std::u32string::npos)
                        << langCode(lang) << " " << id << " " << word << " U+" << std::hex
                        << static_cast<unsigned>(c);
                }
            }
        }
    }
    EXPECT_EQ(PLANS(Lang::en).curated("4-1").front(), "Sun");
    EXPECT_EQ(PLANS(Lang::ug).curated("4-3").back(), "\u06BE\u06C6\u0644");  // ھۆل
    EXPECT_TRUE(PLANS(Lang::en).curated("3-4").empty());
}

// --- Lesson runs inside the whole core

struct LessonRig {
    // The app works on these fakes, so they are declared before it and destroyed after it. Tests
    // move time through the scheduler and count saves through the storage.
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    std::unique_ptr<App> app;

    // Puts the document into storage before the app is built and booted, so boot finds it as if
    // left by an earlier session. The default sets just the language, which leaves 1-1 as the one
    // open lesson.
    explicit LessonRig(std::string stored = R"({"settings":{"lang":"en"}})") {
        storage.values["zv-data"] = std::move(stored);
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener});
        app->boot();
    }

    // Types the rest of the run with the practice layout's keys, `msPerKey` apart, after
    // `wrongFirst` wrong keys on the first character.
    void typeRun(double msPerKey, int wrongFirst = 0) {
        for (int k = 0; k < wrongFirst; ++k) app->handleKeyPress(KeyPress{"Backquote", "`"});
        // The engine's state ends the loop, so the text is typed to its end whatever its length.
        // Run and position are read again on each pass because a key press moves them. A character
        // without a key fails the ASSERT below, which returns from this function instead of
        // looping on.
        while (app->engine.getState()->running) {
            const zv::Run& run = *app->engine.run();
            const std::u32string ch = run.chars.substr(run.i, 1);
            const KeyLookup* key = ch == U" " ? nullptr : keyFor(run.lang, ch);
            // Time passes before each press, the first included: 127 characters at 500 ms take
            // 63.5 seconds. The wrong keys above take no time at all.
            scheduler.advance(msPerKey);
            if (ch == U" ") {
                app->handleKeyPress(KeyPress{"Space", " "});
            } else {
                ASSERT_NE(key, nullptr) << text::toUtf8(ch);
                app->handleKeyPress(KeyPress{key->code, text::toUtf8(ch), key->shift});
            }
        }
    }
    // Reads the live document, not the saved text. A lesson without an entry reads as 0, so a test
    // that wants to prove the entry is absent has to look for the key itself.
    int stored(const char* lang, const char* id) {
        return storedStars(app->store.data, *parseLang(lang), id);
    }
};

TEST(LessonRuns, StartLessonShowsHomeAndRunsAFreshDrill) {
    LessonRig rig;
    rig.app->shell.showScreen("lessons");
    int started = 0;
    rig.app->bus.practiceStarted.on([&](const PracticeOptions&) { ++started; });

    EXPECT_TRUE(rig.app->lessons.startLesson("en", "1-1"));
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
    // The zv:: is needed: inside a TEST body a plain Run would find the member function of
    // testing::Test.
    const zv::Run& run = *rig.app->engine.run();
    EXPECT_EQ(run.mode, "lesson");
    EXPECT_EQ(run.lessonId, "1-1");
    EXPECT_EQ(run.lang, Lang::en);
    // No time limit and no stream of further text: the run ends when its 127 characters are typed.
    EXPECT_EQ(run.durationSec, 0);
    EXPECT_FALSE(static_cast<bool>(run.opts.stream));
    EXPECT_EQ(run.chars.size(), 127u);
    EXPECT_EQ(started, 1);

    // Locked or unknown: no screen change, no run.
    for (const char* id : {"1-2", "6-5", "9-9", ""}) {
        rig.app->shell.showScreen("lessons");
        EXPECT_FALSE(rig.app->lessons.startLesson("en", id)) << id;
        EXPECT_EQ(rig.app->shell.screen(), Screen::lessons) << id;
    }
    EXPECT_FALSE(rig.app->lessons.startLesson("xx", "1-1"));
    EXPECT_EQ(started, 1);
}

TEST(LessonRuns, AFinishedLessonStoresItsStarsAndOffersTheNextLesson) {
    LessonRig rig;
    std::vector<int> seenByLaterHandler;
    // A module booted after the lessons (achievements) sees the new rating in the same event.
    rig.app->bus.sessionRecorded.on(
        [&](const SessionResult&) { seenByLaterHandler.push_back(rig.stored("en", "1-1")); });

    ASSERT_TRUE(rig.app->lessons.startLesson("en", "1-1"));
    const int writesBefore = rig.storage.writes;
    rig.typeRun(500);  // 127 characters in about a minute: well over 12 WPM
    ASSERT_TRUE(rig.app->shell.resultOpen());
    EXPECT_EQ(rig.stored("en", "1-1"), 3);
    EXPECT_EQ(rig.storage.writes, writesBefore + 3)
        << "the recording, the rating, then the first achievement";
    EXPECT_EQ(seenByLaterHandler, std::vector<int>{3});
    EXPECT_TRUE(isUnlocked(rig.app->store.data, Lang::en, "1-2"));

    const auto& dialog = rig.app->resultDialog;
    EXPECT_EQ(dialog.titleKey(), "result.lessonDone");
    EXPECT_EQ(dialog.starCount(), 3);
    EXPECT_EQ(dialog.starsLit(), 3);
    EXPECT_TRUE(dialog.nextShown());
    EXPECT_EQ(dialog.nextKey(), "result.next");
    const Json state = Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"));
    EXPECT_EQ(state["dialog"],
              (Json{{"title", "result.lessonDone"}, {"stars", 3}, {"next", true}}));

    // Closes the dialog and starts 1-2 at once, which works because the rating stored at the end
    // of the run has already unlocked it.
    rig.app->engine.resultNext();
    EXPECT_FALSE(rig.app->shell.resultOpen());
    EXPECT_EQ(rig.app->engine.run()->lessonId, "1-2");
    EXPECT_EQ(rig.app->engine.run()->mode, "lesson");
}

TEST(LessonRuns, NextButtonHiddenAfterTheLastLessonAndWhileTheNextStaysLocked) {
    // 6-5 is open once 6-4 holds a star; it has no successor.
    LessonRig rig(R"({"settings":{"lang":"en"},"progress":{"en":{"lessons":{"6-4":1}}}})");
    ASSERT_TRUE(rig.app->lessons.startLesson("en", "6-5"));
    // At 100 ms a key the speed is far above the 30 WPM that 6-5 asks for, so three stars light up
    // and the hidden button comes from the end of the course, not from a poor rating.
    rig.typeRun(100);
    EXPECT_EQ(rig.app->resultDialog.starsLit(), 3);
    EXPECT_FALSE(rig.app->resultDialog.nextShown());

    // Below 80 % accuracy: no star lit, none stored, 1-2 stays locked.
    LessonRig low;
    ASSERT_TRUE(low.app->lessons.startLesson("en", "1-1"));
    // 127 right keys out of 167 pressed is about 76 %, under the 80 % that the first star needs.
    // The pace is the one that earned three stars in the test before, so accuracy alone decides
    // here.
    low.typeRun(500, 40);
    EXPECT_EQ(low.app->resultDialog.starCount(), 3);
    EXPECT_EQ(low.app->resultDialog.starsLit(), 0);
    EXPECT_FALSE(low.app->resultDialog.nextShown());
    EXPECT_EQ(low.stored("en", "1-1"), 0);
    EXPECT_FALSE(low.app->store.data["progress"]["en"]["lessons"].contains("1-1"));
}

// The last lesson starts with two stars and the others with three, so 6-4 opens it and this single
// run completes the set. The achievement has to see the new rating within the event that brings
// it; checked any earlier, the course would still lack a star.
TEST(LessonRuns, TheRunThatEarnsTheLastThirdStarGraduates) {
    Json doc{{"settings", {{"lang", "en"}}}};
    const auto& lessons = LESSONS(Lang::en);
    for (const Lesson& lesson : lessons) doc["progress"]["en"]["lessons"][lesson.id] = 3;
    doc["progress"]["en"]["lessons"][lessons.back().id] = 2;
    LessonRig rig(doc.dump());
    ASSERT_TRUE(rig.app->lessons.startLesson("en", lessons.back().id));
    rig.typeRun(100);
    EXPECT_EQ(rig.stored("en", lessons.back().id.c_str()), 3);
    EXPECT_TRUE(rig.app->achievements.isUnlocked("graduate"));
}

TEST(LessonRuns, RatingOnlyRisesAndUsesTheRunsOwnLanguage) {
    // Every achievement already unlocked, so the only saves counted are the ratings'.
    LessonRig rig(R"({"settings":{"lang":"en"},"progress":{"tr":{"lessons":{"1-1":2}}},
                     "achievements":["first_step","lightning","sniper","week_fire","linguist",
                                     "graduate","hardworker","wind60"]})");
    // Results go onto the bus directly, past the recorder, so no history is saved and a counted
    // write can come from the rating.
    Bus& bus = rig.app->bus;
    struct Case {
        SessionResult result;
        int stored;
        bool saves;
    };
    // The rows share one rig and run in order, each starting from what the row before left.
    // Against 12 WPM at 90 %, the first misses the accuracy and gets one star, 9 WPM gets two
    // because it passes 8.4, 20 WPM gets three, and 50 % gets none, which leaves the 3 in place.
    const Case cases[] = {
        {lessonResult("tr", "1-1", 85, 30), 2, false},  // 1 star below the stored 2
        {lessonResult("tr", "1-1", 95, 9), 2, false},   // equal
        {lessonResult("tr", "1-1", 95, 20), 3, true},   // higher: replaces and saves
        {lessonResult("tr", "1-1", 50, 20), 3, false},  // 0 stars never write
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.acc);
        const int writes = rig.storage.writes;
        bus.sessionRecorded.emit(c.result);
        EXPECT_EQ(rig.stored("tr", "1-1"), c.stored);
        EXPECT_EQ(rig.storage.writes, writes + (c.saves ? 1 : 0));
    }
    EXPECT_EQ(rig.stored("en", "1-1"), 0) << "the setting's language is not the run's";

    // Not lesson runs, or lessons that do not exist: ignored.
    SessionResult free = lessonResult("en", "1-1", 100, 50);
    free.mode = "free";
    SessionResult noId = lessonResult("en", "", 100, 50);
    noId.lessonId.reset();
    const int writes = rig.storage.writes;
    // Each of these has the accuracy and speed for three stars, so a write would show that it was
    // taken: a free run carrying a lesson id, a lesson run without one, an id outside the course
    // and an unknown language.
    for (const SessionResult& r :
         {free, noId, lessonResult("en", "8-1", 100, 50), lessonResult("xx", "1-1", 100, 50)}) {
        bus.sessionRecorded.emit(r);
    }
    EXPECT_EQ(rig.storage.writes, writes);
    EXPECT_EQ(rig.stored("en", "1-1"), 0);
}

// A locked lesson is a valid request answered with started false, while an unknown language or a
// missing id is answered with ok false. The refused start leaves the free run in place, and the
// accepted one uses the request's language, not the en of the settings.
TEST(LessonRuns, DiagnosticStartLesson) {
    LessonRig rig;
    const auto ask = [&](std::string_view line) {
        return Json::parse(handleDiagRequest(*rig.app, line));
    };
    EXPECT_EQ(ask(R"({"cmd":"startLesson","lang":"en","id":"1-2"})")["started"], false);
    EXPECT_EQ(ask(R"({"cmd":"state"})")["run"]["mode"], "free");
    EXPECT_EQ(ask(R"({"cmd":"startLesson","lang":"ug","id":"1-1"})")["started"], true);
    const Json state = ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["run"]["mode"], "lesson");
    EXPECT_EQ(state["run"]["lang"], "ug");
    EXPECT_TRUE(state["dialog"].is_null()) << "no result shown yet";
    EXPECT_EQ(ask(R"({"cmd":"startLesson","lang":"qq","id":"1-1"})")["ok"], false);
    EXPECT_EQ(ask(R"({"cmd":"startLesson","lang":"en"})")["ok"], false);
}

// --- The lessons screen

const LessonCard& card(const LessonsScreen& s, const std::string& id) {
    // The result is a reference into s, so with a temporary screen it is good until the end of the
    // full expression; read or copy what you need there. An unknown id throws, which fails the
    // test with the id in the message.
    for (const auto& section : s.stages) {
        for (const auto& c : section.cards) {
            if (c.id == id) return c;
        }
    }
    throw std::runtime_error("no card " + id);
}

TEST(LessonsScreen, SectionsCardsAndCounts) {
    const LessonsScreen fresh = buildLessonsScreen(DEFAULTS(), Lang::en);
    ASSERT_EQ(fresh.stages.size(), 6u);
    const int totals[] = {15, 15, 12, 9, 15, 15};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(fresh.stages[s].titleKey, "lessons.stage" + std::to_string(s + 1));
        EXPECT_EQ(fresh.stages[s].total, totals[s]);
        EXPECT_EQ(fresh.stages[s].cards.size(), static_cast<std::size_t>(STAGE_SIZES[s]));
    }
    EXPECT_EQ(fresh.stages[0].count, "★ 0/15");
    EXPECT_EQ(fresh.stages[3].count, "★ 0/9");
    EXPECT_FALSE(card(fresh, "1-1").locked);
    EXPECT_EQ(starLine(card(fresh, "1-1").stars), "☆☆☆");
    for (const auto& section : fresh.stages) {
        for (const auto& c : section.cards) EXPECT_EQ(c.locked, c.id != "1-1") << c.id;
    }
    EXPECT_FALSE(fresh.rtl);

    const LessonsScreen rated = buildLessonsScreen(withStars({{"en", {"1-1", 2}}}), Lang::en);
    EXPECT_EQ(starLine(card(rated, "1-1").stars), "★★☆");
    EXPECT_FALSE(card(rated, "1-2").locked);
    EXPECT_EQ(card(rated, "1-2").stars, 0);
    EXPECT_TRUE(card(rated, "1-3").locked);
    EXPECT_EQ(rated.stages[0].count, "★ 2/15");

    // A card joins its new keys with a space, so the two characters of لا stay together as one
    // key. Stages 5 and 6 bring no new keys, and their cards show a symbol instead, here ⌨ for 5-2
    // and ❝ ❞ for 6-1.
    struct Keys {
        Lang lang;
        const char* id;
        const char* text;
    };
    for (const Keys& k : {Keys{Lang::ar, "3-1", "ر لا"}, Keys{Lang::tr, "4-3", ", ."},
                          Keys{Lang::en, "4-3", ", ."}, Keys{Lang::ug, "4-2", "ف گ خ"},
                          Keys{Lang::en, "5-2", "⌨"}, Keys{Lang::ug, "6-1", "❝ ❞"}}) {
        EXPECT_EQ(card(buildLessonsScreen(DEFAULTS(), k.lang), k.id).keys, k.text) << k.id;
    }
    EXPECT_TRUE(buildLessonsScreen(DEFAULTS(), Lang::ar).rtl);
    EXPECT_EQ(card(fresh, "3-2").targetWpm, 19);
    EXPECT_EQ(card(fresh, "3-2").targetAcc, 92);
}

TEST(LessonsScreen, RendersOnEnteringOnLanguageChangeAndAfterALessonWhileShown) {
    LessonRig rig(R"({"settings":{"lang":"en"},"progress":{"en":{"lessons":{"1-1":1}}}})");
    int renders = 0;
    rig.app->lessons.rendered.add([&] { ++renders; });

    rig.app->shell.showScreen("progress");
    // The event alone does not touch the settings, which stay at en, so the screen entered below
    // still counts English stars.
    rig.app->bus.langChanged.emit("tr");
    // The rating is stored even though the screen is hidden: 100 % at 40 WPM gives 1-2 three
    // stars, and with the one already on 1-1 the stage shows 4 on entering.
    rig.app->bus.sessionRecorded.emit(lessonResult("en", "1-2", 100, 40));
    EXPECT_EQ(renders, 0) << "nothing while the screen is not shown";

    rig.app->shell.showScreen("lessons");
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(rig.app->lessons.screen().stages[0].count, "★ 4/15") << "the rating stored meanwhile";

    rig.app->store.data["settings"]["lang"] = "ar";
    rig.app->bus.langChanged.emit("ar");
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(rig.app->lessons.screen().lang, Lang::ar);
    EXPECT_TRUE(rig.app->lessons.screen().rtl);

    // The redraw comes after the rating is stored, so the three new stars are already in the
    // count.
    rig.app->bus.sessionRecorded.emit(lessonResult("ar", "1-1", 100, 40));
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(rig.app->lessons.screen().stages[0].count, "★ 3/15");
    SessionResult free = lessonResult("ar", "1-1", 100, 40);
    free.mode = "free";
    rig.app->bus.sessionRecorded.emit(free);
    EXPECT_EQ(renders, 3) << "only lesson runs redraw";
}

// 3-2 is called lesson 2, its number within the stage. An id outside the course gives an empty
// text, not an error.
TEST(LessonLabel, NumberWithinTheStageAndTargetsInTheInterfaceLanguage) {
    EXPECT_EQ(lessonLabel(Lang::en, Lang::en, "3-2"), "Lesson 2 \u00B7 Target: 19 WPM \u00B7 92%");
    EXPECT_EQ(lessonLabel(Lang::en, Lang::en, "6-5"), "Lesson 5 \u00B7 Target: 30 WPM \u00B7 95%");
    EXPECT_EQ(lessonLabel(Lang::en, Lang::en, "7-1"), "");
}

}  // namespace
}  // namespace zv

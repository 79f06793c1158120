/*
 * Runs sessions through the recorder and the achievements over fake storage and sounds, and checks
 * what comes out: unlocked ids, toasts, sounds, saved text and redraws. AwardsRig ties this
 * together: its constructor puts a stored document in place and loads it, record hands one
 * finished run to the recorder, and the achievements answer over the shared bus without being
 * called. Tests set the scene through stored JSON, since several conditions look at the whole
 * document and not just at the last run. The GoalBox tests check the daily goal's figures and its
 * text line against fixed dates.
 */
#include <gtest/gtest.h>

#include "content/lessons.h"
#include "fakes.h"
#include "i18n/strings.h"
#include "progress/achievements.h"
#include "progress/recorder.h"

namespace zv {
namespace {

// The recording pipeline and the achievements on one bus, as boot wires them.
struct AwardsRig : testing::ShellParts {
    // Declaration order matters: members are built top to bottom after the ShellParts base, so
    // sounds exists before achievements is given it.
    testing::RecordingSounds sounds;
    SessionRecorder recorder{store, shell, bus};
    Achievements achievements{store, shell, bus, sounds};
    int redraws = 0;

    explicit AwardsRig(std::string stored = "") {
        // The document must be in storage before load reads it. An empty string leaves the key out
        // altogether, whereas "{}" stores an empty document.
        if (!stored.empty()) storage.values["zv-data"] = stored;
        store.load();
        // Set after the load so that it overrides the document's language: toastOf expects the
        // English names.
        store.data["settings"]["lang"] = "en";
        achievements.init();
        achievements.changed.add([this] { ++redraws; });
    }

    // The defaults keep a run unremarkable: one minute stays under the ten-minute goal and 95 %
    // misses the accuracy award, so a test spells out only what it is about.
    SessionResult record(double wpm, std::int64_t chars, double acc = 95, std::string lang = "en",
                         double seconds = 60) {
        SessionResult r;
        r.lang = std::move(lang);
        r.mode = "free";
        r.wpm = wpm;
        r.acc = acc;
        r.chars = chars;
        r.seconds = seconds;
        return recorder.recordSession(r);
    }

    std::vector<std::string> toastTexts() const {
        std::vector<std::string> out;
        for (const Toast& t : shell.toasts()) out.push_back(t.icon + " " + t.msg);
        return out;
    }

    std::vector<std::string> stored() const {
        std::vector<std::string> ids;
        // Reads the text in storage and not store.data, so a new id shows up here only once it has
        // been saved. The document there must already have an achievements list.
        const Json doc = Json::parse(storage.values.at("zv-data"));
        for (const Json& v : doc["achievements"]) {
            ids.push_back(v.get<std::string>());
        }
        return ids;
    }
};

std::string toastOf(std::string_view id, std::string_view icon) {
    return std::string(icon) + " " + t(Lang::en, "ach." + std::string(id) + ".name");
}

TEST(Achievements, FirstRunAtSixtyFiveGreetsThreeTimesInListOrderAfterThePipelinesToasts) {
    AwardsRig rig;
    const int writesBefore = rig.storage.writes;
    rig.record(65, 200, 95, "en", 600);  // ten minutes: the goal toast too, and a record

    EXPECT_EQ(rig.toastTexts(),
              (std::vector<std::string>{
                  "\U0001F3AF " + t(Lang::en, "toast.goalDone"),
                  "\U0001F3C6 " + t(Lang::en, "toast.record"), toastOf("first_step", "\U0001F423"),
                  toastOf("lightning", "\u26A1"), toastOf("wind60", "\U0001F680")}));
    EXPECT_EQ(rig.sounds.finishes, std::vector<bool>{true});  // one motif for three
    EXPECT_EQ(rig.stored(), (std::vector<std::string>{"first_step", "lightning", "wind60"}));
    EXPECT_EQ(rig.storage.writes - writesBefore, 2);  // the pipeline's save, then one of ours

    // Nothing unlocks twice: a second fast run is quiet.
    const auto before = rig.toastTexts().size();
    // 70 beats the 65 just recorded, hence one more toast for the record. The run is fast enough
    // for both speed awards again, but they are already unlocked.
    rig.record(70, 200, 95);
    EXPECT_EQ(rig.toastTexts().size(), before + 1);  // only the record toast
    EXPECT_EQ(rig.sounds.finishes.size(), 1u);
    EXPECT_EQ(rig.stored().size(), 3u);
}

TEST(Achievements, EveryAchievementHasItsNameAndDescriptionInEveryLanguage) {
    for (const Achievement& a : ACH) {
        for (const char* part : {".name", ".desc"}) {
            const std::string key = "ach." + std::string(a.id) + part;
            for (Lang lang : ALL_LANGS) {
                // Asks the string table for the key itself; a failure names key and language and
                // does not stop the loops, so one run lists every gap.
                EXPECT_TRUE(strings().find(lang, key).has_value())
                    << key << " in " << langCode(lang);
            }
        }
    }
}

TEST(Achievements, ConditionsAtTheirThresholds) {
    struct Case {
        const char* name;
        double wpm;
        std::int64_t chars;
        double acc;
        std::vector<std::string> expected;  // after first_step
    };
    // Each row keeps the other awards out of reach: the speed rows type 30 characters, too few for
    // the sniper's 60, and the sniper rows stay at 20 WPM, under lightning's 40. Rows exactly on
    // 40 WPM, 60 WPM and 60 characters show that the limit itself counts.
    const std::vector<Case> cases = {
        {"39.9 WPM is not lightning", 39.9, 30, 95, {}},
        {"40 WPM is lightning", 40, 30, 95, {"lightning"}},
        {"59 characters at 100 % miss the sniper", 20, 59, 100, {}},
        {"60 characters at 100 % make the sniper", 20, 60, 100, {"sniper"}},
        {"60 characters at 99.9 % do not", 20, 60, 99.9, {}},
        {"60 WPM is both speed awards", 60, 30, 95, {"lightning", "wind60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh rig, because an unlocked award would carry over into the next.
        AwardsRig rig;
        rig.record(c.wpm, c.chars, c.acc);
        std::vector<std::string> expected{"first_step"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(rig.achievements.unlockedIds(), expected);
    }
}

// A history of `count` entries in `langs` (cycled), each with `chars` characters.
std::string storedHistory(int count, const std::vector<std::string>& langs, std::int64_t chars,
                          const Json& extra = Json::object()) {
    // `extra` supplies the rest of the document; a history of its own is replaced.
    Json doc = extra;
    doc["history"] = Json::array();
    for (int k = 0; k < count; ++k) {
        doc["history"].push_back({{"date", "2026-03-01"},
                                  {"lang", langs[k % langs.size()]},
                                  {"mode", "free"},
                                  {"wpm", 20},
                                  {"acc", 95},
                                  {"errors", 0},
                                  {"chars", chars},
                                  {"seconds", 30}});
    }
    return doc.dump();
}

TEST(Achievements, StoredDocumentConditionsCountOnlyWhatTheHistoryStillHolds) {
    {
        SCOPED_TRACE("hardworker: 9,980 stored characters plus a run of 20 reach 10,000");
        // 499 × 20 = 9,980, and the run becomes the 500th entry, so nothing is pruned and the sum
        // lands exactly on the limit.
        AwardsRig rig(storedHistory(499, {"en"}, 20));
        rig.record(20, 20);
        EXPECT_TRUE(rig.achievements.isUnlocked("hardworker"));
    }
    {
        SCOPED_TRACE("hardworker: the history keeps 500 entries, so older characters drop out");
        AwardsRig rig(storedHistory(500, {"en"}, 19));
        rig.record(20, 19);  // 500 × 19 = 9,500 after pruning
        EXPECT_FALSE(rig.achievements.isUnlocked("hardworker"));
    }
    {
        SCOPED_TRACE("linguist: the only Arabic entry is pruned away by this run");
        Json doc = Json::parse(storedHistory(500, {"ug", "tr"}, 20));
        // Entry 0 is the oldest, so it is the one dropped when this run would make 501. What stays
        // holds ug, tr and en, three of the four languages; had ar survived, the award would
        // unlock.
        doc["history"][0]["lang"] = "ar";
        AwardsRig rig(doc.dump());
        rig.record(20, 20, 95, "en");
        EXPECT_FALSE(rig.achievements.isUnlocked("linguist"));
    }
    {
        SCOPED_TRACE("linguist: all four languages held");
        AwardsRig rig(storedHistory(3, {"ug", "ar", "tr"}, 20));
        rig.record(20, 20, 95, "en");
        EXPECT_TRUE(rig.achievements.isUnlocked("linguist"));
    }
    {
        SCOPED_TRACE("week_fire: a stored streak of 6 that this run makes 7");
        // The last day is the one before the rig's today, 2026-03-07, so the run continues the
        // streak instead of starting a new one.
        AwardsRig rig(R"({"streak":{"current":6,"best":6,"lastDay":"2026-03-06"}})");
        rig.record(20, 20);
        EXPECT_TRUE(rig.achievements.isUnlocked("week_fire"));
    }
}

TEST(Achievements, GraduateOnTheRunThatEarnsTheLastThirdStar) {
    Json doc = Json::object();
    const auto& lessons = LESSONS(Lang::tr);
    // Stops one short of the end: all lessons but the last get three stars, and the last gets two
    // below.
    for (std::size_t k = 0; k + 1 < lessons.size(); ++k) {
        doc["progress"]["tr"]["lessons"][lessons[k].id] = 3;
    }
    doc["progress"]["tr"]["lessons"][lessons.back().id] = 2;
    AwardsRig rig(doc.dump());
    rig.record(20, 20, 95, "tr");
    EXPECT_FALSE(rig.achievements.isUnlocked("graduate"));

    // The lesson module stores the last third star before the achievements look at the run.
    rig.store.data["progress"]["tr"]["lessons"][lessons.back().id] = 3;
    // No run is passed, so the award has to follow from the stored stars, changed in memory just
    // above.
    rig.achievements.evaluate(nullptr);
    EXPECT_TRUE(rig.achievements.isUnlocked("graduate"));
}

TEST(Achievements, UnknownStoredIdsAreIgnoredAndKnownOnesStayUnlocked) {
    AwardsRig rig(R"({"achievements":["from_the_future","lightning","lightning"]})");
    // 45 WPM meets lightning's 40 again, but the stored id keeps it from being new, so only
    // first_step is added.
    rig.record(45, 30);
    EXPECT_EQ(rig.achievements.unlockedIds(),
              (std::vector<std::string>{"lightning", "first_step"}));
    // Awards are announced in list order, where first_step stands before lightning. A repeated
    // lightning toast would therefore come after this one and be the last.
    EXPECT_EQ(rig.toastTexts().back(), toastOf("first_step", "\U0001F423"));
    // The unknown id is kept in the document for whatever wrote it.
    EXPECT_EQ(rig.stored().front(), "from_the_future");
}

TEST(Achievements, AFailedSaveKeepsTheUnlockForTheRun) {
    AwardsRig rig;
    // Switched on after construction, so the load is untouched and it is the saves of this run
    // that fail.
    rig.storage.failWrites = true;
    rig.record(20, 20);
    EXPECT_TRUE(rig.achievements.isUnlocked("first_step"));
    EXPECT_EQ(rig.sounds.finishes, std::vector<bool>{true});
}

TEST(Achievements, AwardsTabRedrawsOnlyWhileTheProgressScreenIsShown) {
    AwardsRig rig;
    rig.record(20, 20);
    rig.bus.langChanged.emit("tr");
    rig.bus.settingsChanged.emit("dailyGoalMin");
    EXPECT_EQ(rig.redraws, 0);

    rig.shell.showScreen(Screen::progress);
    EXPECT_EQ(rig.redraws, 1);
    rig.bus.settingsChanged.emit("dailyGoalMin");
    rig.bus.settingsChanged.emit("theme");  // tokens repaint by themselves
    rig.bus.langChanged.emit("ar");
    // This second slow run unlocks nothing new and still redraws. The count goes 1 on showing the
    // screen, 2 after the goal setting, still 2 after the theme, 3 after the language and 4 after
    // this run.
    rig.record(20, 20);
    EXPECT_EQ(rig.redraws, 4);
}

// The figure is rounded, but ratio and done work on the exact minutes: 9.96 of 10 shows 10, gives
// 0.996 and is not done, while 12.5 shows 13 and its 1.25 is held at 1.
TEST(GoalBox, MinutesGoalAndStreakAsShown) {
    struct Case {
        const char* name;
        const char* doc;
        const char* figure;
        double goal;
        double ratio;
        bool done;
        std::int64_t shown, best;
    };
    // Today is 2026-03-07 in the rig.
    const std::vector<Case> cases = {
        {"nothing yet", "{}", "0", 10, 0, false, 0, 0},
        {"9.96 of 10: shows 10 but is not done", R"({"dailyMinutes":{"2026-03-07":9.96}})", "10",
         10, 0.996, false, 0, 0},
        {"3.46 shows 3.5", R"({"dailyMinutes":{"2026-03-07":3.46}})", "3.5", 10, 0.346, false, 0,
         0},
        {"2 shows 2", R"({"dailyMinutes":{"2026-03-07":2}})", "2", 10, 0.2, false, 0, 0},
        {"past the goal: ratio held at 1", R"({"dailyMinutes":{"2026-03-07":12.5}})", "13", 10, 1,
         true, 0, 0},
        {"yesterday's minutes do not count", R"({"dailyMinutes":{"2026-03-06":30}})", "0", 10, 0,
         false, 0, 0},
        {"a stored goal below 1 counts as 1",
         R"({"settings":{"dailyGoalMin":0},"dailyMinutes":{"2026-03-07":0.5}})", "0.5", 1, 0.5,
         false, 0, 0},
        {"streak alive from yesterday",
         R"({"streak":{"current":4,"best":9,"lastDay":"2026-03-06"}})", "0", 10, 0, false, 4, 9},
        {"streak two days old shows 0, best kept",
         R"({"streak":{"current":4,"best":9,"lastDay":"2026-03-05"}})", "0", 10, 0, false, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AwardsRig rig(c.doc);
        // Today's entry is missing in several rows; counting the days before and after shows that
        // goal() takes it as 0 without creating it.
        const std::size_t daysBefore = rig.store.data["dailyMinutes"].size();
        const GoalBox box = rig.achievements.goal();
        EXPECT_EQ(box.figure, c.figure);
        EXPECT_DOUBLE_EQ(box.goal, c.goal);
        // A quotient such as 3.46 / 10 need not hit the written decimal exactly, so a tiny
        // distance is allowed.
        EXPECT_NEAR(box.ratio, c.ratio, 1e-9);
        EXPECT_EQ(box.done, c.done);
        EXPECT_EQ(box.streakShown, c.shown);
        EXPECT_EQ(box.streakBest, c.best);
        EXPECT_EQ(rig.store.data["dailyMinutes"].size(), daysBefore);  // reading adds no day
    }
}

// The line under the goal's title: the figures in the interface language's marks and the unit in
// the grammatical number of the goal, where the language's template puts them.
TEST(GoalBox, TheCountLineInEachLanguage) {
    struct Case {
        Lang ui;
        const char* doc;
        const char* line;
    };
    // The unit follows the goal and not the minutes done: 0.5 of 1 is "minute", and Arabic has one
    // form for 10 and another for 15. Done minutes of 12.5 are rounded to 13, whereas a goal of
    // 12.5 keeps its fraction, with a comma in Turkish.
    const std::vector<Case> cases = {
        {Lang::ar, R"({"settings":{"dailyGoalMin":10},"dailyMinutes":{"2026-03-07":3.46}})",
         "3.5 / 10 دقائق"},
        {Lang::ar, R"({"settings":{"dailyGoalMin":15},"dailyMinutes":{"2026-03-07":2}})",
         "2 / 15 دقيقة"},
        {Lang::ug, R"({"settings":{"dailyGoalMin":20},"dailyMinutes":{"2026-03-07":12.5}})",
         "13 / 20 مىنۇت"},
        {Lang::tr, R"({"settings":{"dailyGoalMin":12.5},"dailyMinutes":{"2026-03-07":3.46}})",
         "3,5 / 12,5 dakika"},
        {Lang::en, R"({"settings":{"dailyGoalMin":1},"dailyMinutes":{"2026-03-07":0.5}})",
         "0.5 / 1 minute"},
        {Lang::en, "{}", "0 / 10 minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(langCode(c.ui)) + " " + c.doc);
        // Called directly with today and yesterday as text and no store in between, so the "{}"
        // row also shows that goalBox itself falls back to a goal of 10 when none is stored.
        const GoalBox box = goalBox(Json::parse(c.doc), "2026-03-07", "2026-03-06", c.ui);
        EXPECT_EQ(box.countLine, c.line);
    }
}

}  // namespace
}  // namespace zv

/*
 * Checks what recording a finished run changes in the stored document and what it announces. The
 * rig's run() builds a result and passes it to recordSession, which updates history, error counts,
 * daily minutes, streak, best speed and totals, saves once and then emits sessionRecorded; notices
 * appear as toasts in the shell. Today is 2026-03-07 unless a test moves the clock, and many tests
 * write their starting state into store.data first. A run under ten characters stops before any of
 * this.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "i18n/strings.h"
#include "progress/recorder.h"

namespace zv {
namespace {

struct RecorderRig : testing::ShellParts {
    SessionRecorder recorder{store, shell, bus};
    std::vector<SessionResult> emitted;

    // An empty text means nothing is stored, so load leaves the defaults. The language is then set
    // in memory without a save, which keeps the write count at 0 until a run is recorded.
    explicit RecorderRig(std::string stored = "") {
        if (!stored.empty()) storage.values["zv-data"] = stored;
        store.load();
        store.data["settings"]["lang"] = "en";
        bus.sessionRecorded.on([this](const SessionResult& r) {
            // The document is saved before the event goes out.
            EXPECT_EQ(Json::parse(storage.values["zv-data"])["history"].size(),
                      store.data["history"].size());
            emitted.push_back(r);
        });
    }

    SessionResult run(double wpm, std::int64_t chars, double seconds = 60,
                      std::string lang = "en") {
        SessionResult r;
        r.lang = std::move(lang);
        r.mode = "free";
        r.wpm = wpm;
        r.acc = 95;
        r.errors = 1;
        r.chars = chars;
        r.seconds = seconds;
        return recorder.recordSession(r);
    }

    std::vector<std::string> toastTexts() const {
        std::vector<std::string> out;
        for (const Toast& t : shell.toasts()) out.push_back(t.icon + " " + t.msg);
        return out;
    }
};

TEST(Recorder, RunsUnderTenCharactersLeaveNoTrace) {
    RecorderRig rig;
    const SessionResult r = rig.run(40, 9);
    // Both fields stay empty. An empty isRecord says the run was not recorded at all, while false
    // says it was recorded and set no record.
    EXPECT_FALSE(r.date.has_value());
    EXPECT_FALSE(r.isRecord.has_value());
    Json untouched = DEFAULTS();
    untouched["settings"]["lang"] = "en";
    EXPECT_EQ(rig.store.data, untouched);
    EXPECT_EQ(rig.storage.writes, 0);
    EXPECT_TRUE(rig.emitted.empty());

    rig.run(40, 10);
    EXPECT_EQ(rig.store.data["history"].size(), 1u) << "exactly ten is recorded";
    EXPECT_EQ(rig.storage.writes, 1) << "one save per recorded run";
    EXPECT_EQ(rig.emitted.size(), 1u);
}

TEST(Recorder, HistoryEntryAndCaps) {
    RecorderRig rig;
    SessionResult r;
    r.lang = "ug";
    r.mode = "lesson";
    r.wpm = 21.5;
    r.acc = 93.3;
    r.errors = 2;
    r.chars = 45;
    r.seconds = 25.5;
    // Each pair is hits, then misses. The same result is recorded twice, so 3 and 1 become 6 and
    // 2, and the day gets 51 seconds, 0.85 minutes.
    r.errorMap[U'a'] = {3, 1};
    r.errorMap[U' '] = {2, 0};
    rig.recorder.recordSession(r);
    rig.recorder.recordSession(r);
    EXPECT_EQ(rig.store.data["history"][0], (Json{{"date", "2026-03-07"},
                                                  {"lang", "ug"},
                                                  {"mode", "lesson"},
                                                  {"wpm", 21.5},
                                                  {"acc", 93.3},
                                                  {"errors", 2},
                                                  {"chars", 45},
                                                  {"seconds", 25.5}}));
    EXPECT_EQ(rig.store.data["errorMap"]["ug"]["a"], (Json{{"hit", 6}, {"miss", 2}}));
    EXPECT_EQ(rig.store.data["errorMap"]["ug"][" "], (Json{{"hit", 4}, {"miss", 0}}));
    EXPECT_DOUBLE_EQ(rig.store.data["dailyMinutes"]["2026-03-07"].get<double>(), 51.0 / 60);

    Json& history = rig.store.data["history"];
    history = Json::array();
    // Fills the history to its cap with chars 0 to 499. The run below is entry 501, so chars 0
    // drops off the front and 1 becomes the first.
    for (int k = 0; k < 500; ++k) history.push_back({{"date", "x"}, {"chars", k}});
    rig.run(20, 40);
    EXPECT_EQ(history.size(), 500u);
    EXPECT_EQ(history[0]["chars"], 1) << "the oldest entry went";
    EXPECT_EQ(history[499]["chars"], 40);
}

TEST(Recorder, DailyMinutesKeepFourHundredDays) {
    RecorderRig rig;
    Json& minutes = rig.store.data["dailyMinutes"];
    rig.clock.setToday({2025, 1, 1});
    for (int k = 0; k < 400; ++k) {
        // todayStr(k) is the day k days after the clock's today, so this stores 2025-01-01 to
        // 2026-02-04.
        minutes[rig.shell.todayStr(k)] = 1;
    }
    rig.clock.setToday({2026, 2, 10});  // 405 days later: a new, 401st key
    rig.run(20, 40);
    EXPECT_EQ(minutes.size(), 400u);
    EXPECT_FALSE(minutes.contains("2025-01-01"));
    EXPECT_TRUE(minutes.contains("2025-01-02"));
    EXPECT_TRUE(minutes.contains("2026-02-10"));
}

TEST(Recorder, ClockSetBackKeepsTodayAndWritesNoNullDay) {
    // 400 later days are stored, so the day just added is the oldest; it stays, the oldest of the
    // later days goes.
    RecorderRig rig;
    Json& minutes = rig.store.data["dailyMinutes"];
    rig.clock.setToday({2027, 1, 1});
    for (int k = 0; k < 400; ++k) minutes[rig.shell.todayStr(k)] = 1;
    rig.clock.setToday({2026, 3, 7});
    // An hour of typing makes today's entry exactly 60.0. Today sorts before the stored days, so a
    // rule that dropped the smallest key would lose the entry just written.
    rig.run(20, 40, 3600);
    EXPECT_EQ(minutes.size(), 400u);
    EXPECT_EQ(minutes["2026-03-07"], 60.0);
    EXPECT_FALSE(minutes.contains("2027-01-01"));
    EXPECT_TRUE(minutes.contains("2027-01-02"));
    // Using [] on a key that a Json object lacks inserts a null, so minutes added to a day already
    // dropped could leave one behind; the loop looks for that.
    for (auto it = minutes.begin(); it != minutes.end(); ++it) {
        EXPECT_TRUE(it->is_number()) << it.key();
    }
    const Json saved = Json::parse(rig.storage.values["zv-data"])["dailyMinutes"];
    EXPECT_EQ(saved.size(), 400u);
    EXPECT_TRUE(saved.contains("2026-03-07"));
}

// Members that name no day (hand-edited, or sorting after every date as text) are neither
// counted nor allowed to push real days out.
TEST(Recorder, OddDailyMinuteKeysPushNoRealDayOut) {
    RecorderRig rig;
    Json& minutes = rig.store.data["dailyMinutes"];
    rig.clock.setToday({2025, 1, 1});
    for (int k = 0; k < 399; ++k) minutes[rig.shell.todayStr(k)] = 1;
    // 2026-02-30 has the form of a date but is no day. With 399 real days stored, the first run
    // makes 400 and nothing goes; the run on the next day makes 401 and pushes out the oldest.
    for (const char* odd : {"zzzz", "9999-99-99", "2026-02-30", "notes", "2026-3-7"})
        minutes[odd] = 5;
    rig.clock.setToday({2026, 2, 10});
    rig.run(20, 40);
    EXPECT_TRUE(minutes.contains("2025-01-01")) << "399 days and today fit in 400";
    EXPECT_TRUE(minutes.contains("2026-02-10"));
    EXPECT_TRUE(minutes.contains("zzzz")) << "kept, not counted";

    rig.clock.setToday({2026, 2, 11});
    rig.run(20, 40);
    EXPECT_FALSE(minutes.contains("2025-01-01")) << "the oldest real day goes";
    EXPECT_TRUE(minutes.contains("2025-01-02"));
    EXPECT_TRUE(minutes.contains("2026-02-11"));
    std::size_t days = 0;
    // Counts by shape alone: ten characters with a dash at index 4. 9999-99-99 and 2026-02-30
    // match and give the extra 2, while 2026-3-7 has eight characters and does not.
    for (auto it = minutes.begin(); it != minutes.end(); ++it)
        days += it.key().size() == 10 && it.key()[4] == '-';
    EXPECT_EQ(days, 400u + 2) << "400 real days and the two malformed dates";
}

TEST(Recorder, Streak) {
    struct Case {
        const char* name;
        const char* lastDay;
        int current, best;
        int expectCurrent, expectBest;
    };
    // After yesterday the streak goes from 4 to 5 and lifts a best of 4 with it. After a gap it
    // restarts at 1 and leaves the best of 9 alone, and a further run on the same day changes
    // neither number.
    for (const Case& c : {Case{"yesterday continues", "2026-03-06", 4, 4, 5, 5},
                          Case{"two days ago starts anew", "2026-03-05", 4, 9, 1, 9},
                          Case{"today changes nothing", "2026-03-07", 4, 6, 4, 6},
                          Case{"first ever", "", 0, 0, 1, 1}}) {
        SCOPED_TRACE(c.name);
        RecorderRig rig;
        rig.store.data["streak"] = {
            {"current", c.current}, {"best", c.best}, {"lastDay", c.lastDay}};
        rig.run(20, 40);
        EXPECT_EQ(rig.store.data["streak"]["current"], c.expectCurrent);
        EXPECT_EQ(rig.store.data["streak"]["best"], c.expectBest);
        EXPECT_EQ(rig.store.data["streak"]["lastDay"], "2026-03-07");
    }
}

TEST(Recorder, StreakChipShowsOnlyALiveStreak) {
    struct Case {
        const char* lastDay;
        int shown;
    };
    // A streak that ended yesterday still shows, since a run today can continue it. With a last
    // day two days back the chip shows 0, although the document holds 4.
    for (const Case& c :
         {Case{"2026-03-07", 4}, Case{"2026-03-06", 4}, Case{"2026-03-05", 0}, Case{"", 0}}) {
        RecorderRig rig;
        rig.store.data["streak"] = {{"current", 4}, {"best", 4}, {"lastDay", c.lastDay}};
        rig.recorder.updateStreakChip();
        EXPECT_EQ(rig.recorder.streakNumber(), c.shown) << c.lastDay;
        EXPECT_EQ(rig.recorder.streakZero(), c.shown == 0);
    }
}

TEST(Recorder, BestSpeedRecord) {
    struct Case {
        const char* name;
        double best, wpm;
        std::int64_t chars;
        bool record;
    };
    // A record needs at least 15 WPM, at least 30 characters and a speed strictly above the stored
    // best. The rows sit on both sides of each limit: 14.9 and 15, 29 and 30.
    for (const Case& c :
         {Case{"first run of 20 wpm", 0, 20, 40, true},
          Case{"equal to the best", 20, 20, 40, false},
          Case{"below the minimum speed", 0, 14.9, 40, false},
          Case{"too few characters", 0, 40, 29, false}, Case{"just enough", 0, 15, 30, true}}) {
        SCOPED_TRACE(c.name);
        RecorderRig rig;
        rig.store.data["progress"]["en"]["bestWpm"] = c.best;
        // A run of one second stays far from the daily goal, so no goal notice appears beside the
        // record's. The flag must be a set false to pass the next check, as an empty optional does
        // not equal false.
        const SessionResult r = rig.run(c.wpm, c.chars, 1);
        EXPECT_EQ(r.isRecord, c.record);
        EXPECT_EQ(rig.store.data["progress"]["en"]["bestWpm"].get<double>(),
                  c.record ? c.wpm : c.best);
        EXPECT_EQ(rig.emitted.back().isRecord, c.record);
        const bool toasted =
            !rig.shell.toasts().empty() && rig.shell.toasts().back().icon == "\U0001F3C6";
        EXPECT_EQ(toasted, c.record);
    }
}

TEST(Recorder, GoalNoticeOncePerDayThenRecordNotice) {
    RecorderRig rig;
    rig.run(10, 40, 6 * 60);  // 6 minutes of a 10-minute goal
    EXPECT_TRUE(rig.shell.toasts().empty());
    rig.run(25, 60, 5 * 60);  // 11 minutes, and a record
    EXPECT_EQ(rig.toastTexts(),
              (std::vector<std::string>{"\U0001F3AF " + t(Lang::en, "toast.goalDone"),
                                        "\U0001F3C6 " + t(Lang::en, "toast.record")}));
    EXPECT_EQ(rig.store.data["goalToastDay"], "2026-03-07");
    rig.scheduler.advance(4000);
    // By now the earlier toasts have run out. The goal drops to 5, which today's 12 minutes pass,
    // but goalToastDay still names today and no notice comes. The next day counts from 0 again,
    // and its 11 minutes bring one.
    rig.store.data["settings"]["dailyGoalMin"] = 5;
    rig.run(10, 40, 60);
    EXPECT_TRUE(rig.shell.toasts().empty()) << "at most once a day";
    rig.clock.addDays(1);
    rig.run(10, 40, 11 * 60);
    EXPECT_EQ(rig.shell.toasts().size(), 1u) << "a new day, a new notice";
}

// The totals of every run ever recorded, beyond the history's cap.
TEST(Recorder, TotalsCountEveryRunPastTheHistorysCap) {
    RecorderRig rig;
    // Every third run is Turkish, 200 of the 600, which leaves 400 in English. Their 20000
    // characters are more than the 500 kept entries, shared by both languages, could add up to.
    for (int k = 0; k < 600; ++k) rig.run(30, 50, 30, k % 3 == 0 ? "tr" : "en");
    EXPECT_EQ(rig.store.data["history"].size(), 500u);
    const Json saved = Json::parse(rig.storage.values["zv-data"]);
    EXPECT_EQ(saved["totals"]["en"], (Json{{"runs", 400}, {"chars", 20000}, {"seconds", 12000.0}}));
    EXPECT_EQ(saved["totals"]["tr"], (Json{{"runs", 200}, {"chars", 10000}, {"seconds", 6000.0}}));
}

// A document written before the totals existed: a language without totals starts from its
// history; one with totals adds to them.
TEST(Recorder, TotalsStartFromTheHistoryOfADocumentWithoutThem) {
    RecorderRig rig(R"({"history":[)"
                    R"({"date":"2026-03-01","lang":"en","chars":100,"seconds":60},)"
                    R"({"date":"2026-03-01","lang":"en","chars":50,"seconds":30},)"
                    R"({"date":"2026-03-01","lang":"ug","chars":70,"seconds":40}],)"
                    R"("totals":{"ug":{"runs":900,"chars":90000,"seconds":54000}}})");
    // English starts from its two history entries: 100 + 50 + 40 characters make 190, and 60 + 30
    // + 20 seconds make 110. Uyghur has totals already, so its history entry is not added again:
    // 90000 + 40.
    rig.run(30, 40, 20, "en");
    rig.run(30, 40, 20, "ug");
    EXPECT_EQ(rig.store.data["totals"]["en"],
              (Json{{"runs", 3}, {"chars", 190}, {"seconds", 110.0}}));
    EXPECT_EQ(rig.store.data["totals"]["ug"],
              (Json{{"runs", 901}, {"chars", 90040}, {"seconds", 54020.0}}));
}

// Counts at the edge of what a double holds exactly stay there instead of overflowing.
TEST(Recorder, HugeStoredCountsStayAtTheLargestExactWhole) {
    // 9007199254740991 is 2^53 - 1, the limit up to which a double holds each whole number
    // exactly. hit and runs start there and stay; chars starts one below and 40 more stop at the
    // limit. A negative miss of -4 is taken as 0, so 2 more give 2, and a best of -3 gives way to
    // the current streak.
    RecorderRig rig(
        R"({"errorMap":{"en":{"a":{"hit":9007199254740991,"miss":-4}}},)"
        R"("streak":{"current":9007199254740991,"best":-3,"lastDay":"2026-03-06"},)"
        R"("dailyMinutes":{"2026-03-07":1e300},)"
        R"("totals":{"en":{"runs":9007199254740991,"chars":9007199254740990,"seconds":1e300}}})");
    SessionResult r;
    r.lang = "en";
    r.mode = "free";
    r.wpm = 30;
    r.chars = 40;
    r.seconds = 60;
    r.errorMap[U'a'] = {5, 2};
    rig.recorder.recordSession(r);
    const Json saved = Json::parse(rig.storage.values["zv-data"]);
    EXPECT_EQ(saved["errorMap"]["en"]["a"], (Json{{"hit", 9007199254740991}, {"miss", 2}}));
    EXPECT_EQ(saved["streak"]["current"], 9007199254740991);
    EXPECT_EQ(saved["streak"]["best"], 9007199254740991);
    EXPECT_EQ(saved["totals"]["en"]["runs"], 9007199254740991);
    EXPECT_EQ(saved["totals"]["en"]["chars"], 9007199254740991);
    // Minutes and seconds are sums in doubles, so the test asks just that 1e300 comes down to the
    // limit or below it.
    EXPECT_LE(saved["totals"]["en"]["seconds"].get<double>(), 9007199254740991.0);
    EXPECT_LE(saved["dailyMinutes"]["2026-03-07"].get<double>(), 9007199254740991.0);
}

}  // namespace
}  // namespace zv

// Hand-edited documents at the edges of what the loader lets through: what the learner sees of
// them (the progress screen's totals and rows, the streak, the own texts) and what a save after
// one more run writes back.

#include <gtest/gtest.h>

#include <functional>

#include "app/app.h"
#include "core/figures.h"
#include "fakes.h"

namespace zv {
namespace {

constexpr std::int64_t MAX = MAX_COUNT;  // 2^53 − 1

struct HostileRig {
    ManualScheduler scheduler;
    ManualClock clock;  // 7 March 2026
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    // Held by pointer because the document has to be in storage before the app is built and
    // booted. Declared last, it is destroyed before the platform objects it was built from.
    std::unique_ptr<App> app;

    explicit HostileRig(const Json& stored) {
        Json doc = stored;
        // Works on a copy, since stored is const, and fixes the language so that each case starts
        // in English whatever else its document holds.
        doc["settings"]["lang"] = "en";
        storage.values["zv-data"] = doc.dump();
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener});
        app->boot();
    }

    // Gives the totals as the formatted strings on the cards. It also leaves the progress screen
    // open with this filter set, and later reads of stats.view() depend on that.
    std::vector<std::string> totalsShown(const std::string& filter) {
        app->shell.showScreen(Screen::progress);
        app->stats.setFilter(filter);
        std::vector<std::string> out;
        for (const TotalCard& card : app->stats.view().totals) out.push_back(card.value);
        return out;
    }

    // One more English run, which saves the document.
    Json recordAndReadBack() {
        // Adds 1 run, 40 characters and 30 seconds to what is stored, and the expected totals
        // below include them: 600 runs with 60000 characters become 601 and 60,040.
        SessionResult run;
        run.lang = "en";
        run.mode = "free";
        run.wpm = 30;
        run.acc = 95;
        run.chars = 40;
        run.seconds = 30;
        run.errorMap[U'a'] = {4, 1};
        app->recordSession(run);
        // Parses the stored text itself, so the checks see what was saved and not the app's copy
        // in memory.
        return Json::parse(storage.values.at("zv-data"));
    }
};

// The figures are passed as Json so that a case can store whole numbers, negative ones or 1e300
// just as they would stand in the file. The date is the day before the rig's clock.
Json entry(const std::string& lang, Json wpm, Json chars, Json seconds, Json acc = 95) {
    return {{"date", "2026-03-06"}, {"lang", lang}, {"mode", "free"}, {"wpm", wpm},
            {"acc", acc},           {"errors", 0},  {"chars", chars}, {"seconds", seconds}};
}

Json runsOf(int n, const std::string& lang) {
    Json list = Json::array();
    for (int k = 0; k < n; ++k) list.push_back(entry(lang, 30, 100, 60));
    return list;
}

Json ownTexts(int n) {
    Json list = Json::array();
    for (int k = 0; k < n; ++k) {
        list.push_back({{"name", "Text " + std::to_string(k)},
                        {"lang", "en"},
                        {"text", "a text of the learner's own, number " + std::to_string(k)}});
    }
    return list;
}

TEST(HostileDocuments, WhatIsShownAndWhatASaveWritesBack) {
    struct Case {
        const char* name;
        Json stored;
        std::string filter;
        std::vector<std::string> totals;  // best, time, characters, runs
        std::size_t historyRows;
        // Checks what the columns above do not cover, on the saved document and on the running
        // app.
        std::function<void(const Json& disk, App& app)> check;
    };
    const std::vector<Case> cases = {
        {"counts at and beyond 2^53 − 1",
         {{"history", Json::array({entry("en", 30, 100, 60)})},
          {"totals", {{"en", {{"runs", MAX}, {"chars", MAX + 1}, {"seconds", 60}}}}},
          {"errorMap", {{"en", {{"a", {{"hit", MAX}, {"miss", MAX}}}}}}}},
         "en",
         {"30", "2 min", "9,007,199,254,740,991", "9,007,199,254,740,991"},
         2,
         [](const Json& disk, App&) {
             // The new run would take both counts past the limit, so they stay at MAX, while the
             // seconds still add up: 60 + 30 = 90, shown as 2 min.
             EXPECT_EQ(disk["totals"]["en"],
                       (Json{{"runs", MAX}, {"chars", MAX}, {"seconds", 90.0}}));
             EXPECT_EQ(disk["errorMap"]["en"]["a"], (Json{{"hit", MAX}, {"miss", MAX}}));
         }},
        {"figures of 1e300",
         {{"history", Json::array({entry("en", 1e300, 100, 1e300, 1e300)})},
          {"progress", {{"en", {{"bestWpm", 1e300}}}}},
          {"dailyMinutes", {{"2026-03-07", 1e300}}}},
         "all",
         {"9,007,199,254,740,991", "2,501,999,792,983 hr 37 min", "140", "2"},
         2,
         [](const Json& disk, App& app) {
             // The newest run comes first in the view, so back() is the stored run with the huge
             // figures. They are capped only for showing here, accuracy at 100%.
             EXPECT_EQ(app.stats.view().history.back().wpm, "9,007,199,254,740,991");
             EXPECT_EQ(app.stats.view().history.back().acc, "100%");
             EXPECT_EQ(disk["dailyMinutes"]["2026-03-07"], static_cast<double>(MAX));
             // MAX seconds is also what the time card shows: 2,501,999,792,983 hours leave 2191
             // seconds, or 36.5 minutes, rounded to 37.
             EXPECT_EQ(disk["totals"]["en"]["seconds"], static_cast<double>(MAX));
             EXPECT_EQ(app.achievements.goal().figure, "9,007,199,254,740,991");
         }},
        {"negative counts and figures",
         {{"history", Json::array({entry("en", -5, -50, -30, -1)})},
          {"totals", {{"en", {{"runs", -5}, {"chars", -7}, {"seconds", -9}}}}},
          {"streak", {{"current", -4}, {"best", -4}, {"lastDay", "2026-03-07"}}}},
         "en",
         {"30", "1 min", "40", "2"},
         2,
         [](const Json& disk, App& app) {
             EXPECT_EQ(app.recorder.streakNumber(), 0);
             EXPECT_EQ(app.stats.view().history.back().wpm, "0");
             // The negative totals do not take away from the new run. The history row still counts
             // as a run, which makes 2, but its negative characters and seconds count as 0,
             // leaving the new run's 40 and 30.
             EXPECT_EQ(disk["totals"]["en"], (Json{{"runs", 2}, {"chars", 40}, {"seconds", 30.0}}));
         }},
        {"600 runs, 500 of them in the history",
         {{"history", runsOf(500, "en")},
          {"totals", {{"en", {{"runs", 600}, {"chars", 60000}, {"seconds", 36000}}}}},
          {"progress", {{"en", {{"bestWpm", 88}}}}}},
         "en",
         {"88", "10 hr 1 min", "60,040", "601"},
         30,
         [](const Json& disk, App&) {
             // The history is full at 500, so the new run pushes one out, while the totals go on
             // counting. The view lists only 30 rows, and the best of 88 comes from progress, as
             // no run in the history reached it.
             EXPECT_EQ(disk["history"].size(), 500u);
             EXPECT_EQ(disk["totals"]["en"]["runs"], 601);
         }},
        {"a document from before the totals",
         {{"history", Json::array({entry("en", 40, 100, 60), entry("tr", 50, 200, 120)})}},
         "all",
         {"50", "4 min", "340", "3"},
         3,
         [](const Json& disk, App&) {
             // With no totals stored, English starts from its history row: 100 + 40 characters and
             // 60 + 30 seconds. The cards for all languages add the Turkish row too: 60 + 120 + 30
             // = 210 seconds, shown as 4 min.
             EXPECT_EQ(disk["totals"]["en"],
                       (Json{{"runs", 2}, {"chars", 140}, {"seconds", 90.0}}));
             EXPECT_FALSE(disk["totals"].contains("tr"))
                 << "counted from the history until its next run";
         }},
        {"1000 own texts",
         {{"customTexts", ownTexts(1000)}},
         "all",
         {"30", "1 min", "40", "1"},
         1,
         [](const Json& disk, App& app) {
             EXPECT_EQ(app.customTexts.entries().size(), 1000u);
             ASSERT_EQ(disk["customTexts"].size(), 1000u);
             // The last text is still in the last place, so the list was neither cut nor
             // reordered.
             EXPECT_EQ(disk["customTexts"][999]["name"], "Text 999");
         }},
        {"day keys that name no day",
         {{"dailyMinutes",
           [] {
               Json days = Json::object();
               // These keys sort after any date, so trimming the lowest keys first would lose the
               // real days and keep these.
               for (int k = 0; k < 450; ++k) days["zz-" + std::to_string(k)] = 1;
               days["2026-03-06"] = 7;
               return days;
           }()}},
         "all",
         {"30", "1 min", "40", "1"},
         1,
         [](const Json& disk, App&) {
             EXPECT_EQ(disk["dailyMinutes"]["2026-03-06"], 7);
             // The new run's 30 seconds go under the clock's day as half a minute; the line above
             // shows that the day before was kept.
             EXPECT_EQ(disk["dailyMinutes"]["2026-03-07"], 0.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostileRig rig(c.stored);
        // The run is recorded before anything is shown, so the totals and rows include it. The
        // view is read only after totalsShown has opened the screen and set the filter.
        const Json disk = rig.recordAndReadBack();
        EXPECT_EQ(rig.totalsShown(c.filter), c.totals);
        EXPECT_EQ(rig.app->stats.view().history.size(), c.historyRows);
        c.check(disk, *rig.app);
    }
}

}  // namespace
}  // namespace zv

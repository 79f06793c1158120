/*
 * Checks how the run history in the store becomes the progress screen's totals, chart, history
 * rows and spoken text, and when that view is drawn again. Most tests fill a StatsRig with entries
 * dated back from a fixed today, open the progress screen, which makes Stats build its view, and
 * compare the result. Settings and history live in the shared store; an event on the bus only
 * tells Stats to read them again, so a test changes the store first and emits afterwards. Date
 * keys, total time and the handling of malformed entries are tested by direct calls, without the
 * rig.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "i18n/strings.h"
#include "progress/stats.h"

namespace zv {
namespace {

// A run in the history: `ago` days before today (7 March 2026 on the rig's clock).
struct Entry {
    // The defaults keep the sums easy: an entry given only its age adds one run, one minute and
    // 100 characters at 30 WPM and 95 %.
    int ago = 0;
    std::string lang = "en";
    std::string mode = "free";
    double wpm = 30;
    double acc = 95;
    std::int64_t chars = 100;
    double seconds = 60;
};

struct StatsRig : testing::ShellParts {
    // The store, shell and bus come from the base class, so they exist before Stats is built on
    // them and outlive it.
    Stats stats{store, shell, bus};
    int renders = 0;

    // The order matters: the document is loaded before it is edited, and the listener is added
    // after init, so renders counts from zero when a test begins. The language is set because the
    // expected texts are English; the storage notices tests, which leave it unset, get theirs in
    // Lang::ug.
    explicit StatsRig(const std::vector<Entry>& entries = {}) {
        store.load();
        store.data["settings"]["lang"] = "en";
        for (const Entry& e : entries) add(e);
        stats.init();
        stats.rendered.add([this] { ++renders; });
    }

    void add(const Entry& e) {
        // todayStr takes an offset in days, so an age is passed as a negative number.
        store.data["history"].push_back({{"date", shell.todayStr(-e.ago)},
                                         {"lang", e.lang},
                                         {"mode", e.mode},
                                         {"wpm", e.wpm},
                                         {"acc", e.acc},
                                         {"errors", 0},
                                         {"chars", e.chars},
                                         {"seconds", e.seconds}});
    }

    // Showing the screen is what draws the view, even when it is already shown, so a filter, a
    // language or extra entries set before this call are in the result.
    const ProgressView& open() {
        shell.showScreen(Screen::progress);
        return stats.view();
    }
};

std::vector<std::string> totalsOf(const ProgressView& view) {
    std::vector<std::string> out;
    for (const TotalCard& card : view.totals) out.push_back(card.value);
    return out;
}

// The chart position of a day `ago` days back: today is 29.
double xAt(int ago) {
    // The plot runs from x = 46 to 674, 628 wide, and thirty days have 29 gaps between them. Today
    // gives 674, 29 days ago gives 46, and 3 days ago gives 46 + 628 * 26 / 29 = 609.
    return round1(46 + 628.0 * (29 - ago) / 29);
}

TEST(Stats, WhatTheScreenShowsForAHistoryAndAFilter) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::string filter;
        std::vector<std::string> totals;  // best, time, characters, sessions
        bool chartEmpty;
        // A run is a line through at least two neighbouring days. A day without such a neighbour
        // gets an accuracy dot instead. Dots are the speed dots, one for each charted day with
        // runs, and rings mark the days that hold nothing but timed tests.
        std::size_t speedRuns, accRuns, accDots, dots, rings, rows;
    };
    // Totals are rounded after summing. For "ug", 60 s and 90 s make 2.5 minutes, shown as 3, and
    // the best of 20.4 and 31.5 shows as 32. Its two days are not neighbours, hence no line and
    // two accuracy dots. In the ring case, days 2 and 1 ago join in one line; the older has only a
    // test and gets the ring, while the newer also has a free run and does not.
    const std::vector<Case> cases = {
        {"empty history", {}, "all", {"0", "0 min", "0", "0"}, true, 0, 0, 0, 0, 0, 0},
        {"a filter no run matches",
         {{0, "ug"}, {1, "en"}},
         "tr",
         {"0", "0 min", "0", "0"},
         true,
         0,
         0,
         0,
         0,
         0,
         0},
        {"the filter keeps its language only",
         {{0, "ug", "free", 20.4}, {1, "en", "free", 60}, {3, "ug", "lesson", 31.5, 90, 250, 90}},
         "ug",
         {"32", "3 min", "350", "2"},
         false,
         0,
         0,
         2,
         2,
         0,
         2},
        {"only runs older than the chart",
         {{30, "en", "free", 44.5, 90, 120, 30}, {45}},
         "all",
         {"45", "2 min", "220", "2"},
         true,
         0,
         0,
         0,
         0,
         0,
         2},
        {"the oldest day of the chart counts",
         {{29}},
         "all",
         {"30", "1 min", "100", "1"},
         false,
         0,
         0,
         1,
         1,
         0,
         1},
        {"one day", {{0}, {0}}, "all", {"30", "2 min", "200", "2"}, false, 0, 0, 1, 1, 0, 2},
        {"a day of timed tests only is a ring",
         {{2, "en", "test"}, {1, "en", "test"}, {1}},
         "all",
         {"30", "3 min", "300", "3"},
         false,
         1,
         1,
         0,
         1,
         1,
         3},
        {"days at positions 3, 4, 5 and 8",
         {{26}, {25}, {24}, {21}},
         "all",
         {"30", "4 min", "400", "4"},
         false,
         1,
         1,
         1,
         4,
         0,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatsRig rig(c.entries);
        // The filter is set while the progress screen is still closed, so the opening below draws
        // with it.
        rig.stats.setFilter(c.filter);
        const ProgressView& view = rig.open();
        EXPECT_EQ(totalsOf(view), c.totals);
        // The chart's emptiness concerns its thirty days alone: runs 30 and 45 days old leave it
        // empty, yet they still fill the totals and the history.
        EXPECT_EQ(view.chart.empty, c.chartEmpty);
        EXPECT_EQ(view.chart.speedRuns.size(), c.speedRuns);
        EXPECT_EQ(view.chart.accRuns.size(), c.accRuns);
        EXPECT_EQ(view.chart.accDots.size(), c.accDots);
        EXPECT_EQ(view.chart.speedDots.size(), c.dots);
        EXPECT_EQ(view.chart.rings.size(), c.rings);
        EXPECT_EQ(view.history.size(), c.rows);
        if (c.chartEmpty) {
            EXPECT_TRUE(view.chart.labels.empty() && view.chart.grid.empty());
        }
    }
}

TEST(Stats, RunsBreakAtEmptyDaysAndLoneDaysDrawNoSpeedLine) {
    // Positions 3, 4, 5 and 8 at 30 WPM and 95 %: the scale ends at 40.
    StatsRig rig({{26}, {25}, {24}, {21}});
    // Heights run from y = 230 at zero up to 18 at the top, 212 in all. 30 of 40 WPM gives 230 -
    // 212 * 0.75 = 71, and 95 % gives 230 - 212 * 0.95 = 28.6. The day at position 8 stands alone
    // at x = 46 + 628 * 8 / 29 = 219.2.
    const ChartDrawing& chart = rig.open().chart;
    const std::vector<ChartPoint> speed = {{111, 71}, {132.6, 71}, {154.3, 71}};
    const std::vector<ChartPoint> acc = {{111, 28.6}, {132.6, 28.6}, {154.3, 28.6}};
    ASSERT_EQ(chart.speedRuns.size(), 1u);
    EXPECT_EQ(chart.speedRuns[0], speed);
    EXPECT_EQ(chart.accRuns[0], acc);
    EXPECT_EQ(chart.accDots, (std::vector<ChartPoint>{{219.2, 28.6}}));
    // Speed has a dot on all four days, whether or not a line passes through; accuracy has one
    // only on the lone day.
    EXPECT_EQ(chart.speedDots.size(), 4u);
    EXPECT_EQ(chart.speedDots.back(), (ChartPoint{219.2, 71}));
}

TEST(Stats, ADayTakesItsFastestRunAndItsMeanAccuracy) {
    StatsRig rig({{3, "en", "free", 30, 90}, {3, "en", "test", 50, 100}});
    const ChartDrawing& chart = rig.open().chart;
    EXPECT_EQ(chart.wTop, 50);
    // The days are stored oldest first with today at index 29, so three days ago is 29 - 3 = 26.
    const ChartDay& day = chart.days[26];
    EXPECT_EQ(day.day, "2026-03-04");
    EXPECT_EQ(day.n, 2);
    EXPECT_TRUE(day.nonTest) << "a test beside another run leaves a filled dot";
    // 50 WPM is the top of this scale, so the dot sits at y = 18; the mean accuracy of 90 and 100
    // is 95.
    EXPECT_EQ(chart.speedDots, (std::vector<ChartPoint>{{xAt(3), 18}}));
    EXPECT_EQ(chart.accDots, (std::vector<ChartPoint>{{xAt(3), 28.6}}));  // 95 %
    EXPECT_TRUE(chart.rings.empty());
}

// What a screen reader hears for the chart: each day with runs, oldest first, in words.
TEST(Stats, TheChartInWordsNamesEachDayWithRuns) {
    // March 4 merges two runs into its fastest speed and mean accuracy, and the figures are
    // rounded: 41.6 reads as 42 and 97.2 as 97. The days between have no runs and are passed over.
    StatsRig rig(
        {{3, "en", "free", 30, 90}, {3, "en", "test", 50, 100}, {0, "en", "free", 41.6, 97.2}});
    EXPECT_EQ(rig.open().chartWords,
              "March 4, 2026: 50 WPM, accuracy 95%; March 7, 2026: 42 WPM, accuracy 97%");
    StatsRig empty;
    EXPECT_EQ(empty.open().chartWords, "") << "no runs, no words";
}

TEST(Stats, TheSpeedScaleEndsAtTheNextTenAboveTheBestDayAndNeverBelowForty) {
    struct Case {
        double best;
        double top;
        std::vector<std::string> labels;  // 0, ¼, ½, ¾, the top
    };
    // A best of exactly 40 keeps the top at 40, while 40.1 already moves it to 50. The quarter
    // labels are rounded with halves going up: 12.5 shows as 13, 37.5 as 38 and 82.5 as 83.
    for (const Case& c : std::vector<Case>{{12, 40, {"0", "10", "20", "30", "40"}},
                                           {40, 40, {"0", "10", "20", "30", "40"}},
                                           {40.1, 50, {"0", "13", "25", "38", "50"}},
                                           {43.2, 50, {"0", "13", "25", "38", "50"}},
                                           {101, 110, {"0", "28", "55", "83", "110"}}}) {
        SCOPED_TRACE(c.best);
        StatsRig rig({{0, "en", "free", c.best}});
        const ChartDrawing& chart = rig.open().chart;
        EXPECT_EQ(chart.wTop, c.top);
        std::vector<std::string> speed;
        // The labels of both scales and of the days share one list, and the ink tells them apart.
        for (const ChartLabel& label : chart.labels) {
            if (label.ink == ChartInk::speed) speed.push_back(label.text);
        }
        EXPECT_EQ(speed, c.labels);
    }
}

TEST(Stats, GridTicksAndLabelsStandWhereTheDrawingSpaceSays) {
    StatsRig rig(
        {{0, "en", "free", 120, 150}});  // beyond the scale and over 100 %: held at the top
    const ChartDrawing& chart = rig.open().chart;
    std::vector<double> gridY, tickX;
    for (const ChartSegment& s : chart.grid) {
        EXPECT_EQ(s.from.x, 46);
        EXPECT_EQ(s.to.x, 674);
        gridY.push_back(s.from.y);
    }
    for (const ChartSegment& s : chart.ticks) {
        EXPECT_EQ(s.from.y, 230);
        EXPECT_EQ(s.to.y, 234);
        tickX.push_back(s.from.x);
    }
    // Five lines at the quarters of the scale, 212 / 4 = 53 apart, from the bottom up.
    EXPECT_EQ(gridY, (std::vector<double>{230, 177, 124, 71, 18}));
    // A tick stands at every fifth day, positions 0 to 25, and one more at today's position 29, so
    // the last gap covers four days: 03-03 to 03-07 in the labels below.
    EXPECT_EQ(tickX, (std::vector<double>{46, 154.3, 262.6, 370.8, 479.1, 587.4, 674}));
    EXPECT_EQ(chart.speedDots, (std::vector<ChartPoint>{{674, 18}}));
    EXPECT_EQ(chart.accDots, (std::vector<ChartPoint>{{674, 18}}));

    std::vector<std::string> dayLabels;
    for (const ChartLabel& label : chart.labels) {
        switch (label.ink) {
            case ChartInk::speed:
                // Speed figures end 8 to the left of the plot's edge at 46, and accuracy figures
                // begin 8 to the right of its edge at 674.
                EXPECT_EQ(label.at.x, 38);
                EXPECT_EQ(label.align, ChartAlign::right);
                break;
            case ChartInk::accuracy:
                EXPECT_EQ(label.at.x, 682);
                EXPECT_EQ(label.align, ChartAlign::left);
                break;
            case ChartInk::faint:
                EXPECT_EQ(label.at.y, 248);
                EXPECT_EQ(label.align, ChartAlign::centre);
                dayLabels.push_back(label.text);
                break;
        }
    }
    EXPECT_EQ(chart.labels.front().at.y, 233.5) << "baseline 3.5 below its line";
    // The oldest day at the left, month and day only.
    EXPECT_EQ(dayLabels, (std::vector<std::string>{"02-06", "02-11", "02-16", "02-21", "02-26",
                                                   "03-03", "03-07"}));
}

TEST(Stats, TotalTimeRoundsFirstThenSplitsHours) {
    struct Case {
        double minutes;
        Lang lang;
        std::string text;
    };
    // 59.5 minutes become 60 before the hours are taken out, giving 1 hr 0 min; splitting first
    // could leave 60 in the minutes' place. The hours are left out when there are none, but zero
    // minutes are still written after an hour.
    for (const Case& c : std::vector<Case>{{0, Lang::en, "0 min"},
                                           {59.4, Lang::en, "59 min"},
                                           {59.5, Lang::en, "1 hr 0 min"},
                                           {60, Lang::en, "1 hr 0 min"},
                                           {125, Lang::en, "2 hr 5 min"},
                                           {125, Lang::tr, "2 sa 5 dk"},
                                           {67, Lang::ug, "1 سائەت 7 مىنۇت"},
                                           // Arabic: each unit in the number its count asks
                                           // for, the dual without its numeral, joined by و.
                                           {0, Lang::ar, "0 دقيقة"},
                                           {2, Lang::ar, "دقيقتان"},
                                           {185, Lang::ar, "3 ساعات و5 دقائق"},
                                           {122, Lang::ar, "ساعتان ودقيقتان"},
                                           {671, Lang::ar, "11 ساعة و11 دقيقة"}}) {
        EXPECT_EQ(formatTotalTime(c.minutes, c.lang), c.text) << c.minutes;
    }
    // From the stored seconds: 7500 s in three runs.
    StatsRig rig({{0, "en", "free", 30, 95, 10, 2500},
                  {40, "en", "free", 30, 95, 10, 2500},
                  {90, "en", "free", 30, 95, 10, 2500}});
    // 7500 s are 125 minutes. Two of the three runs are older than the chart's thirty days and
    // count all the same.
    EXPECT_EQ(rig.open().totals[1].value, "2 hr 5 min");
}

TEST(Stats, HistoryListsTheThirtyNewestFirstWhileTheTotalsCountAll) {
    StatsRig rig;
    // Run k is 44 - k days old at 10 + k WPM, so the last one added is today's, at 54. The thirty
    // listed are k = 15 to 44, which puts 10 + 15 = 25 in the bottom row.
    for (int k = 0; k < 45; ++k) rig.add({44 - k, k % 2 ? "ug" : "en", "lesson", 10.0 + k, 90.5});
    const ProgressView& view = rig.open();
    // Sessions and best speed are taken over the 45 runs, not over the thirty rows.
    EXPECT_EQ(view.totals[3].value, "45");
    EXPECT_EQ(view.totals[0].value, "54");
    ASSERT_EQ(view.history.size(), 30u);
    const HistoryRow& newest = view.history.front();
    EXPECT_EQ(newest.date, "2026-03-07");
    EXPECT_EQ(newest.lang, "en");
    EXPECT_EQ(newest.langText, "English");
    EXPECT_EQ(newest.modeText, "Lesson");
    EXPECT_EQ(newest.wpm, "54");
    EXPECT_EQ(newest.acc, "91%");
    EXPECT_EQ(newest.spoken, "Lesson, English, 54 WPM, accuracy 91%, March 7, 2026")
        << "a screen reader hears the row with the day written out";
    EXPECT_EQ(view.history.back().wpm, "25") << "the fifteenth run is the oldest listed";
}

// Figures as the interface language writes them: the percent sign's side, group separators.
TEST(Stats, FiguresFollowTheInterfaceLanguage) {
    struct Case {
        Lang lang;
        std::string chars, acc;
    };
    for (const Case& c : std::vector<Case>{{Lang::en, "12,345", "91%"},
                                           {Lang::tr, "12.345", "%91"},
                                           {Lang::ug, "12345", "91\u066A"},
                                           {Lang::ar, "12345", "91\u066A"}}) {
        SCOPED_TRACE(std::string(langCode(c.lang)));
        StatsRig rig({{0, "en", "free", 30, 90.6, 12345, 60}});
        // This has to follow the rig's constructor, which writes "en", and come before open, which
        // draws with the language it finds in the store.
        rig.store.data["settings"]["lang"] = std::string(langCode(c.lang));
        const ProgressView& view = rig.open();
        EXPECT_EQ(view.totals[2].value, c.chars);
        EXPECT_EQ(view.history.at(0).acc, c.acc);
    }
}

TEST(Stats, TextsFollowTheInterfaceLanguageOnItsChangeWhileShown) {
    StatsRig rig({{0, "tr", "weak", 30, 95, 100, 7500}});
    rig.open();
    EXPECT_EQ(rig.stats.view().history[0].modeText, "Weak Letters");
    // The store holds the new language from here on, yet the view keeps its English texts until a
    // redraw. Neither langChanged nor a change of another setting brings one; settingsChanged with
    // "lang" does.
    rig.store.data["settings"]["lang"] = "tr";
    rig.bus.langChanged.emit("tr");
    rig.bus.settingsChanged.emit("theme");
    EXPECT_EQ(rig.stats.view().history[0].modeText, "Weak Letters")
        << "only the lang setting redraws";
    rig.bus.settingsChanged.emit("lang");
    EXPECT_EQ(rig.stats.view().history[0].modeText, "Zayıf Harfler");
    EXPECT_EQ(rig.stats.view().history[0].langText, "Türkçe");
    EXPECT_EQ(rig.stats.view().history[0].spoken,
              "Zayıf Harfler, Türkçe, 30 WPM, doğruluk %95, 7 Mart 2026");
    EXPECT_EQ(rig.stats.view().totals[1].value, "2 sa 5 dk");
}

TEST(Stats, RedrawsOnExactlyItsEvents) {
    StatsRig rig;
    SessionResult run;
    // The emitted result is left at its defaults because the figures come from the store's
    // history, not from the event.
    rig.bus.sessionRecorded.emit(run);
    rig.bus.settingsChanged.emit("lang");
    rig.shell.showScreen(Screen::lessons);
    EXPECT_EQ(rig.renders, 0) << "nothing while another screen is shown";

    rig.shell.showScreen(Screen::progress);
    EXPECT_EQ(rig.renders, 1);
    rig.shell.showScreen(Screen::progress);
    EXPECT_EQ(rig.renders, 2) << "every opening redraws";
    // The entry has to be in the store before the event; the redraw that follows then counts one
    // session.
    rig.add({0});
    rig.bus.sessionRecorded.emit(run);
    EXPECT_EQ(rig.renders, 3);
    EXPECT_EQ(rig.stats.view().totals[3].value, "1");
    rig.bus.settingsChanged.emit("dailyGoalMin");
    rig.bus.langChanged.emit("en");
    EXPECT_EQ(rig.renders, 3);
    rig.bus.settingsChanged.emit("lang");
    EXPECT_EQ(rig.renders, 4);

    // Leaving the progress screen draws nothing, and a run recorded while another screen shows
    // waits for the next opening.
    rig.shell.showScreen(Screen::home);
    rig.bus.sessionRecorded.emit(run);
    EXPECT_EQ(rig.renders, 4);
}

TEST(Stats, AChipPressWhileAnotherTabShowsRedrawsAndKeepsTheTab) {
    StatsRig rig({{0, "ug"}, {1, "en"}});
    rig.open();
    std::vector<ProgressTab> tabs;
    rig.stats.tabChanged.add([&](ProgressTab t) { tabs.push_back(t); });
    rig.stats.setTab(ProgressTab::heatmap);
    EXPECT_EQ(rig.renders, 1) << "switching tabs draws nothing";

    // The progress screen is open, so the filter redraws the whole view at once, although the tab
    // on show is the heatmap.
    rig.stats.setFilter("ug");
    EXPECT_EQ(rig.renders, 2);
    EXPECT_EQ(rig.stats.tab(), ProgressTab::heatmap);
    EXPECT_EQ(rig.stats.view().totals[3].value, "1");
    EXPECT_EQ(rig.stats.view().history.size(), 1u);

    rig.stats.setFilter("xx");
    EXPECT_EQ(rig.stats.filter(), "ug") << "an unknown filter is ignored";
    EXPECT_EQ(rig.renders, 2);

    // Both survive leaving the screen and coming back.
    rig.shell.showScreen(Screen::home);
    // The reopening draws again but does not announce the tab a second time, so tabs still holds
    // the single change from setTab.
    rig.open();
    EXPECT_EQ(rig.stats.filter(), "ug");
    EXPECT_EQ(rig.stats.tab(), ProgressTab::heatmap);
    EXPECT_EQ(tabs, std::vector<ProgressTab>{ProgressTab::heatmap});
    // Each id must survive the way to a tab and back. An unknown id gives an empty optional, so
    // only known ones may be dereferenced like this.
    for (std::string_view id : {"chart", "heatmap", "history", "awards"})
        EXPECT_EQ(tabId(*parseTab(id)), id);
    EXPECT_FALSE(parseTab("table"));
}

TEST(Stats, ChartDaysAreCalendarDaysAcrossMonthsAndLeapYears) {
    // The count includes the end date, and the keys come oldest first. 2024 is a leap year, so
    // February 29 falls between the other two.
    EXPECT_EQ(dayKeysEnding("2024-03-01", 3),
              (std::vector<std::string>{"2024-02-28", "2024-02-29", "2024-03-01"}));
    EXPECT_EQ(dayKeysEnding("2026-01-02", 3),
              (std::vector<std::string>{"2025-12-31", "2026-01-01", "2026-01-02"}));
    const auto days = dayKeysEnding("2026-03-07", 30);
    ASSERT_EQ(days.size(), 30u);
    // 23 days of February, the 6th to the 28th, and 7 of March make thirty.
    EXPECT_EQ(days.front(), "2026-02-06");
    EXPECT_EQ(days.back(), "2026-03-07");
    // A date that cannot be parsed gives no keys at all, whatever count was asked for.
    EXPECT_TRUE(dayKeysEnding("garbage", 30).empty());
}

TEST(Stats, EntriesWithMissingOrOddMembersCountAsZero) {
    // What the document check lets through is still a record; be sure nothing here throws.
    Json history =
        Json::array({Json{{"date", "2026-03-07"}, {"lang", "en"}},
                     Json{{"date", "2026-03-07"}, {"lang", "en"}, {"wpm", "fast"}, {"chars", 12}}});
    // This document has no "progress" member, so the best speed rests on the history alone: a
    // missing wpm and the text "fast" both count as 0.
    const ProgressView view = buildProgressView(Json{{"history", history}}, "all",
                                                dayKeysEnding("2026-03-07", 30), Lang::en);
    EXPECT_EQ(totalsOf(view), (std::vector<std::string>{"0", "0 min", "12", "2"}));
    // Both entries fall on the window's last day, and a day with runs is charted even when its
    // figures are zero.
    EXPECT_FALSE(view.chart.empty);
    EXPECT_EQ(view.history[0].modeText, "modes.") << "an unknown mode shows its key, as t does";
}

// The stored best of a language counts every run it ever had; only the filtered languages'.
TEST(Stats, TheBestSpeedIsTheStoredBestOfTheFilteredLanguagesWhenHigher) {
    struct Case {
        const char* filter;
        const char* best;
    };
    // "en" takes its stored 88 over the run at 30, and "ug" its run at 41 over the stored 20. "tr"
    // has a stored best but no runs in the history, "ar" has neither, and "all" takes the highest
    // of them.
    for (const Case& c : {Case{"en", "88"}, Case{"tr", "99"}, Case{"ug", "41"}, Case{"ar", "0"},
                          Case{"all", "99"}}) {
        SCOPED_TRACE(c.filter);
        StatsRig rig({{0, "en", "free", 30}, {0, "ug", "free", 41}});
        // Indexing with [] creates the members on the way when they are absent, so the stored
        // bests need no setup.
        rig.store.data["progress"]["en"]["bestWpm"] = 88;
        rig.store.data["progress"]["tr"]["bestWpm"] = 99;
        rig.store.data["progress"]["ug"]["bestWpm"] = 20;
        rig.stats.setFilter(c.filter);
        EXPECT_EQ(rig.open().totals[0].value, c.best);
    }
}

}  // namespace
}  // namespace zv

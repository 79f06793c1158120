// Timed tests: the duration menu's states and the Escape chain, the start of a test, its
// endless text, its end at zero and its result.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "app/diagnostics.h"
#include "fakes.h"
#include "text/utf.h"

namespace zv {
namespace {

struct TestRig {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    // Declared last, so it is destroyed first, while the scheduler, clock, storage, log and opener
    // it was given still exist.
    std::unique_ptr<App> app;

    explicit TestRig(std::string lang = "en") {
        // The language has to be in storage before boot. With lang "tr" the stored text is
        // {"settings":{"lang":"tr"}}.
        storage.values["zv-data"] = R"({"settings":{"lang":")" + lang + R"("}})";
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener});
        app->boot();
    }
    TestMode& tests() { return app->testMode; }
    bool menu() { return app->testMode.menuShown(); }
    // Goes in as an ordinary key press, so the app itself decides what Escape closes.
    void escape() { app->handleKeyPress(KeyPress{"Escape", "\x1b"}); }

    // Types the next n characters of the run, `ms` apart.
    void type(std::size_t n, double ms = 200) {
        // Stops early if the run ends, so fewer than n characters may be typed.
        for (std::size_t k = 0; k < n && app->engine.getState()->running; ++k) {
            // Fetched anew each time round: run.i moves with each key, and a timed run can gain
            // characters while typing goes on.
            const zv::Run& run = *app->engine.run();
            const std::u32string ch = run.chars.substr(run.i, 1);
            // Time passes before the key, the first one included: type(5) at the default pace
            // takes one second.
            scheduler.advance(ms);
            if (ch == U" ") {
                app->handleKeyPress(KeyPress{"Space", " "});
                continue;
            }
            const KeyLookup* key = keyFor(run.lang, ch);
            // An ASSERT in a helper leaves the helper, not the calling test, which goes on with
            // fewer keys typed.
            ASSERT_NE(key, nullptr);
            app->handleKeyPress(KeyPress{key->code, text::toUtf8(ch), key->shift});
        }
    }
};

TEST(TestMenu, ToggleOutsidePressAndEveryRunStartHideIt) {
    TestRig rig;
    EXPECT_FALSE(rig.menu());
    rig.tests().toggleMenu();
    EXPECT_TRUE(rig.menu());
    rig.tests().toggleMenu();
    EXPECT_FALSE(rig.menu());

    rig.tests().pressOutside();
    EXPECT_FALSE(rig.menu()) << "a press outside never shows it";
    rig.tests().toggleMenu();
    rig.tests().pressOutside();
    EXPECT_FALSE(rig.menu());

    // Whatever kind of run starts.
    const std::vector<std::pair<const char*, std::function<void()>>> starts = {
        {"free", [&] { rig.app->startFreePractice(); }},
        {"restart", [&] { rig.app->engine.restart(); }},
        {"lesson", [&] { rig.app->lessons.startLesson(Lang::en, "1-1"); }},
        {"custom",
         [&] {
             rig.app->engine.startPractice(PracticeOptions{"abc", "custom", "en", {}, 0, {}});
         }},
        {"test", [&] { rig.tests().choose(3); }},
    };
    // The starts run one after another on one rig, each with the menu freshly opened, so each must
    // hide it by itself, even with an earlier run still going.
    for (const auto& [name, start] : starts) {
        rig.tests().toggleMenu();
        ASSERT_TRUE(rig.menu());
        start();
        EXPECT_FALSE(rig.menu()) << name;
    }
}

TEST(TestMenu, EscapeHidesOnlyTheMenu) {
    TestRig rig;
    // Gives the run some progress, so that a restart caused by Escape would show in the counters
    // compared below.
    rig.type(3);
    const auto before = *rig.app->engine.getState();
    rig.tests().toggleMenu();
    rig.escape();
    EXPECT_FALSE(rig.menu());
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
    EXPECT_FALSE(rig.app->shell.uiLocked());
    const auto after = *rig.app->engine.getState();
    EXPECT_EQ(std::tie(after.running, after.i, after.hits, after.misses),
              std::tie(before.running, before.i, before.hits, before.misses));

    // With the result dialog open, Escape closes the dialog and leaves the menu.
    rig.tests().toggleMenu();
    rig.app->shell.openModal();
    rig.escape();
    EXPECT_FALSE(rig.app->shell.resultOpen());
    EXPECT_TRUE(rig.menu());
    rig.escape();
    EXPECT_FALSE(rig.menu());

    // Hidden, Escape goes on down the chain: from another screen, home.
    rig.app->shell.showScreen("lessons");
    rig.escape();
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
}

TEST(TimedTest, StartsInTheInterfaceLanguageWithNinetyWordsAndAStream) {
    for (const char* lang : {"ug", "tr"}) {
        TestRig rig(lang);
        rig.app->shell.showScreen("home");
        rig.tests().toggleMenu();
        rig.tests().choose(5);
        EXPECT_FALSE(rig.menu());
        const zv::Run& run = *rig.app->engine.run();
        EXPECT_EQ(run.mode, "test");
        EXPECT_EQ(langCode(run.lang), lang);
        EXPECT_EQ(run.durationSec, 300);
        // 89 spaces separate 90 words. In the same way, the 23 spaces expected from stream(24)
        // below mean 24 words.
        EXPECT_EQ(std::count(run.opts.text.begin(), run.opts.text.end(), ' '), 89);
        // Has to hold before the stream is called two lines down.
        ASSERT_TRUE(static_cast<bool>(run.opts.stream));
        const std::string more = run.opts.stream(24);
        EXPECT_EQ(std::count(more.begin(), more.end(), ' '), 23);
        EXPECT_EQ(rig.app->engine.stats().time, "5:00");
        EXPECT_EQ(rig.app->shell.screen(), Screen::home);
    }
}

TEST(TimedTest, WaitsForTheFirstKeyNeverRunsOutAndEndsAtZero) {
    TestRig rig;
    rig.tests().startTest(1);
    // Ten minutes without a key, ten times the length of the test, and the display must still read
    // 1:00.
    rig.scheduler.advance(10 * 60'000);
    EXPECT_TRUE(rig.app->engine.getState()->running) << "the clock waits for the first key";
    EXPECT_EQ(rig.app->engine.stats().time, "1:00");

    const std::size_t firstLength = rig.app->engine.run()->chars.size();
    // At 20 ms a key, a minute has room for 3000 keys, so the run is still going as long as the
    // first text plus 100 stays below that.
    rig.type(firstLength + 100, 20);  // past the first 90 words, within the minute
    ASSERT_TRUE(rig.app->engine.getState()->running);
    EXPECT_GT(rig.app->engine.run()->chars.size(), firstLength + 100);

    // A whole minute more than covers what is left after the typing, so the countdown must reach
    // zero.
    rig.scheduler.advance(60'000);
    ASSERT_FALSE(rig.app->engine.getState()->running);
    EXPECT_TRUE(rig.app->shell.resultOpen());
    const auto& history = rig.app->store.data["history"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["mode"], "test");
    const Json state = Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"));
    EXPECT_EQ(state["dialog"], (Json{{"title", "result.testDone"}, {"stars", 0}, {"next", true}}));
    EXPECT_EQ(rig.app->resultDialog.starCount(), 0);
    EXPECT_EQ(rig.app->resultDialog.nextKey(), "result.newText");
}

TEST(TimedTest, TooFewCharactersStillEndButAreNotRecorded) {
    TestRig rig;
    rig.tests().startTest(1);
    // Five characters in one second start the clock but are too few for a history entry; the
    // result dialog opens all the same.
    rig.type(5);
    rig.scheduler.advance(60'000);
    EXPECT_TRUE(rig.app->engine.getState()->finished);
    EXPECT_TRUE(rig.app->shell.resultOpen());
    EXPECT_TRUE(rig.app->store.data["history"].empty());
}

TEST(TimedTest, DiagnosticStartTest) {
    TestRig rig;
    const auto ask = [&](std::string_view line) {
        return Json::parse(handleDiagRequest(*rig.app, line));
    };
    EXPECT_EQ(ask(R"({"cmd":"startTest","minutes":3})")["ok"], true);
    EXPECT_EQ(rig.app->engine.run()->durationSec, 180);
    // Three ways to be wrong: a zero, a number sent as text, and no minutes at all. The run from
    // the good request, 3 × 60 = 180 seconds, must survive them.
    for (const char* bad : {R"({"cmd":"startTest","minutes":0})",
                            R"({"cmd":"startTest","minutes":"1"})", R"({"cmd":"startTest"})"}) {
        EXPECT_EQ(ask(bad)["ok"], false) << bad;
    }
    EXPECT_EQ(rig.app->engine.run()->durationSec, 180) << "a bad request starts nothing";
    rig.tests().toggleMenu();
    EXPECT_EQ(ask(R"({"cmd":"state"})")["testMenu"], true);
}

}  // namespace
}  // namespace zv

/*
 * Drives a whole App over fake scheduler, clock, storage and keyboard, feeding it key presses and
 * then reading back the shell, engine and store. Each test builds its own rig, which boots the App
 * on a stored document, so settings such as the language reach the run the way they do at a real
 * start. Most tests then type or finish a run and check what the result dialog, Escape or a reset
 * does next. Time moves when a test advances the fake scheduler, so a timed run ends without
 * waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "content/generators.h"
#include "fakes.h"

namespace zv {
namespace {

// The App is declared last and so destroyed first, while the fakes it was built over still exist.
// Keep that order when adding members.
struct AppRig {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    testing::RecordingKeyboard keyboard;
    std::unique_ptr<App> app;

    explicit AppRig(std::string stored = "") {
        // With no document given the storage has no "zv-data" entry at all, which is the state of
        // a first start.
        if (!stored.empty()) storage.values["zv-data"] = std::move(stored);
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener},
                                    ViewPorts{&keyboard});
        app->boot();
    }

    // Sends a key without Shift and returns whether the App took it, which says nothing about the
    // key being the right one.
    bool key(std::string_view code, std::string_view text) {
        return app->handleKeyPress(KeyPress{code, text});
    }

    // Looks the run up again on each turn and types its expected character, so the run ends
    // without misses however long its text is. A failed ASSERT leaves this helper but not the test
    // that called it.
    void typeAll() {
        while (app->engine.getState()->running) {
            const zv::Run& run = *app->engine.run();
            const std::u32string ch = run.chars.substr(run.i, 1);
            const KeyLookup* k = keyFor(run.lang, ch);
            ASSERT_NE(k, nullptr);
            app->handleKeyPress(KeyPress{k->code, text::toUtf8(ch), k->shift});
        }
    }
};

TEST(App, BootShowsHomeAndStartsAFreeRunInTheInterfaceLanguage) {
    struct Case {
        std::string stored;
        Lang lang;
        bool rtl;
    };
    for (const Case& c :
         {Case{"", Lang::ug, true}, Case{R"({"settings":{"lang":"tr"}})", Lang::tr, false},
          Case{R"({"settings":{"lang":"en"}})", Lang::en, false}}) {
        SCOPED_TRACE(c.stored);
        AppRig rig(c.stored);
        EXPECT_EQ(rig.app->shell.screen(), Screen::home);
        EXPECT_EQ(rig.app->shell.appearance().rtl, c.rtl);
        EXPECT_EQ(rig.keyboard.lang, c.lang);
        EXPECT_EQ(rig.keyboard.renders, 1) << "drawn once at boot, not again by the free run";
        const auto state = rig.app->engine.getState();
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->mode, "free");
        EXPECT_EQ(state->lang, langCode(c.lang));
        EXPECT_GT(state->len, 0u);
        EXPECT_EQ(rig.storage.writes, 0) << "booting writes nothing";
    }
}

TEST(App, EscapeClosesTheResultDialogAndKeysWaitForANewRun) {
    AppRig rig(R"({"settings":{"lang":"en"}})");
    rig.typeAll();
    ASSERT_TRUE(rig.app->shell.resultOpen());
    ASSERT_TRUE(rig.app->resultDialog.nextShown());
    EXPECT_FALSE(rig.key("KeyA", "a")) << "the dialog locks typing";

    EXPECT_TRUE(rig.key("Escape", "\x1b"));
    EXPECT_FALSE(rig.app->shell.resultOpen());
    EXPECT_FALSE(rig.key("KeyA", "a")) << "the finished run takes no more keys";
    EXPECT_EQ(rig.app->engine.getState()->misses, 0);

    // The restarted run may expect another letter than q; the check is that the key is taken
    // again, hit or miss.
    rig.app->engine.restart();
    EXPECT_TRUE(rig.key("KeyQ", "q"));
}

// A drill of the learner's own letters or pairs, or an own text, is typed again as it was.
TEST(App, NextAfterADrillTypesTheSameTextAgain) {
    for (const char* mode : {"weak", "pairs", "custom"}) {
        SCOPED_TRACE(mode);
        AppRig rig(R"({"settings":{"lang":"en"}})");
        // The duration of 0 means no time limit, so typing the six characters out is what ends the
        // run.
        rig.app->engine.startPractice(PracticeOptions{"st ast", mode, "en", {}, 0, {}});
        rig.typeAll();
        ASSERT_TRUE(rig.app->resultDialog.nextShown());
        rig.app->engine.resultNext();
        const zv::Run& run = *rig.app->engine.run();
        EXPECT_EQ(text::toUtf8(run.chars), "st ast");
        EXPECT_EQ(run.mode, mode);
        EXPECT_EQ(run.i, 0u);
    }
}

TEST(App, NextAfterAFreeRunStartsANewRandomText) {
    AppRig rig(R"({"settings":{"lang":"en"}})");
    rig.typeAll();
    rig.app->engine.resultNext();
    EXPECT_FALSE(rig.app->shell.uiLocked());
    EXPECT_TRUE(rig.app->engine.getState()->running);
    EXPECT_EQ(rig.app->engine.getState()->i, 0u);
}

TEST(App, NextAfterATestKeepsItsLengthAndStreamOnAFreshText) {
    AppRig rig(R"({"settings":{"lang":"tr"}})");
    int streamed = 0;
    rig.app->engine.startPractice(PracticeOptions{"kısa", "test", "tr", {}, 60, [&](int n) {
                                                      ++streamed;
                                                      return wordStream("tr", n);
                                                  }});
    // Just the first letter of the text is typed; the result then opens because 60'000 ms pass,
    // the full 60 seconds.
    rig.key("KeyK", "k");
    rig.scheduler.advance(60'000);
    ASSERT_TRUE(rig.app->shell.resultOpen());
    rig.app->engine.resultNext();
    const zv::Run& run = *rig.app->engine.run();
    EXPECT_EQ(run.mode, "test");
    EXPECT_EQ(run.durationSec, 60);
    EXPECT_TRUE(static_cast<bool>(run.opts.stream));
    // Words are parted by single spaces, so 90 words give 90 - 1 = 89 of them.
    EXPECT_EQ(std::count(run.opts.text.begin(), run.opts.text.end(), ' '), 89) << "90 words";
}

TEST(App, EscapeOnAnotherScreenReturnsHome) {
    AppRig rig;
    rig.app->shell.showScreen("lessons");
    EXPECT_FALSE(rig.key("KeyA", "a"));
    rig.key("Escape", "");
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
}

// Reset during a run: the run leaves no result and no timer behind, and the next boot has the
// defaults.
TEST(App, ResetDuringARunLeavesNothingBehind) {
    AppRig rig(R"({"settings":{"lang":"en"},"goalToastDay":"2026-01-01"})");
    bool rebootAsked = false;
    // The callback just sets a flag. The App is destroyed further down, after reset() has
    // returned, and not from inside a call on its own store.
    rig.app->store.onReset = [&] { rebootAsked = true; };
    rig.key("KeyX", "x");
    rig.app->shell.toast("hello");
    rig.app->store.reset();
    ASSERT_TRUE(rebootAsked);
    rig.app.reset();
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);

    // The same storage is used again, so the "en" and the toast day stored at the start would show
    // up here if the reset had left them.
    rig.app =
        std::make_unique<App>(Platform{rig.scheduler, rig.clock, rig.storage, rig.log, rig.opener});
    rig.app->boot();
    EXPECT_EQ(rig.app->store.data, DEFAULTS());
    EXPECT_EQ(rig.app->engine.getState()->lang, "ug");
}

}  // namespace
}  // namespace zv

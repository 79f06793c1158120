/*
 * Drives the practice engine through a rig of fakes and checks what a run does to the display, the
 * keyboard and finger hints, the sounds, the result dialog and the recorded sessions. A test sets
 * the stored interface language first if it matters, starts a text, sends key presses and moves
 * time on with the fake scheduler. The first keystroke starts the clock, so time advanced before
 * it does not count. Finishing a run opens the result dialog, which locks typing, so tests that go
 * on afterwards close it first. The last two tests check the time and rounding helpers by
 * themselves.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace zv {
namespace {

using testing::EngineRig;

// Uyghur and Arabic letters used below.
constexpr std::string_view HAMZA_U8 = "\u0626";  // ئ
constexpr std::string_view U_U8 = "\u06C7";      // ۇ
constexpr std::string_view QAF_U8 = "\u0642";    // ق

TEST(Engine, StartLaysOutTheTextWithTheFirstCellCurrentAndEmitsTheOptions) {
    EngineRig rig;
    rig.store.data["settings"]["lang"] = "en";  // figures as English writes them
    std::vector<std::string> started;
    // Subscribed before the start, because the event is sent while the run is being set up.
    rig.bus.practiceStarted.on([&](const PracticeOptions& o) { started.push_back(o.text); });
    rig.start("ab", "en");
    EXPECT_EQ(rig.display.layouts, 1);
    EXPECT_EQ(rig.display.cells, (std::vector<std::uint8_t>{CELL_CURRENT, 0}));
    EXPECT_EQ(rig.keyboard.lang, Lang::en);
    EXPECT_EQ(rig.keyboard.next, "a");
    EXPECT_EQ(rig.fingers.finger, "l5");
    EXPECT_EQ(rig.display.stats.time, "0:00");
    EXPECT_EQ(rig.display.stats.acc, "100%");
    EXPECT_EQ(started, std::vector<std::string>{"ab"});

    // The keyboard is redrawn only when the practice language changes.
    rig.start("cd", "en");
    // Still one drawing after two English starts; the Arabic start below makes it two.
    EXPECT_EQ(rig.keyboard.renders, 1);
    rig.start("ب", "ar");
    EXPECT_EQ(rig.keyboard.renders, 2);
}

// The practice language is en in each case, so only the stored interface language can change the
// sign. Turkish puts it before the number, while Uyghur and Arabic use their own percent character
// after it.
TEST(Engine, AccuracyWithThePercentSignOfTheInterfaceLanguage) {
    struct Case {
        std::string ui, acc;
    };
    for (const Case& c :
         {Case{"ug", "100٪"}, Case{"ar", "100٪"}, Case{"tr", "%100"}, Case{"en", "100%"}}) {
        EngineRig rig;
        rig.store.data["settings"]["lang"] = c.ui;
        rig.start("abc", "en");
        EXPECT_EQ(rig.display.stats.acc, c.acc) << c.ui;
        // A wrong first key makes 0 hits out of 1 keystroke, which takes the accuracy straight
        // from 100 to 0.
        rig.press("KeyQ", "q");
        EXPECT_EQ(rig.display.stats.acc, c.ui == "tr" ? "%0" : c.ui == "en" ? "0%" : "0٪") << c.ui;
    }
}

TEST(Engine, AbsentLanguageMeansTheInterfaceLanguageAndAbsentModeMeansFree) {
    EngineRig rig;
    rig.store.data["settings"]["lang"] = "tr";
    // Goes to the engine directly instead of through rig.start, so the run has to take tr from the
    // stored settings and fall back to free by itself.
    rig.engine.startPractice(PracticeOptions{"abc", "", "", {}, 0, {}});
    EXPECT_EQ(rig.engine.getState()->lang, "tr");
    EXPECT_EQ(rig.engine.getState()->mode, "free");
}

TEST(Engine, FirstKeystrokeWrongStartsTheClockAndCountsOneMiss) {
    EngineRig rig;
    rig.store.data["settings"]["lang"] = "en";  // figures as English writes them
    rig.start("abc", "en");
    rig.scheduler.advance(5000);
    // A wrong key still returns true: the engine has used it. False is kept for keys it leaves to
    // others.
    EXPECT_TRUE(rig.press("KeyX", "x"));
    EXPECT_EQ(rig.engine.getState()->misses, 1);
    EXPECT_EQ(rig.pos(), 0u);
    EXPECT_EQ(rig.display.stats.acc, "0%");
    // The flags combine: the cell stays current, as a miss does not move the cursor, and carries
    // the error mark as well.
    EXPECT_EQ(rig.display.cells[0], CELL_CURRENT | CELL_ERR);
    EXPECT_EQ(rig.display.missedAt, std::vector<std::size_t>{0});
    EXPECT_EQ(rig.keyboard.flashed, std::vector<std::string>{"KeyX"});
    EXPECT_EQ(rig.sounds.wrongs, 1);
    rig.scheduler.advance(1000);
    EXPECT_DOUBLE_EQ(rig.engine.elapsedSeconds(), 1.0);  // counted from the first keystroke
}

TEST(Engine, ErrorMarkStaysAfterTheCharacterIsTyped) {
    EngineRig rig;
    rig.start("ab", "en");
    rig.press("KeyZ", "z");
    rig.press("KeyA", "a");
    EXPECT_EQ(rig.display.cells[0], CELL_DONE | CELL_ERR);
    EXPECT_EQ(rig.display.cells[1], CELL_CURRENT);
    // The character counts as a hit even though it was missed before, so accuracy here is 1 out of
    // 2 keystrokes.
    EXPECT_EQ(rig.engine.getState()->hits, 1);
}

// The hamza carrier before a vowel: the vowel brings the hamza with it.
TEST(Engine, HamzaRule) {
    const std::string text = std::string(HAMZA_U8) + std::string(U_U8) + std::string(QAF_U8);
    // The text is hamza, vowel, qaf with the cursor on the hamza. The vowel key covers two cells
    // at once, the hamza key covers one and leaves the vowel to be typed, and qaf covers none.
    struct Case {
        const char* name;
        std::string_view code, produced;
        std::size_t pos;
        std::int64_t misses;
    };
    for (const Case& c : {Case{"vowel accepts both", "KeyU", U_U8, 2, 0},
                          Case{"hamza accepts itself", "Slash", HAMZA_U8, 1, 0},
                          Case{"anything else misses on the hamza", "KeyJ", QAF_U8, 0, 1}}) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start(text, "ug");
        EXPECT_EQ(rig.keyboard.next, U_U8) << "the hint is the vowel's key";
        EXPECT_EQ(rig.fingers.finger, "r2");
        rig.press(c.code, c.produced);
        EXPECT_EQ(rig.pos(), c.pos);
        // Hits count characters and not keystrokes, so the single vowel key scores 2.
        EXPECT_EQ(rig.engine.getState()->hits, static_cast<std::int64_t>(c.pos));
        EXPECT_EQ(rig.engine.getState()->misses, c.misses);
        if (c.misses) {
            // The miss is booked on the hamza under the cursor, although the hint pointed to the
            // vowel's key.
            EXPECT_EQ(rig.engine.run()->errorMap.entries().front().first, U'\u0626');
        }
    }
}

// The next letter is no vowel, so nothing is skipped: the hint is the hamza's own key, and typing
// the qaf early is a miss.
TEST(Engine, HamzaBeforeAConsonantIsAnOrdinaryLetter) {
    EngineRig rig;
    rig.start(std::string(HAMZA_U8) + std::string(QAF_U8), "ug");
    EXPECT_EQ(rig.keyboard.next, HAMZA_U8);
    rig.press("KeyJ", QAF_U8);
    EXPECT_EQ(rig.engine.getState()->misses, 1);
    rig.press("Slash", HAMZA_U8);
    EXPECT_EQ(rig.pos(), 1u);
}

TEST(Engine, LamAlefKeys) {
    // A lam-alef key matches both letters or nothing. On lam then beh the lam alone would fit, yet
    // the cursor stays at 0 and the keystroke is one miss; the same holds when the text ends after
    // the lam.
    struct Case {
        const char* name;
        std::string text;
        std::string_view code;
        bool shift;
        std::size_t pos;
        std::int64_t misses;
    };
    for (const Case& c : {
             Case{"ar KeyB on lam alef", "\u0644\u0627\u0628", "KeyB", false, 2, 0},
             Case{"ar KeyB on lam then beh", "\u0644\u0628", "KeyB", false, 0, 1},
             Case{"ar shifted KeyB on lam alef madda", "\u0644\u0622", "KeyB", true, 2, 0},
             Case{"ar lam alef at the very end", "\u0644", "KeyB", false, 0, 1},
             Case{"ug shifted KeyL on lam alef", "\u0644\u0627", "KeyL", true, 2, 0},
         }) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        // The language is read from the first two letters of the case name, so each name has to
        // begin with its code.
        const std::string lang = std::string(c.name).substr(0, 2);
        rig.start(c.text, lang);
        // A system layout that produces nothing usable leaves only the practice layout's text.
        rig.press(c.code, "", c.shift);
        EXPECT_EQ(rig.pos(), c.pos);
        EXPECT_EQ(rig.engine.getState()->misses, c.misses);
    }
}

TEST(Engine, CandidatesFromTheProducedCharacterAndThePhysicalKey) {
    // Here code is the physical key and produced is what the system layout made of it. Either may
    // match the expected character, and a miss is counted only when neither does.
    struct Case {
        const char* name;
        std::string lang, text;
        std::string_view code, produced;
        bool shift;
        std::size_t pos;
        std::int64_t misses;
    };
    for (const Case& c : {
             // A US system layout typing Uyghur by position: KeyQ stands for چ.
             Case{"physical position", "ug", "\u0686", "KeyQ", "q", false, 1, 0},
             // The produced character wins when the system layout already is the right one.
             Case{"produced character", "ug", "\u0686", "KeyZ", "\u0686", false, 1, 0},
             // Both candidates wrong: one keystroke is one miss.
             Case{"both wrong", "en", "a", "KeyB", "x", false, 0, 1},
             // With Shift, a ug letter key without a shifted character stands for nothing.
             Case{"shift on a key without a shifted character", "ug", "\u0686", "KeyQ", "Q", true,
                  0, 1},
             Case{"shifted layout character", "tr", "\u0130", "Quote", "\"", true, 1, 0},
             // The space bar offers only the space, whatever it produced.
             Case{"space bar", "en", " ", "Space", "x", false, 1, 0},
             Case{"space bar never types a letter", "en", "x", "Space", "x", false, 0, 1},
         }) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        // The extra z keeps the run going after the tested character; without it a correct key
        // would finish the run and bring up the result.
        rig.start(c.text + "z", c.lang);
        EXPECT_TRUE(rig.press(c.code, c.produced, c.shift));
        EXPECT_EQ(rig.pos(), c.pos);
        EXPECT_EQ(rig.engine.getState()->misses, c.misses);
        EXPECT_EQ(rig.display.missedAt.size(), static_cast<std::size_t>(c.misses));
        // The physical key is shown as pressed once, however many candidates were tried and
        // whether or not one matched.
        EXPECT_EQ(rig.keyboard.pressed, std::vector<std::string>{std::string(c.code)});
    }
}

TEST(Engine, KeysWithoutCandidatesOrWithModifiersAreLeftAlone) {
    EngineRig rig;
    rig.start("abc", "en");
    const KeyPress ignored[] = {
        {"KeyA", "a", false, true, false, false},  // Control: copy, select all …
        {"KeyA", "a", false, false, true, false},  // Alt
        {"KeyA", "a", false, false, false, true},  // the system key
        {"Escape", "\x1b", false, false, false, false}, {"Enter", "\r", false, false, false, false},
        {"ShiftLeft", "", true, false, false, false},   {"F5", "", false, false, false, false},
    };
    for (const KeyPress& key : ignored) {
        SCOPED_TRACE(std::string(key.code));
        // Returning false leaves the key to whoever else wants it. The checks after the loop make
        // sure that it also cost no miss and did not start the clock.
        EXPECT_FALSE(rig.engine.onKeyPress(key));
    }
    EXPECT_EQ(rig.engine.getState()->misses, 0);
    EXPECT_FALSE(rig.engine.run()->started.has_value());
    EXPECT_TRUE(rig.keyboard.pressed.empty());
}

TEST(Engine, TypingIsAllowedOnlyOnTheHomeScreenWithNothingOpen) {
    EngineRig rig;
    rig.start("abc", "en");
    struct Case {
        const char* name;
        // A state is entered and left again by each case, so that the next one is blocked by its
        // own state and not by a leftover.
        std::function<void(Shell&)> set, unset;
    };
    for (const Case& c : {
             Case{"dialog open", [](Shell& s) { s.openModal(); }, [](Shell& s) { s.closeModal(); }},
             Case{"panel open", [](Shell& s) { s.setPanelOpen(true); },
                  [](Shell& s) { s.setPanelOpen(false); }},
             Case{"another screen", [](Shell& s) { s.showScreen("lessons"); },
                  [](Shell& s) { s.showScreen("home"); }},
         }) {
        SCOPED_TRACE(c.name);
        c.set(rig.shell);
        EXPECT_FALSE(rig.press("KeyA", "a"));
        // The on-screen keyboard comes in through the bus and has to obey the same gate. There is
        // no return value to look at, so the unmoved cursor is the proof.
        rig.bus.virtualKey.emit(VirtualKey{U"a", "KeyA"});
        EXPECT_EQ(rig.pos(), 0u);
        c.unset(rig.shell);
    }
    rig.bus.virtualKey.emit(VirtualKey{U"a", "KeyA"});
    EXPECT_EQ(rig.pos(), 1u);
    EXPECT_TRUE(rig.keyboard.pressed.empty()) << "the on-screen keyboard showed its own press";
}

TEST(Engine, UntimedRunFinishesOnceAtItsLastCharacter) {
    EngineRig rig;
    rig.start("abcdefghij", "en");
    // This miss starts the clock, so the 6 seconds that follow belong to the run and the session
    // lasts exactly 6.0 seconds.
    rig.press("KeyX", "x");
    rig.scheduler.advance(6000);
    rig.typeRest();
    ASSERT_EQ(rig.recorded.size(), 1u);
    ASSERT_EQ(rig.dialog.shown.size(), 1u);
    const SessionResult& r = rig.recorded[0];
    EXPECT_EQ(r.lang, "en");
    EXPECT_EQ(r.mode, "free");
    // Counts correct characters only: 10, although 11 keys were pressed. The speed follows from
    // it, 10 / 5 = 2 words.
    EXPECT_EQ(r.chars, 10);
    EXPECT_EQ(r.errors, 1);
    EXPECT_DOUBLE_EQ(r.acc, 90.9);  // 10 / 11
    EXPECT_DOUBLE_EQ(r.seconds, 6.0);
    EXPECT_DOUBLE_EQ(r.wpm, 20.0);  // 2 words in 0.1 minutes
    EXPECT_EQ(r.errorMap.entries().front().first, U'a');
    EXPECT_EQ(r.errorMap.entries().front().second.miss, 1);
    EXPECT_EQ(r.errorMap.entries().front().second.hit, 1);
    EXPECT_EQ(rig.sounds.finishes, std::vector<bool>{true});
    EXPECT_EQ(rig.keyboard.next, "");
    EXPECT_EQ(rig.fingers.finger, "");
    EXPECT_TRUE(rig.shell.uiLocked());
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u) << "the tick stops with the run";

    // Nothing finishes it again: keys are ignored, ticks do nothing.
    rig.shell.closeModal();
    EXPECT_FALSE(rig.press("KeyA", "a"));
    rig.scheduler.advance(10000);
    EXPECT_EQ(rig.recorded.size(), 1u);
    EXPECT_FALSE(rig.engine.getState()->running);
    EXPECT_TRUE(rig.engine.getState()->finished);
}

TEST(Engine, FinishSoundFollowsAccuracyNinety) {
    struct Case {
        int misses;
        bool success;
    };
    // 9 hits: 1 miss gives 90.0 %, 2 misses give 81.8 %.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        EngineRig rig;
        rig.start("abcdefghi", "en");
        for (int k = 0; k < c.misses; ++k) rig.press("KeyZ", "z");
        rig.typeRest();
        // The limit is inclusive: 9 out of 10 is exactly 90 and still gets the success sound.
        EXPECT_EQ(rig.sounds.finishes, std::vector<bool>{c.success}) << c.misses;
    }
}

TEST(Engine, LiveStatistics) {
    EngineRig rig;
    rig.store.data["settings"]["lang"] = "en";  // figures as English writes them
    rig.start("abcdefghijklmnop", "en");
    rig.press("KeyA", "a");
    rig.scheduler.advance(900);
    rig.press("KeyB", "b");
    EXPECT_EQ(rig.engine.liveWpm(), 0) << "under one second the speed is 0";
    EXPECT_EQ(rig.display.stats.wpm, "0");
    rig.scheduler.advance(100);  // one tick lands at 1000 ms
    EXPECT_EQ(rig.display.stats.time, "0:01");
    rig.press("KeyZ", "z");
    // Two hits out of three keystrokes are 66.7, shown without decimals. The miss lowers the
    // accuracy but not the speed, which uses the two correct characters.
    EXPECT_EQ(rig.display.stats.acc, "67%");
    EXPECT_EQ(rig.display.stats.err, "1");
    EXPECT_EQ(rig.display.stats.wpm, "24");  // 2 chars / 5 in 1/60 min
    EXPECT_EQ(rig.display.stats.time, "0:01") << "time changes only on ticks";
}

TEST(Engine, TimedRunEndsAtTheFirstTickWithNoTimeLeft) {
    EngineRig rig;
    rig.start("a b c d e f g h i j k l m", "en", "test", 60);
    EXPECT_EQ(rig.display.stats.time, "1:00");
    rig.scheduler.advance(30'000);
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u) << "no ticks before the first keystroke";
    rig.typeRest();  // the text runs out, the run keeps timing
    // Reaching the end of the text finishes only an untimed run; a timed one waits for its limit.
    EXPECT_TRUE(rig.engine.getState()->running);
    rig.press("KeyA", "a");
    EXPECT_EQ(rig.engine.getState()->misses, 0) << "keys past the end do nothing";
    rig.scheduler.advance(59'750);
    EXPECT_EQ(rig.display.labelTime, "0:00");  // 0.25 s left rounds to 0:00
    EXPECT_TRUE(rig.recorded.empty());
    // The last quarter second brings the tick at exactly 60 s. The display showed 0:00 before
    // that, so the end depends on the real time left and not on the rounded label.
    rig.scheduler.advance(250);
    ASSERT_EQ(rig.recorded.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.recorded[0].seconds, 60.0);
    EXPECT_EQ(rig.recorded[0].mode, "test");
    rig.scheduler.advance(60'000);
    EXPECT_EQ(rig.recorded.size(), 1u);
}

TEST(Engine, TimedRunWithoutAKeystrokeNeverStartsItsClock) {
    EngineRig rig;
    rig.start("abc", "en", "test", 60);
    // Twice the limit passes, but with no keystroke there is no start to measure from, so no
    // result appears and the full minute stays on the display.
    rig.scheduler.advance(120'000);
    EXPECT_TRUE(rig.recorded.empty());
    EXPECT_EQ(rig.display.stats.time, "1:00");
    EXPECT_TRUE(rig.engine.getState()->running);
}

// Five minutes of steady typing against a word stream, in microseconds of fake time.
TEST(Engine, StreamTopsUpSoTheTextNeverRunsOut) {
    EngineRig rig;
    int calls = 0;
    // Returns words with single spaces between them and none at either end, so the engine has to
    // add the space that joins a batch to the text.
    auto stream = [&calls](int words) {
        ++calls;
        EXPECT_EQ(words, 24);
        std::string out;
        for (int k = 0; k < words; ++k) out += k ? " word" : "word";
        return out;
    };
    rig.start("tiny start", "en", "test", 300, stream);
    std::size_t typed = 0;
    while (rig.engine.getState()->running) {
        const zv::Run& run = *rig.engine.run();
        // Stops the test before an empty string would be looked up and its key dereferenced below.
        ASSERT_LT(run.i, run.chars.size()) << "ran out after " << typed;
        EXPECT_EQ(run.chars.size(), run.cells.size());
        // A copy, because the press below may append to the text that run refers to.
        const std::u32string ch = run.chars.substr(run.i, 1);
        const KeyLookup* key = keyFor(Lang::en, ch);
        rig.press(key->code, text::toUtf8(ch), key->shift);
        ++typed;
        rig.scheduler.advance(20);
    }
    ASSERT_EQ(rig.recorded.size(), 1u);
    EXPECT_GE(rig.recorded[0].seconds, 300.0);
    // A run ends on a tick, so it may go up to a quarter of a second past its limit.
    EXPECT_LE(rig.recorded[0].seconds, 300.25);
    // One key each 20 ms makes about 15,000 keys in 300 s. A batch is 24 × 4 letters, 23 inner
    // spaces and one joining space, 120 characters, so about 125 batches are needed.
    EXPECT_GT(calls, 100);
    EXPECT_EQ(rig.display.appendedFrom.size(), static_cast<std::size_t>(calls));
    // The first text has 10 characters, so index 10 is the seam: one joining space, then the first
    // streamed word.
    EXPECT_EQ(std::u32string_view(rig.engine.run()->chars).substr(10, 6), U" word ");
}

TEST(Engine, RestartAndStop) {
    EngineRig rig;
    rig.start("abcdefghijkl", "en", "lesson");
    rig.typeRest();
    ASSERT_EQ(rig.recorded.size(), 1u);
    rig.shell.closeModal();
    // Starts again with the same text and mode, taken from the run that has just finished.
    rig.engine.restart();
    EXPECT_EQ(rig.engine.run()->chars, U"abcdefghijkl");
    EXPECT_EQ(rig.engine.getState()->mode, "lesson");
    EXPECT_EQ(rig.pos(), 0u);
    EXPECT_TRUE(rig.engine.getState()->running);

    // The key sets the clock and its tick going, so that stopPractice has a timer to cancel.
    rig.press("KeyA", "a");
    rig.engine.stopPractice();
    EXPECT_FALSE(rig.press("KeyB", "b"));
    rig.scheduler.advance(10'000);
    EXPECT_EQ(rig.recorded.size(), 1u) << "a stopped run builds no result";
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
}

TEST(Engine, ANewRunDropsTheOldOneWithoutATrace) {
    EngineRig rig;
    rig.start("abcdefghijkl", "en");
    rig.press("KeyA", "a");
    rig.start("xyz", "en");
    // The first run was already ticking. Its timer must go with it, or it would tick into the new
    // run, which has no keystroke yet.
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
    EXPECT_EQ(rig.engine.getState()->hits, 0);
    EXPECT_FALSE(rig.engine.run()->started.has_value());
    EXPECT_TRUE(rig.recorded.empty());
}

TEST(Engine, NextButtonClosesTheDialogThenRunsItsAction) {
    EngineRig rig;
    int actions = 0;
    rig.dialog.next = [&] {
        // Checked inside the action, as only there the order shows: an action may start a new run,
        // and typing is refused while the dialog is open.
        EXPECT_FALSE(rig.shell.resultOpen()) << "closed before the action runs";
        ++actions;
    };
    rig.start("ab", "en");
    rig.typeRest();
    ASSERT_TRUE(rig.shell.resultOpen());
    rig.engine.resultNext();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(rig.shell.uiLocked());
}

TEST(FmtTime, Table) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are rounded before they are split into minutes, so 59.5 gives 1:00 and never 0:60.
    // Minutes do not turn into hours, and time below zero shows as 0:00.
    for (const Case& c :
         {Case{0, "0:00"}, Case{59.4, "0:59"}, Case{59.5, "1:00"}, Case{61, "1:01"},
          Case{60.1, "1:00"}, Case{3600, "60:00"}, Case{-5, "0:00"}, Case{-0.4, "0:00"}}) {
        EXPECT_EQ(fmtTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(Round1, HalvesGoUp) {
    // Neither 90.95 nor 0.05 has an exact binary form, so these lines check that a half as written
    // in decimal still goes up.
    EXPECT_DOUBLE_EQ(round1(90.95), 91.0);
    EXPECT_DOUBLE_EQ(round1(90.94), 90.9);
    EXPECT_DOUBLE_EQ(round1(0.05), 0.1);
}

}  // namespace
}  // namespace zv

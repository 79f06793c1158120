// The settings panel's controls: what each writes, that it saves, and the refreshes, events and
// sounds that follow, in order; the debounced volume preview and the two-step erase button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/interface_scale.h"
#include "fakes.h"
#include "i18n/strings.h"
#include "look/themes.h"
#include "sound/sound.h"

namespace zv {
namespace {

using Trail = std::vector<std::string>;

// Storage that writes each save into the shared trail.
class TrailStorage final : public Storage {
public:
    // Keeps a reference, so the trail must outlive this storage; SettingsRig declares its trail
    // first for that reason.
    explicit TrailStorage(Trail& trail) : trail_(trail) {}
    // Reads change nothing and leave no entry, which keeps the expected trails down to effects.
    StoredText read(std::string_view key) override { return memory.read(key); }
    // The entry goes in before the memory storage answers, so "save" records the attempt, not its
    // success.
    bool write(std::string_view key, std::string_view text) override {
        trail_.push_back("save");
        return memory.write(key, text);
    }
    // As with writes, the attempt is recorded first: a removal refused through failRemoves still
    // leaves "remove" in the trail.
    bool remove(std::string_view key) override {
        trail_.push_back("remove");
        return memory.remove(key);
    }
    std::optional<std::string> preserve(std::string_view key) override {
        trail_.push_back("preserve");
        return memory.preserve(key);
    }
    std::string locationOf(std::string_view key) const override { return memory.locationOf(key); }
    std::vector<std::string> keptAside(std::string_view key) const override {
        return memory.keptAside(key);
    }
    // Public so that tests can plant a document before boot, make removals fail and read the raw
    // text that was saved.
    MemoryStorage memory;

private:
    Trail& trail_;
};

// Passes each call on to a recording keyboard, but enters just the redraws in the trail. Key marks
// and flashes belong to typing and would clutter the order that the settings tests compare.
class TrailKeyboard final : public KeyboardMarks {
public:
    explicit TrailKeyboard(Trail& trail) : trail_(trail) {}
    std::optional<Lang> currentLang() const override { return inner.currentLang(); }
    void renderKeyboard(Lang lang) override {
        trail_.push_back("keyboard:" + std::string(langCode(lang)));
        inner.renderKeyboard(lang);
    }
    void pressVisual(std::string_view code) override { inner.pressVisual(code); }
    void flashWrong(std::string_view code) override { inner.flashWrong(code); }
    const KeyLookup* setNextKey(std::u32string_view ch) override { return inner.setNextKey(ch); }
    // Public because a test also checks which language the keyboard was last drawn in.
    testing::RecordingKeyboard inner;

private:
    Trail& trail_;
};

// Enters previews in the trail and ignores the sounds of typing and finishing, so keys pressed
// during a test add nothing.
class TrailSounds final : public KeySounds {
public:
    explicit TrailSounds(Trail& trail) : trail_(trail) {}
    void key(bool) override {}
    void finish(bool) override {}
    void preview() override { trail_.push_back("preview"); }

private:
    Trail& trail_;
};

// A booted App whose saves, keyboard redraws, previews, appearance changes, control refreshes
// and bus events all land in one trail, in the order they happen.
struct SettingsRig {
    // Declared before the storage, keyboard and sounds, which hold references to it: members are
    // built in this order and destroyed in reverse.
    Trail trail;
    ManualScheduler scheduler;
    ManualClock clock;
    TrailStorage storage{trail};
    MemoryLog log;
    testing::NoOpener opener;
    TrailKeyboard keyboard{trail};
    TrailSounds sounds{trail};
    // Declared after the ports it is given, so it is destroyed before them. A test may also drop
    // it early and go on using the scheduler and the trail.
    std::unique_ptr<App> app;
    int resets = 0;

    // An empty string means no stored document, as at a first start. Other text is planted
    // unparsed before the App exists, so a test can also boot from broken JSON.
    explicit SettingsRig(std::string stored = "") {
        if (!stored.empty()) storage.memory.values["zv-data"] = std::move(stored);
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener},
                                    ViewPorts{&keyboard, nullptr, &sounds});
        // An erase is counted here and no new App is booted, so the storage and trail stay as the
        // erase left them.
        app->store.onReset = [this] { ++resets; };
        app->boot();
        // The listeners are added after boot, so events that boot sends are not heard. What the
        // ports entered during boot is dropped by the clear at the end of the constructor.
        Bus& bus = app->bus;
        bus.langChanged.on(
            [this](const std::string& code) { trail.push_back("lang-changed:" + code); });
        bus.settingsChanged.on(
            [this](const std::string& name) { trail.push_back("settings-changed:" + name); });
        bus.practiceStarted.on(
            [this](const PracticeOptions& o) { trail.push_back("practice:" + o.lang); });
        // Other kinds of shell change are left out, so the trail shows when the look was refreshed
        // and nothing else about the shell.
        app->shell.changed.add([this](Shell::Change c) {
            if (c == Shell::Change::appearance) trail.push_back("appearance");
        });
        // "sync" marks the moment when the panel's controls are told to read their values again.
        app->settings.changed.add([this](Settings::Change c) {
            if (c == Settings::Change::values) trail.push_back("sync");
        });
        trail.clear();
    }

    Settings& settings() { return app->settings; }
    // The live document in memory, by reference: a later setter call shows through it.
    const Json& stored() { return app->store.data["settings"]; }
    // Parses the saved text anew on each call. Comparing it with stored() tells a value that was
    // merely changed from one that was also saved. The lookup throws if there is no document under
    // the key.
    Json onDisk() { return Json::parse(storage.memory.values.at("zv-data"))["settings"]; }
};

// Each row performs one action and lists the complete trail it must leave. A missing, extra or
// swapped entry therefore fails, as does a wrong value in memory or in the saved text.
TEST(Settings, EachControlWritesSavesAndAnnouncesInOrder) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> act;
        const char* path;  // JSON pointer into the settings
        Json value;
        Trail trail;
    };
    // Saving comes first and the event comes after the refreshes, so a listener finds the new
    // value stored and the controls up to date. "appearance" appears just for settings that the
    // look uses. Volume has no event, and its preview waits for a timer that these cases do not
    // run. Two values show the steps: a target speed of 62 is stored as 60, and one step up from
    // 100 gives 110.
    const std::vector<Case> cases = {
        {"lang",
         [](Settings& s) { s.chooseLang("ar"); },
         "/lang",
         "ar",
         {"save", "appearance", "keyboard:ar", "sync", "lang-changed:ar", "settings-changed:lang",
          "practice:ar"}},
        {"theme",
         [](Settings& s) { s.chooseTheme("anar"); },
         "/theme",
         "anar",
         {"save", "appearance", "sync", "settings-changed:theme"}},
        {"mode",
         [](Settings& s) { s.chooseMode("light"); },
         "/mode",
         "light",
         {"save", "appearance", "sync", "settings-changed:mode"}},
        {"sound off",
         [](Settings& s) { s.setSoundOn(false); },
         "/sound/on",
         false,
         {"save", "sync", "settings-changed:sound"}},
        {"sound type",
         [](Settings& s) { s.chooseSoundType("thock"); },
         "/sound/type",
         "thock",
         {"save", "sync", "preview", "settings-changed:sound"}},
        {"font size",
         [](Settings& s) { s.chooseFontSize("large"); },
         "/fontSize",
         "large",
         {"save", "appearance", "sync", "settings-changed:fontSize"}},
        {"interface larger",
         [](Settings& s) { s.stepInterfaceScale(1); },
         "/interfaceScale",
         110,
         {"save", "appearance", "sync", "settings-changed:interfaceScale"}},
        {"keyboard",
         [](Settings& s) { s.setShowKeyboard(false); },
         "/showKeyboard",
         false,
         {"save", "appearance", "sync", "settings-changed:showKeyboard"}},
        {"latin",
         [](Settings& s) { s.setShowLatinHints(false); },
         "/showLatinHints",
         false,
         {"save", "appearance", "sync", "settings-changed:showLatinHints"}},
        {"fingers",
         [](Settings& s) { s.setShowFingers(false); },
         "/showFingers",
         false,
         {"save", "appearance", "sync", "settings-changed:showFingers"}},
        {"daily goal",
         [](Settings& s) { s.setDailyGoal(25); },
         "/dailyGoalMin",
         25,
         {"save", "sync", "settings-changed:dailyGoalMin"}},
        {"volume", [](Settings& s) { s.setVolume(40); }, "/sound/volume", 40, {"save", "sync"}},
        {"target speed",
         [](Settings& s) { s.setTargetWpm(62); },
         "/targetWpm",
         60,
         {"save", "sync", "settings-changed:targetWpm"}},
        {"voice",
         [](Settings& s) { s.setVoice(true); },
         "/voice",
         true,
         {"save", "sync", "settings-changed:voice"}},
        {"voice rate",
         [](Settings& s) { s.setVoiceRate(200); },
         "/voiceRate",
         200,
         {"save", "sync", "settings-changed:voiceRate"}},
        {"next word",
         [](Settings& s) { s.setVoiceWords(true); },
         "/voiceWords",
         true,
         {"save", "sync", "settings-changed:voiceWords"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so every action starts from the defaults and not from what the
        // row before it stored.
        SettingsRig rig;
        c.act(rig.settings());
        EXPECT_EQ(rig.trail, c.trail);
        // A JSON pointer reaches nested values such as "/sound/volume" in the same way as flat
        // ones.
        const Json::json_pointer at(c.path);
        EXPECT_EQ(rig.stored()[at], c.value);
        // The scheduler has not been advanced since the action, so a save put off to a timer would
        // fail here.
        EXPECT_EQ(rig.onDisk()[at], c.value) << "saved at once";
    }
}

TEST(Settings, TheCurrentLanguageDoesNothingButOtherChoicesRepeat) {
    SettingsRig rig;  // Uyghur by default
    // Held by value, so it still has the old text to compare with if the run were replaced.
    const auto runBefore = rig.app->engine.run()->chars;
    rig.settings().chooseLang("ug");
    EXPECT_TRUE(rig.trail.empty()) << "no save, no refresh, no event";
    EXPECT_EQ(rig.app->engine.run()->chars, runBefore) << "the run goes on";

    // A hand-edited code that names no language is in effect as Uyghur: Uyghur is the current one.
    SettingsRig handEdited(R"({"settings":{"lang":"xx"}})");
    // Choosing "ug" must be compared with the language in effect, not with the stored "xx";
    // otherwise this would count as a change and restart the run.
    handEdited.settings().chooseLang("ug");
    EXPECT_TRUE(handEdited.trail.empty());
    handEdited.settings().chooseLang("ar");
    EXPECT_FALSE(handEdited.trail.empty()) << "another language still changes";

    // The theme already chosen saves and announces again.
    rig.settings().chooseTheme("atlas");
    // The trail was still empty after the language choice above, so these four entries come from
    // the theme alone. Unlike the language, a repeated theme is not skipped.
    EXPECT_EQ(rig.trail, (Trail{"save", "appearance", "sync", "settings-changed:theme"}));
}

// Each setter gets a value that its own list does not offer. It must be turned away before the
// save, since even a save of unchanged data would show in the trail.
TEST(Settings, UnknownChoicesChangeNothing) {
    SettingsRig rig;
    Settings& s = rig.settings();
    s.chooseLang("fr");
    s.chooseTheme("neon");
    s.chooseMode("sepia");
    s.chooseSoundType("bell");
    s.chooseFontSize("huge");
    EXPECT_TRUE(rig.trail.empty());
    // Compares the whole settings object, so a stray key or a changed neighbour would be noticed
    // too.
    EXPECT_EQ(rig.stored(), DEFAULTS()["settings"]);
}

TEST(Settings, ALanguageChangeDropsTheRunUnrecordedAndStartsAFreeRunInTheNewLanguage) {
    SettingsRig rig;
    // Sixteen characters, so the three keys typed below leave the run unfinished.
    rig.app->engine.startPractice(PracticeOptions{"abcdefghijklmnop", "free", "en", {}, 0, {}});
    rig.app->handleKeyPress(KeyPress{"KeyA", "a"});
    rig.app->handleKeyPress(KeyPress{"KeyB", "b"});
    rig.app->handleKeyPress(KeyPress{"KeyC", "c"});
    // Makes sure there is progress to lose; with no key taken, an empty history and a position of
    // 0 would prove nothing.
    ASSERT_EQ(rig.app->engine.run()->i, 3u);
    rig.trail.clear();

    rig.settings().chooseLang("ar");
    // Fetched after the change, because the language change puts a new run in place of the old
    // one.
    const zv::Run* run = rig.app->engine.run();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->lang, Lang::ar);
    EXPECT_EQ(run->mode, "free");
    EXPECT_EQ(run->i, 0u);
    EXPECT_TRUE(rig.app->store.data["history"].empty()) << "the unfinished run is not recorded";
    EXPECT_EQ(rig.keyboard.inner.lang, Lang::ar);
    EXPECT_TRUE(rig.app->shell.appearance().rtl);
    EXPECT_EQ(rig.app->shell.appearance().lang, "ar");

    // Arabic set the direction to right-to-left, and a left-to-right language has to clear it
    // again.
    rig.settings().chooseLang("tr");
    EXPECT_FALSE(rig.app->shell.appearance().rtl);
}

TEST(Settings, SlidersHoldTheirRangeAndStoreWholeNumbersAsIntegers) {
    SettingsRig rig;
    // Values past either end are held to the nearest bound and not refused: 135 becomes 100 and -5
    // becomes 0.
    rig.settings().setVolume(135);
    EXPECT_EQ(rig.stored()["sound"]["volume"], 100);
    rig.settings().setVolume(-5);
    EXPECT_EQ(rig.stored()["sound"]["volume"], 0);
    rig.settings().setDailyGoal(2);
    EXPECT_EQ(rig.stored()["dailyGoalMin"], 5);
    rig.settings().setDailyGoal(45);
    // The number must be stored as 45 and not 45.0, so the type is checked as well as the value.
    EXPECT_TRUE(rig.stored()["dailyGoalMin"].is_number_integer());
    EXPECT_EQ(rig.settings().dailyGoal(), 45);
    // The target speed in whole steps of 5 from 10 to 120.
    for (const auto& [given, held] : {std::pair{500.0, 120}, {3.0, 10}, {42.5, 45}, {-1.0, 10}}) {
        // The value is rounded to a step and held to the range: 42.5 is 8.5 steps of 5, which
        // rounds up to 9 and gives 45, while 3 ends at the lower bound of 10.
        rig.settings().setTargetWpm(given);
        EXPECT_EQ(rig.stored()["targetWpm"], held) << given;
        EXPECT_TRUE(rig.stored()["targetWpm"].is_number_integer());
        EXPECT_EQ(rig.settings().targetWpm(), held);
    }
    // The voice's rate keeps to its steps of ten inside its bounds.
    for (const auto& [given, stored] : std::vector<std::pair<double, int>>{
             {10, 80}, {1000, 260}, {173, 170}, {176, 180}, {std::nan(""), 80}}) {
        // 173 goes down to 170 and 176 up to 180. NaN must not reach the document, and ends at the
        // lower bound of 80.
        rig.settings().setVoiceRate(given);
        EXPECT_EQ(rig.stored()["voiceRate"], stored) << given;
        EXPECT_TRUE(rig.stored()["voiceRate"].is_number_integer());
    }
}

TEST(Settings, ADragOfTheVolumeSliderSavesEveryStepAndPreviewsOnceWhenItRests) {
    SettingsRig rig;
    // Eight steps, from 65 down to 30 in fives, which is the number of saves expected below.
    for (int v = 65; v >= 30; v -= 5) {
        rig.settings().setVolume(v);
        // 40 ms is shorter than the preview delay, and each new volume starts the wait again.
        rig.scheduler.advance(40);  // the next step comes before the slider rests
    }
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "save"), 8);
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "preview"), 0);
    EXPECT_EQ(rig.onDisk()["sound"]["volume"], 30);

    // 40 ms have already passed since the last step, so this stops 1 ms short of the delay; the
    // single millisecond after it must bring the preview.
    rig.scheduler.advance(Settings::PREVIEW_DELAY_MS - 40 - 1);
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "preview"), 0);
    rig.scheduler.advance(1);
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "preview"), 1);
    EXPECT_EQ(rig.settings().previews(), 1);
    // Long enough for a repeating timer, or one left over from an earlier step, to show itself.
    rig.scheduler.advance(5000);
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "preview"), 1) << "one per drag";
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "settings-changed:sound"), 0)
        << "the volume announces nothing";
}

// The trail counts requests to the sound port, while previews() counts those made with the sound
// on. Turning the sound off asks for nothing, choosing a type while off asks once without
// counting, and turning it on asks again and counts: two requests, one counted.
TEST(Settings, TheSoundSwitchPreviewsWhenTurnedOnOnly) {
    SettingsRig rig;
    rig.settings().setSoundOn(false);
    rig.settings().chooseSoundType("soft");  // saved silently while off
    EXPECT_EQ(rig.settings().previews(), 0);
    rig.settings().setSoundOn(true);
    // The event comes after the preview, in the same order as for a new sound type.
    EXPECT_EQ(rig.trail.back(), "settings-changed:sound");
    EXPECT_EQ(std::count(rig.trail.begin(), rig.trail.end(), "preview"), 2)
        << "the port is asked every time (it is silent while off)";
    EXPECT_EQ(rig.settings().previews(), 1) << "only the audible one counts";
}

TEST(Settings, OpeningThePanelLocksAndRefreshesTheControls) {
    SettingsRig rig;
    rig.settings().openPanel();
    EXPECT_TRUE(rig.app->shell.uiLocked());
    // Opening refreshes the controls but saves nothing and announces nothing.
    EXPECT_EQ(rig.trail, (Trail{"sync"}));
    // Keys go to the panel's controls, not to the run.
    EXPECT_FALSE(rig.app->handleKeyPress(KeyPress{"KeyA", "a"}));
    // A false return could still hide a typed character, so the run's position is checked as well.
    EXPECT_EQ(rig.app->engine.run()->i, 0u);
    rig.settings().closePanel();
    EXPECT_FALSE(rig.app->shell.uiLocked());
}

TEST(Settings, TheEraseButtonArmsForThreeSecondsThenASecondPressErases) {
    // Starts from a stored document, so there is something for the erase to remove.
    SettingsRig rig(R"({"settings":{"theme":"wadi"}})");
    Settings& s = rig.settings();
    EXPECT_EQ(s.resetLabelKey(), "settings.reset");

    s.pressReset();
    EXPECT_TRUE(s.resetArmed());
    EXPECT_EQ(s.resetLabelKey(), "settings.resetConfirm");
    // Stops 1 ms before the limit and then crosses it, which pins the moment of disarming from
    // both sides.
    rig.scheduler.advance(Settings::RESET_ARM_MS - 1);
    EXPECT_TRUE(s.resetArmed());
    rig.scheduler.advance(1);
    EXPECT_FALSE(s.resetArmed());
    EXPECT_EQ(s.resetLabelKey(), "settings.reset");
    EXPECT_EQ(rig.resets, 0);
    EXPECT_TRUE(rig.storage.memory.values.count("zv-data")) << "waiting erased nothing";

    // The first arming has lapsed, so this press counts as a first one again.
    s.pressReset();  // arms again, it does not erase
    EXPECT_EQ(rig.resets, 0);
    // Still inside the 3000 ms, so the next press confirms.
    rig.scheduler.advance(2000);
    s.pressReset();
    EXPECT_EQ(rig.resets, 1);
    EXPECT_FALSE(rig.storage.memory.values.count("zv-data")) << "the stored document is gone";
}

// Erasing never deletes what the program could not read: an unreadable document goes aside
// first. When the folder refuses the removal, nothing is rebooted and the learner is told.
TEST(Settings, EraseKeepsAnUnreadableDocumentAndReportsARefusedRemoval) {
    // No time passes between the two presses, so the second one always finds the button armed. The
    // trail is cleared first, leaving just the entries of the erase.
    const auto eraseTwice = [](SettingsRig& rig) {
        rig.trail.clear();
        rig.settings().pressReset();
        rig.settings().pressReset();
    };
    {
        SettingsRig rig("{\"history\":[");  // cut off
        eraseTwice(rig);
        EXPECT_EQ(rig.resets, 1);
        // The order matters: the copy must be made before the removal, or a failure in between
        // would lose the text.
        EXPECT_EQ(rig.trail, (Trail{"preserve", "remove"}));
        // The copy holds the raw text, byte for byte, under the document's key with ".unreadable"
        // added.
        EXPECT_EQ(rig.storage.memory.values.at("zv-data.unreadable"), "{\"history\":[");
        EXPECT_FALSE(rig.storage.memory.values.count("zv-data"));
    }
    {
        SettingsRig rig(R"({"settings":{"theme":"wadi"}})");
        // Set after boot, so it affects the erase alone.
        rig.storage.memory.failRemoves = true;
        eraseTwice(rig);
        EXPECT_EQ(rig.resets, 0) << "no fresh boot over data that is still there";
        EXPECT_TRUE(rig.storage.memory.values.count("zv-data"));
        // Stops the test here when there is no toast, since back() on an empty list is undefined.
        ASSERT_FALSE(rig.app->shell.toasts().empty());
        // The stored settings name no language, so the message is in Uyghur, the default.
        EXPECT_EQ(rig.app->shell.toasts().back().msg, t(Lang::ug, "toast.eraseFailed"));
    }
}

TEST(Settings, ALanguageChangeWhileArmedKeepsTheButtonArmedOnItsFirstTimer) {
    SettingsRig rig;
    Settings& s = rig.settings();
    s.pressReset();
    rig.scheduler.advance(1000);
    s.chooseLang("en");
    EXPECT_TRUE(s.resetArmed());
    // The question stays on the button, now read in the new language.
    EXPECT_EQ(s.resetLabelKey(), "settings.resetConfirm");
    // 1000 ms had passed before the language change, so 2000 more reach the limit. A timer
    // restarted by the change would still be running here.
    rig.scheduler.advance(Settings::RESET_ARM_MS - 1000);
    EXPECT_FALSE(s.resetArmed()) << "3000 ms from the first press, whatever happened since";

    // The earlier arming has run out, so this press arms and the one after the language change
    // erases.
    s.pressReset();
    s.chooseLang("tr");
    s.pressReset();
    EXPECT_EQ(rig.resets, 1) << "a press while armed erases, also after a language change";
}

TEST(Settings, DroppingTheModuleCancelsItsTimers) {
    SettingsRig rig;
    // Starts one timer, the delayed preview; the press below starts the second, which would disarm
    // the erase button.
    rig.settings().setVolume(50);
    rig.settings().pressReset();
    // Confirms that a timer is waiting, so the count of zero below shows a cancellation.
    ASSERT_TRUE(rig.settings().previewPending());
    // Destroys the App while the scheduler, owned by the rig, lives on. A timer left behind would
    // call into freed memory.
    rig.app.reset();
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
    rig.scheduler.advance(10000);  // nothing fires into the dropped App
    EXPECT_TRUE(std::none_of(rig.trail.begin(), rig.trail.end(),
                             [](const std::string& t) { return t == "preview"; }));
}

TEST(Settings, TheControlsShowWhatIsStoredAndDefaultsForAnythingUnreadable) {
    // A full document, so that each getter is checked against a stored value, including the nested
    // sound settings.
    SettingsRig custom(R"({"settings":{"lang":"tr","theme":"wadi","mode":"system",
        "sound":{"on":false,"type":"click","volume":35},"fontSize":"small","showKeyboard":false,
        "showLatinHints":false,"showFingers":false,"dailyGoalMin":17}})");
    const Settings& s = custom.settings();
    EXPECT_EQ(s.lang(), "tr");
    EXPECT_EQ(s.theme(), "wadi");
    EXPECT_EQ(s.mode(), "system");
    EXPECT_FALSE(s.soundOn());
    EXPECT_EQ(s.soundType(), "click");
    EXPECT_EQ(s.volume(), 35);
    EXPECT_EQ(s.fontSize(), "small");
    EXPECT_FALSE(s.showKeyboard());
    EXPECT_FALSE(s.showLatinHints());
    EXPECT_FALSE(s.showFingers());
    // The goal is shown as stored, unlike the voice rate below, where a stored 999 reads as the
    // maximum.
    EXPECT_EQ(s.dailyGoal(), 17) << "goal-val shows the stored value even off the slider's steps";

    // The voice is off unless stored on; a rate off its bounds is held to them.
    EXPECT_FALSE(s.voice());
    EXPECT_FALSE(s.voiceWords());
    EXPECT_EQ(s.voiceRate(), Settings::VOICE_RATE_DEFAULT);
    SettingsRig voice(R"({"settings":{"voice":true,"voiceWords":true,"voiceRate":999}})");
    EXPECT_TRUE(voice.settings().voice());
    EXPECT_TRUE(voice.settings().voiceWords());
    EXPECT_EQ(voice.settings().voiceRate(), Settings::VOICE_RATE_MAX);
    // Values of the wrong type: the text "yes" does not count as true, and "fast" gives the
    // default rate, not a bound.
    SettingsRig unreadable(R"({"settings":{"voice":"yes","voiceRate":"fast"}})");
    EXPECT_FALSE(unreadable.settings().voice());
    EXPECT_EQ(unreadable.settings().voiceRate(), Settings::VOICE_RATE_DEFAULT);

    // A theme no swatch has stays as stored: the row then shows nothing selected.
    SettingsRig odd(R"({"settings":{"theme":"neon","lang":"xx"}})");
    EXPECT_EQ(odd.settings().theme(), "neon");
    // The two unknown names are treated differently: the theme reads back as stored, while the
    // language must be one the program has and falls back to Uyghur.
    EXPECT_EQ(odd.settings().lang(), "ug");
}

// The shortcuts step the interface's size between its bounds; a step past a bound, or a reset at
// 100 %, writes nothing; what the look uses follows every step.
TEST(Settings, TheInterfaceScaleStepsWithinItsBoundsAndResets) {
    SettingsRig rig;
    Settings& s = rig.settings();
    EXPECT_EQ(s.interfaceScale(), 100);
    // Ten steps of 10 lead from 100 to 200; the other ten must leave it there.
    for (int k = 0; k < 20; ++k) s.stepInterfaceScale(1);
    EXPECT_EQ(s.interfaceScale(), 200);
    EXPECT_EQ(rig.app->shell.appearance().interfaceScale, 200);
    // Empties the entries of the steps above, so the step past the bound is judged alone.
    rig.trail.clear();
    s.stepInterfaceScale(1);
    EXPECT_EQ(rig.trail, Trail{}) << "already the largest";
    s.resetInterfaceScale();
    EXPECT_EQ(s.interfaceScale(), 100);
    // The reset is saved as a plain 100 and does not remove the key.
    EXPECT_EQ(rig.onDisk()["interfaceScale"], 100);
    rig.trail.clear();
    s.resetInterfaceScale();
    EXPECT_EQ(rig.trail, Trail{}) << "already 100 %";
    // Two steps reach 80 and the other eighteen change nothing.
    for (int k = 0; k < 20; ++k) s.stepInterfaceScale(-1);
    EXPECT_EQ(s.interfaceScale(), 80);
    EXPECT_EQ(rig.app->shell.appearance().interfaceScale, 80);
}

// A document from before the setting loads at 100 % and keeps the rest; a stored value is kept
// over a restart; a hand-edited one reads held to the bounds and on the steps.
TEST(Settings, TheInterfaceScaleIsReadFromTheDocumentHeldAndOnItsSteps) {
    struct Case {
        const char* what;
        const char* settings;
        int shown;
    };
    const Case cases[] = {
        {"older document", R"({"theme":"wadi"})", 100},
        {"stored", R"({"interfaceScale":150})", 150},
        {"between steps", R"({"interfaceScale":137})", 140},
        {"half a step rounds up", R"({"interfaceScale":125})", 130},
        {"above the largest", R"({"interfaceScale":900})", 200},
        {"below the smallest", R"({"interfaceScale":10})", 80},
        {"not a number", R"({"interfaceScale":"huge"})", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the case's object into a whole document; an in-between value such as 137 cannot
        // come from the steps, so it has to be planted.
        SettingsRig rig(std::string(R"({"settings":)") + c.settings + "}");
        EXPECT_EQ(rig.settings().interfaceScale(), c.shown);
        // The control and the look must agree on the held value; one of them using the raw number
        // would draw a size that the panel does not show.
        EXPECT_EQ(rig.app->shell.appearance().interfaceScale, c.shown);
    }
    SettingsRig older(R"({"settings":{"theme":"wadi"}})");
    EXPECT_EQ(older.settings().theme(), "wadi");

    SettingsRig first;
    first.settings().stepInterfaceScale(1);
    first.settings().stepInterfaceScale(1);
    // Boots a second App from the text the first one saved: two steps up from 100 must read back
    // as 120.
    SettingsRig restarted(first.storage.memory.values.at("zv-data"));
    EXPECT_EQ(restarted.settings().interfaceScale(), 120);

    EXPECT_EQ(heldInterfaceScale(std::numeric_limits<double>::quiet_NaN()), 100);
    // An infinity counts as no number at all and gives 100; it is not held to the lower bound of
    // 80.
    EXPECT_EQ(heldInterfaceScale(-std::numeric_limits<double>::infinity()), 100);
}

// The segmented controls' choices, as the panel lists them.
struct OptionList {
    // Names the list in failure messages.
    const char* name;
    std::span<const SettingOption> options;
    // The setter and the getter are paired here, so one loop can choose a value and read it back
    // whatever the control.
    std::function<void(Settings&, std::string_view)> choose;
    std::function<std::string(const Settings&)> shown;
    // What the look takes from the choice (empty: nothing to check).
    std::function<std::string(const Appearance&)> inEffect;
};

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid. Modes have no check of the look because "system" resolves to another name, and sound
// types have none because they do not touch the look.
const std::vector<OptionList>& optionLists() {
    static const std::vector<OptionList> lists = {
        {"languages", LANG_OPTIONS, [](Settings& s, std::string_view v) { s.chooseLang(v); },
         [](const Settings& s) { return s.lang(); }, [](const Appearance& a) { return a.lang; }},
        {"modes",
         MODE_OPTIONS,
         [](Settings& s, std::string_view v) { s.chooseMode(v); },
         [](const Settings& s) { return s.mode(); },
         {}},
        {"sound types",
         SOUND_TYPE_OPTIONS,
         [](Settings& s, std::string_view v) { s.chooseSoundType(v); },
         [](const Settings& s) { return s.soundType(); },
         {}},
        {"text sizes", FONT_SIZE_OPTIONS,
         [](Settings& s, std::string_view v) { s.chooseFontSize(v); },
         [](const Settings& s) { return s.fontSize(); },
         [](const Appearance& a) { return a.fontsize; }},
    };
    return lists;
}

bool offers(std::span<const SettingOption> options, std::string_view value) {
    return std::any_of(options.begin(), options.end(),
                       [&](const SettingOption& o) { return o.value == value; });
}

TEST(SettingOptions, EveryChoiceOfferedIsTakenShownAndInEffect) {
    for (const OptionList& list : optionLists()) {
        for (const SettingOption& option : list.options) {
            SCOPED_TRACE(std::string(list.name) + ": " + std::string(option.value));
            // Each option starts from the defaults, so an earlier choice cannot make a setter that
            // does nothing look right. For the default language the choice itself is a no-op, but
            // the checks must still hold.
            SettingsRig rig;
            list.choose(rig.settings(), option.value);
            EXPECT_EQ(list.shown(rig.settings()), option.value);
            const Appearance& look = rig.app->shell.appearance();
            // An empty std::function tests false; calling it would throw.
            if (list.inEffect) EXPECT_EQ(list.inEffect(look), option.value);
            // Every mode offered resolves to a look that exists ("system" to the system's).
            EXPECT_NE(std::find(MODES.begin(), MODES.end(), look.mode), MODES.end()) << look.mode;
        }
    }
}

TEST(SettingOptions, EachChoiceHasItsOwnValueAndLabelInEveryLanguage) {
    for (const OptionList& list : optionLists()) {
        SCOPED_TRACE(list.name);
        std::set<std::string_view> values;
        for (const SettingOption& option : list.options) {
            // insert reports false in `second` when the value is already in the set, which makes
            // it the duplicate check.
            EXPECT_TRUE(values.insert(option.value).second) << option.value << " listed twice";
        }
        for (Lang lang : ALL_LANGS) {
            // A new set for each language: two choices must differ within one language, but the
            // same word may appear in several.
            std::set<std::string_view> labels;
            for (const SettingOption& option : list.options) {
                const auto label = strings().find(lang, option.labelKey);
                // Ends the test on a missing string, because the label is dereferenced next.
                ASSERT_TRUE(label.has_value())
                    << option.labelKey << " missing in " << langCode(lang);
                EXPECT_TRUE(labels.insert(*label).second)
                    << option.labelKey << " reads like another choice in " << langCode(lang);
            }
        }
    }
}

TEST(SettingOptions, EveryLanguageVoiceAndTextSizeCanBeChosen) {
    // Goes the other way from the tests above: from the languages and sounds the program has to
    // the lists, so one added to the program but left out of the panel fails here.
    for (Lang lang : ALL_LANGS) EXPECT_TRUE(offers(LANG_OPTIONS, langCode(lang))) << langCode(lang);
    for (std::string_view type : SOUND_TYPES) EXPECT_TRUE(offers(SOUND_TYPE_OPTIONS, type)) << type;
    // Each size offered draws the practice text at a size of its own.
    std::set<double> scales;
    for (const SettingOption& size : FONT_SIZE_OPTIONS) {
        // Two sizes with the same scale would look alike to the learner, so the second insert must
        // not find the number already there.
        EXPECT_TRUE(scales.insert(textScale(size.value)).second) << size.value;
    }
}

}  // namespace
}  // namespace zv

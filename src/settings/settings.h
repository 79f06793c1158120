#pragma once
// The settings panel's behaviour: what each control writes into the settings of the state
// document, the save that follows every change, the refreshes and events that change needs (in
// that order), the debounced volume preview and the two-step erase button. The views only draw
// the stored values and forward presses here.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/bus.h"
#include "core/observers.h"
#include "core/platform.h"
#include "core/ports.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

// One choice of a settings control: the value it stores, the string key of its label and an
// optional emoji drawn before the label.
struct SettingOption {
    std::string_view value;
    std::string_view labelKey;
    std::string_view icon = {};
};

// The choices of the panel's controls, in the order it shows them. A choice outside its list
// changes nothing. Each language goes by its own name, the same in every interface language.
inline constexpr std::array<SettingOption, 4> LANG_OPTIONS{{
    {"ug", "lang.ug"},
    {"ar", "lang.ar"},
    {"tr", "lang.tr"},
    {"en", "lang.en"},
}};
inline constexpr std::array<SettingOption, 3> MODE_OPTIONS{{
    {"dark", "settings.dark", "\U0001F319"},      // 🌙
    {"light", "settings.light", "\u2600\uFE0F"},  // ☀️
    {"system", "settings.system"},
}};
// The key sounds' voices (SOUND_TYPES), each under its own name.
inline constexpr std::array<SettingOption, 5> SOUND_TYPE_OPTIONS{{
    {"mech", "settings.mech"},
    {"soft", "settings.soft"},
    {"typewriter", "settings.typewriter"},
    {"thock", "settings.thock"},
    {"click", "settings.click"},
}};
inline constexpr std::array<SettingOption, 3> FONT_SIZE_OPTIONS{{
    {"small", "settings.small"},
    {"normal", "settings.normal"},
    {"large", "settings.large"},
}};

class Settings {
public:
    static constexpr double PREVIEW_DELAY_MS = 180;  // the volume slider rests this long
    static constexpr double RESET_ARM_MS = 3000;     // the erase button stays armed this long
    static constexpr double VOLUME_MIN = 0, VOLUME_MAX = 100;
    static constexpr double GOAL_MIN = 5, GOAL_MAX = 60;
    // The voice's speaking rate in words a minute, as the speech engine counts them.
    static constexpr double VOICE_RATE_MIN = 80, VOICE_RATE_MAX = 260, VOICE_RATE_DEFAULT = 160;
    static constexpr double VOICE_RATE_STEP = 10;
    static constexpr std::string_view RESET_KEY = "settings.reset";
    static constexpr std::string_view RESET_CONFIRM_KEY = "settings.resetConfirm";

    // `keyboard` redraws the on-screen keyboard for a new language, `sounds` plays the preview,
    // `startFreePractice` starts the run that follows a language change.
    Settings(Store& store, Shell& shell, Bus& bus, Scheduler& scheduler, KeyboardMarks& keyboard,
             KeySounds& sounds, std::function<void()> startFreePractice);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // At boot, after the key sounds: shows the stored settings in the controls.
    void init();

    void openPanel();
    void closePanel();
    bool panelOpen() const { return shell_.panelOpen(); }
    // Tells the views to show the stored settings again.
    void syncUI();

    // The controls, one operation each.
    void chooseLang(std::string_view code);
    void chooseTheme(std::string_view theme);
    void chooseMode(std::string_view mode);
    void setSoundOn(bool on);
    void chooseSoundType(std::string_view type);
    void setVolume(double volume);  // every slider step; held to 0..100
    void chooseFontSize(std::string_view size);
    // The whole interface one step larger (+1) or smaller (-1) within its bounds, or back to
    // 100 % (core/interface_scale.h); a step past a bound changes nothing.
    void stepInterfaceScale(int steps);
    void resetInterfaceScale();
    void setShowKeyboard(bool on);
    void setShowLatinHints(bool on);
    void setShowFingers(bool on);
    void setDailyGoal(double minutes);  // every slider step; held to 5..60
    // Every slider step; held to 10..120 in steps of 5 (settings/target_speed.h).
    void setTargetWpm(double wpm);
    void setVoice(bool on);
    void setVoiceRate(double rate);  // every slider step; held to 80..260
    void setVoiceWords(bool on);

    // The erase button: the first press arms it for RESET_ARM_MS, a press while armed erases
    // everything (the stored document goes and the host boots afresh).
    void pressReset();
    bool resetArmed() const { return resetTimer_ != 0; }
    // The button's text key: the question while armed, in whatever language is current.
    std::string_view resetLabelKey() const { return resetArmed() ? RESET_CONFIRM_KEY : RESET_KEY; }

    // Sound previews played (sound on) since this module started.
    int previews() const { return previews_; }
    bool previewPending() const { return previewTimer_ != 0; }

    // The stored settings as the controls show them; anything unreadable reads as its default.
    std::string lang() const;
    std::string theme() const;
    std::string mode() const;
    bool soundOn() const;
    std::string soundType() const;
    double volume() const;
    std::string fontSize() const;
    int interfaceScale() const;  // per cent
    bool showKeyboard() const;
    bool showLatinHints() const;
    bool showFingers() const;
    bool voice() const;        // off unless stored on
    double voiceRate() const;  // held to the bounds; unreadable reads as the default
    bool voiceWords() const;
    // The stored daily goal unchanged (a number, or whatever the document holds), for goal-val.
    const Json& dailyGoal() const;
    int targetWpm() const;

    enum class Change { values, reset };
    Observers<Change> changed;

private:
    Json& settings();
    const Json& settings() const;
    std::string text(const char* name, const char* fallback) const;
    bool flag(const char* name, bool fallback) const;
    // Writes one member, saves, and tells the views.
    void write(const char* name, Json value);
    void writeInterfaceScale(int percent);
    void writeSound(const char* name, Json value);
    void preview();
    void disarm();

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Scheduler& scheduler_;
    KeyboardMarks& keyboard_;
    KeySounds& sounds_;
    std::function<void()> startFreePractice_;

    Scheduler::TimerId previewTimer_ = 0;
    Scheduler::TimerId resetTimer_ = 0;
    int previews_ = 0;
};

}  // namespace zv

/*
 * Reads the settings out of the stored document and carries out the panel's controls. A typical
 * setter checks or clamps its value, stores and saves it, has the shell reapply the appearance
 * where the setting affects it, calls syncUI, and then emits settingsChanged with the setting's
 * name. That order lets listeners find the new value already in the document. The getters never
 * alter the document and replace missing or wrongly typed members with defaults. Two timers, for
 * the sound preview and the armed reset, call back into the object and are cancelled with it.
 */
#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/interface_scale.h"
#include "look/themes.h"
#include "settings/target_speed.h"
#include "sound/sound.h"

namespace zv {
namespace {

// For lists of plain values; `offered` below does the same for lists of options, comparing their
// `value`.
template <typename List>
bool oneOf(const List& list, std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <std::size_t N>
bool offered(const std::array<SettingOption, N>& options, std::string_view value) {
    return std::any_of(options.begin(), options.end(),
                       [&](const SettingOption& option) { return option.value == value; });
}

// A slider's number as it is stored: whole numbers as integers, like the defaults.
Json sliderNumber(double value, double lo, double hi) {
    // Has to come before the clamp: NaN would pass through std::clamp, and converting it to an
    // integer is undefined. Infinity also becomes the lower bound, not the upper.
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    // 70.0 is stored as 70, while 1.25 stays a fraction.
    if (value == std::floor(value)) return Json(static_cast<std::int64_t>(value));
    return Json(value);
}

}  // namespace

// The services are held by reference, so they must outlive this object; the destructor still uses
// the scheduler.
Settings::Settings(Store& store, Shell& shell, Bus& bus, Scheduler& scheduler,
                   KeyboardMarks& keyboard, KeySounds& sounds,
                   std::function<void()> startFreePractice)
    : store_(store),
      shell_(shell),
      bus_(bus),
      scheduler_(scheduler),
      keyboard_(keyboard),
      sounds_(sounds),
      startFreePractice_(std::move(startFreePractice)) {}

Settings::~Settings() {
    // Both callbacks capture `this`, so a timer left running would fire into a destroyed object.
    scheduler_.cancel(previewTimer_);
    scheduler_.cancel(resetTimer_);
}

void Settings::init() {
    syncUI();
}

void Settings::openPanel() {
    shell_.setPanelOpen(true);
    // Comes after opening, so the controls show the values in effect now.
    syncUI();
}

void Settings::closePanel() {
    shell_.setPanelOpen(false);
}

// Carries no values: observers read them back through the getters. Change::reset is the separate
// signal for the erase button.
void Settings::syncUI() {
    changed.notify(Change::values);
}

// ---------------------------------------------------------------------------------------------
// Reading

Json& Settings::settings() {
    // The writers' access: a document or settings member that is not an object is replaced by an
    // empty one, so the result can be indexed by name.
    if (!store_.data.is_object()) store_.data = Json::object();
    Json& s = store_.data["settings"];
    if (!s.is_object()) s = Json::object();
    return s;
}

const Json& Settings::settings() const {
    // The readers' access creates nothing. The static object gives the returned reference
    // something lasting to point to when there are no settings.
    static const Json empty = Json::object();
    if (!store_.data.is_object()) return empty;
    auto it = store_.data.find("settings");
    return it != store_.data.end() && it->is_object() ? *it : empty;
}

// The stored text is returned as it stands; the list of permitted values is consulted only when
// choosing one.
std::string Settings::text(const char* name, const char* fallback) const {
    const Json& s = settings();
    auto it = s.find(name);
    return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Only a real JSON boolean counts; a stored 1 or "true" gives the fallback.
bool Settings::flag(const char* name, bool fallback) const {
    const Json& s = settings();
    auto it = s.find(name);
    return it != s.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Settings::lang() const {
    // Asks the shell for the language in effect, which can differ from the stored code when that
    // names no language.
    return std::string(langCode(shell_.uiLang()));
}
std::string Settings::theme() const {
    return text("theme", "atlas");
}
std::string Settings::mode() const {
    return text("mode", "dark");
}
std::string Settings::fontSize() const {
    return text("fontSize", "normal");
}
int Settings::interfaceScale() const {
    const Json& s = settings();
    auto it = s.find("interfaceScale");
    return it != s.end() ? interfaceScalePercent(*it) : INTERFACE_SCALE_DEFAULT;
}
bool Settings::showKeyboard() const {
    return flag("showKeyboard", true);
}
bool Settings::showLatinHints() const {
    return flag("showLatinHints", true);
}
bool Settings::showFingers() const {
    return flag("showFingers", true);
}

// Sound settings sit one level deeper, in their own object, so both the object and its member are
// checked; sound is on unless a stored boolean says otherwise.
bool Settings::soundOn() const {
    const Json& s = settings();
    auto it = s.find("sound");
    if (it == s.end() || !it->is_object()) return true;
    auto on = it->find("on");
    return on != it->end() && on->is_boolean() ? on->get<bool>() : true;
}

std::string Settings::soundType() const {
    const Json& s = settings();
    auto it = s.find("sound");
    if (it == s.end() || !it->is_object()) return "mech";
    auto type = it->find("type");
    return type != it->end() && type->is_string() ? type->get<std::string>() : "mech";
}

double Settings::volume() const {
    const Json& s = settings();
    auto it = s.find("sound");
    if (it == s.end() || !it->is_object()) return 70;
    auto v = it->find("volume");
    return v != it->end() && v->is_number() ? v->get<double>() : 70;
}

bool Settings::voice() const {
    return flag("voice", false);
}
bool Settings::voiceWords() const {
    return flag("voiceWords", false);
}
double Settings::voiceRate() const {
    const Json& s = settings();
    auto it = s.find("voiceRate");
    if (it == s.end() || !it->is_number()) return VOICE_RATE_DEFAULT;
    const double rate = it->get<double>();
    // A finite rate outside the range is held to the nearest end, but NaN or infinity gives the
    // default.
    return std::isfinite(rate) ? std::clamp(rate, VOICE_RATE_MIN, VOICE_RATE_MAX)
                               : VOICE_RATE_DEFAULT;
}

const Json& Settings::dailyGoal() const {
    // Static because a reference is returned. The stored value is passed on with its type
    // unchecked, so callers must be ready for something other than a number.
    static const Json fallback = 10;
    const Json& s = settings();
    auto it = s.find("dailyGoalMin");
    return it != s.end() ? *it : fallback;
}

int Settings::targetWpm() const {
    return storedTargetWpm(store_.data);
}

// ---------------------------------------------------------------------------------------------
// The controls

void Settings::write(const char* name, Json value) {
    // Saves at once but tells nobody; the calling setter does the notifying.
    settings()[name] = std::move(value);
    store_.save();
}

void Settings::writeSound(const char* name, Json value) {
    // Edits the sound object in place, so changing the volume keeps the stored type and on switch.
    Json& sound = settings()["sound"];
    if (!sound.is_object()) sound = Json::object();
    sound[name] = std::move(value);
    store_.save();
}

void Settings::chooseLang(std::string_view code) {
    const auto lang = parseLang(code);
    // The language in effect again: no save, no event, the run goes on. A stored code that names
    // no language is in effect as Uyghur, so Uyghur counts as chosen then.
    if (!lang || *lang == shell_.uiLang()) return;
    // Stored first, so whatever is told of the change below finds the new code in the document.
    write("lang", std::string(code));
    shell_.applyAppearance();  // language, direction and faces; the strings follow it
    keyboard_.renderKeyboard(*lang);
    syncUI();
    bus_.langChanged.emit(std::string(code));
    // This is the event on which the progress screen rebuilds its texts. It goes out before free
    // practice starts, so the new run begins once the listeners have been told.
    bus_.settingsChanged.emit("lang");
    // The unfinished run is dropped unrecorded; the new one is in the new language.
    startFreePractice_();
}

void Settings::chooseTheme(std::string_view theme) {
    // An unknown theme is ignored entirely: nothing is saved and no event goes out.
    if (!oneOf(THEMES, theme)) return;
    write("theme", std::string(theme));
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("theme");
}

void Settings::chooseMode(std::string_view mode) {
    if (!offered(MODE_OPTIONS, mode)) return;
    write("mode", std::string(mode));
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("mode");
}

void Settings::setSoundOn(bool on) {
    writeSound("on", on);
    // After the write, because preview() reads the stored switch to decide whether the preview
    // counts. Turning sound off plays nothing.
    if (on) preview();
    syncUI();
    bus_.settingsChanged.emit("sound");
}

void Settings::chooseSoundType(std::string_view type) {
    if (!oneOf(SOUND_TYPES, type)) return;
    writeSound("type", std::string(type));
    syncUI();
    // Requested even while sound is off; preview() then leaves the count alone.
    preview();
    bus_.settingsChanged.emit("sound");
}

void Settings::setVolume(double volume) {
    // Every slider step is saved immediately; only the audible preview waits.
    writeSound("volume", sliderNumber(volume, VOLUME_MIN, VOLUME_MAX));
    syncUI();
    // One preview once the slider rests: every step replaces the pending one.
    scheduler_.cancel(previewTimer_);
    previewTimer_ = scheduler_.setTimeout(PREVIEW_DELAY_MS, [this] {
        // Cleared first, so a later cancel does not use the id of a timer that has already fired.
        previewTimer_ = 0;
        preview();
    });
}

void Settings::chooseFontSize(std::string_view size) {
    if (!offered(FONT_SIZE_OPTIONS, size)) return;
    write("fontSize", std::string(size));
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("fontSize");
}

void Settings::stepInterfaceScale(int steps) {
    // Steps from the scale in effect, so it also works when none is stored; negative steps make
    // the interface smaller.
    writeInterfaceScale(heldInterfaceScale(interfaceScale() + steps * INTERFACE_SCALE_STEP));
}

void Settings::resetInterfaceScale() {
    writeInterfaceScale(INTERFACE_SCALE_DEFAULT);
}

void Settings::writeInterfaceScale(int percent) {
    // as_const selects the reading overload, so the comparison cannot create a settings object.
    const Json& stored = std::as_const(*this).settings();
    const auto it = stored.find("interfaceScale");
    // The same percentage again causes no save and no event. A missing or non-numeric value is
    // written even when it equals the scale in effect, so a reset can store the default
    // explicitly.
    if (it != stored.end() && it->is_number() && it->get<double>() == percent) return;
    write("interfaceScale", percent);
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("interfaceScale");
}

void Settings::setShowKeyboard(bool on) {
    write("showKeyboard", on);
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("showKeyboard");
}

void Settings::setShowLatinHints(bool on) {
    write("showLatinHints", on);
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("showLatinHints");
}

void Settings::setShowFingers(bool on) {
    write("showFingers", on);
    shell_.applyAppearance();
    syncUI();
    bus_.settingsChanged.emit("showFingers");
}

void Settings::setDailyGoal(double minutes) {
    // Values outside GOAL_MIN to GOAL_MAX are held to the nearer end, and NaN becomes GOAL_MIN.
    write("dailyGoalMin", sliderNumber(minutes, GOAL_MIN, GOAL_MAX));
    syncUI();  // goal-val shows the new value
    bus_.settingsChanged.emit("dailyGoalMin");
}

void Settings::setTargetWpm(double wpm) {
    write("targetWpm", heldTargetWpm(wpm));
    syncUI();  // the figure beside the slider
    bus_.settingsChanged.emit("targetWpm");
}

void Settings::setVoice(bool on) {
    write("voice", on);
    syncUI();
    bus_.settingsChanged.emit("voice");
}

void Settings::setVoiceRate(double rate) {
    // Snaps to the nearest step before clamping, so a tiny floating-point excess from the
    // multiplication cannot push the rate past either end.
    write("voiceRate", sliderNumber(std::round(rate / VOICE_RATE_STEP) * VOICE_RATE_STEP,
                                    VOICE_RATE_MIN, VOICE_RATE_MAX));
    syncUI();
    bus_.settingsChanged.emit("voiceRate");
}

void Settings::setVoiceWords(bool on) {
    write("voiceWords", on);
    syncUI();
    bus_.settingsChanged.emit("voiceWords");
}

void Settings::preview() {
    // The sounds are silent while off; only a preview that can be heard counts.
    if (soundOn()) ++previews_;
    sounds_.preview();
}

// ---------------------------------------------------------------------------------------------
// Erasing all data

void Settings::pressReset() {
    // Erasing takes two presses: the first arms the button for RESET_ARM_MS, and a second while it
    // is armed erases the data.
    if (resetArmed()) {
        // Disarmed before the erase, so no timer is left pending and the button is back at rest
        // when the store resets.
        disarm();
        store_.reset();
        return;
    }
    resetTimer_ = scheduler_.setTimeout(RESET_ARM_MS, [this] {
        // Time ran out without a second press. The id is cleared before the notice so that
        // observers see the disarmed state.
        resetTimer_ = 0;
        changed.notify(Change::reset);
    });
    // Tells observers that the button is now armed, after the timer id has been set.
    changed.notify(Change::reset);
}

void Settings::disarm() {
    // Cancels and clears before notifying, for the same reason as when the timer expires.
    scheduler_.cancel(resetTimer_);
    resetTimer_ = 0;
    changed.notify(Change::reset);
}

}  // namespace zv

/*
 * Reads the stored settings on demand and passes the learner's choices to the core, keeping no
 * copy of its own. A choice made in QML goes through an operation into the core's settings; their
 * change event comes back through attach() as a signal, and QML then calls the getters again.
 * Values and the erase button have separate signals. The getters have a fallback for a missing
 * host, and the choice lists and bounds come from constants, so they need no host at all.
 */
#include "host/bridge/settings_bridge.h"

#include <QColor>
#include <QVariantMap>

#include "core/interface_scale.h"
#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/numbers.h"
#include "look/themes.h"
#include "settings/settings.h"
#include "settings/target_speed.h"

namespace zv::host {
namespace {

// Gives "#rrggbb" for QML and drops the alpha: 255, 128, 0 becomes "#ff8000".
QString hex(const Rgba& c) {
    return QColor(c.r(), c.g(), c.b()).name();
}

}  // namespace

SettingsBridge::SettingsBridge(QObject* parent) : Bridge(parent) {}

void SettingsBridge::attach(App& app) {
    // Any change kind other than values counts as one of the erase button's state, so a new kind
    // added to the core would land in the else branch.
    app.settings.changed.add([this](Settings::Change change) {
        if (change == Settings::Change::values)
            Q_EMIT valuesChanged();
        else
            Q_EMIT resetChanged();
    });
}

// Announces everything although the core reported no change, so that bindings read their values
// afresh. Properties declared CONSTANT are not covered.
void SettingsBridge::sync() {
    Q_EMIT valuesChanged();
    Q_EMIT resetChanged();
}

// QML can evaluate a binding while there is no host, so this getter and those like it return an
// empty, false or zero value then.
QString SettingsBridge::lang() const {
    return host() ? qs(app().settings.lang()) : QString();
}
QString SettingsBridge::theme() const {
    return host() ? qs(app().settings.theme()) : QString();
}
QString SettingsBridge::mode() const {
    return host() ? qs(app().settings.mode()) : QString();
}
bool SettingsBridge::soundOn() const {
    return host() && app().settings.soundOn();
}
QString SettingsBridge::soundType() const {
    return host() ? qs(app().settings.soundType()) : QString();
}
double SettingsBridge::volume() const {
    return host() ? app().settings.volume() : 0;
}
QString SettingsBridge::fontSize() const {
    return host() ? qs(app().settings.fontSize()) : QString();
}
// Falls back to the default and not to zero, because a size of zero would be no usable scale.
int SettingsBridge::interfaceScale() const {
    return host() ? app().settings.interfaceScale() : INTERFACE_SCALE_DEFAULT;
}
// The number is written in the interface language first and then given that language's percent
// form. Without a host this is the default scale in English.
QString SettingsBridge::interfaceScaleText() const {
    const Lang ui = host() ? app().shell.uiLang() : Lang::en;
    return qs(percentText(ui, numberText(ui, interfaceScale(), 0)));
}
int SettingsBridge::interfaceScaleMin() {
    return INTERFACE_SCALE_MIN;
}
int SettingsBridge::interfaceScaleMax() {
    return INTERFACE_SCALE_MAX;
}
bool SettingsBridge::showKeyboard() const {
    return host() && app().settings.showKeyboard();
}
bool SettingsBridge::showLatinHints() const {
    return host() && app().settings.showLatinHints();
}
bool SettingsBridge::showFingers() const {
    return host() && app().settings.showFingers();
}

bool SettingsBridge::voice() const {
    return host() && app().settings.voice();
}
// The fallback is a real rate, so a control bound to it starts inside its range.
double SettingsBridge::voiceRate() const {
    return host() ? app().settings.voiceRate() : Settings::VOICE_RATE_DEFAULT;
}
// Empty without a host, although voiceRate() gives the default rate then.
QString SettingsBridge::voiceRateText() const {
    if (!host()) return {};
    return qs(numberText(app().shell.uiLang(), app().settings.voiceRate(), 0));
}
bool SettingsBridge::voiceWords() const {
    return host() && app().settings.voiceWords();
}
double SettingsBridge::voiceRateMin() const {
    return Settings::VOICE_RATE_MIN;
}
double SettingsBridge::voiceRateMax() const {
    return Settings::VOICE_RATE_MAX;
}
double SettingsBridge::voiceRateStep() const {
    return Settings::VOICE_RATE_STEP;
}

// The stored goal is JSON and may be something other than a number. The slider needs a position,
// so it gets 0 in that case, while dailyGoalText() still shows what is stored.
double SettingsBridge::dailyGoal() const {
    if (!host()) return 0;
    const Json& goal = app().settings.dailyGoal();
    return goal.is_number() ? goal.get<double>() : 0;
}

QString SettingsBridge::dailyGoalText() const {
    if (!host()) return {};
    const Json& goal = app().settings.dailyGoal();
    if (goal.is_number()) {
        // A stored 12.0 reads "12", in the interface language's marks.
        return qs(numberText(app().shell.uiLang(), goal.get<double>(), 2));
    }
    // A string is taken out with get(), because dump() would put quotes around it. Other values
    // appear as JSON text: a stored true reads "true" and null reads "null".
    return qs(goal.is_string() ? goal.get<std::string>() : goal.dump());
}

int SettingsBridge::targetWpm() const {
    return host() ? app().settings.targetWpm() : DEFAULT_TARGET_WPM;
}

QString SettingsBridge::targetWpmText() const {
    if (!host()) return {};
    return qs(numberText(app().shell.uiLang(), app().settings.targetWpm()));
}

// Read from the core each time; the armed state is not tracked here. It changes under
// resetChanged, as does the label key.
bool SettingsBridge::resetArmed() const {
    return host() && app().settings.resetArmed();
}
QString SettingsBridge::resetLabelKey() const {
    return qs(host() ? app().settings.resetLabelKey() : Settings::RESET_KEY);
}

// The list follows the order of THEMES. The title key is made from the theme's own name, so each
// theme with a swatch needs a "theme." entry of that name among the texts.
QVariantList SettingsBridge::themes() const {
    QVariantList list;
    for (std::string_view theme : THEMES) {
        const auto sw = swatchFor(theme);
        // A theme without a swatch is left out of the row and does not appear as an empty entry.
        if (!sw) continue;
        list.append(
            QVariantMap{{QStringLiteral("value"), qs(theme)},
                        {QStringLiteral("a"), hex(sw->a)},
                        {QStringLiteral("b"), hex(sw->b)},
                        {QStringLiteral("titleKey"), QStringLiteral("theme.") + qs(theme)}});
    }
    return list;
}

// ---------------------------------------------------------------------------------------------
// The segmented controls' choices, from the core's lists

namespace {

// The length is a template parameter because the option arrays may differ in size; each call
// deduces it.
template <std::size_t N>
QVariantList optionList(const std::array<SettingOption, N>& options) {
    QVariantList list;
    for (const SettingOption& option : options) {
        QVariantMap entry{{QStringLiteral("value"), qs(option.value)},
                          {QStringLiteral("labelKey"), qs(option.labelKey)}};
        // The key is absent when there is no icon, so QML sees undefined and can test for it.
        if (!option.icon.empty()) entry.insert(QStringLiteral("icon"), qs(option.icon));
        list.append(entry);
    }
    return list;
}

}  // namespace

QVariantList SettingsBridge::languages() const {
    return optionList(LANG_OPTIONS);
}
QVariantList SettingsBridge::modes() const {
    return optionList(MODE_OPTIONS);
}
QVariantList SettingsBridge::soundTypes() const {
    return optionList(SOUND_TYPE_OPTIONS);
}
QVariantList SettingsBridge::textSizes() const {
    return optionList(FONT_SIZE_OPTIONS);
}

// ---------------------------------------------------------------------------------------------

void SettingsBridge::chooseLang(const QString& code) {
    // No signal is sent from here. The properties update when the core reports the change, so a
    // choice that the core turns down or adjusts never shows as if it had been taken. The
    // operations below work the same way and, unlike the getters, need a host to be present.
    app().settings.chooseLang(code.toStdString());
}
void SettingsBridge::chooseTheme(const QString& theme) {
    app().settings.chooseTheme(theme.toStdString());
}
void SettingsBridge::chooseMode(const QString& mode) {
    app().settings.chooseMode(mode.toStdString());
}
void SettingsBridge::setSoundOn(bool on) {
    app().settings.setSoundOn(on);
}
void SettingsBridge::chooseSoundType(const QString& type) {
    app().settings.chooseSoundType(type.toStdString());
}
void SettingsBridge::setVolume(double volume) {
    app().settings.setVolume(volume);
}
void SettingsBridge::chooseFontSize(const QString& size) {
    app().settings.chooseFontSize(size.toStdString());
}
void SettingsBridge::stepInterfaceScale(int steps) {
    app().settings.stepInterfaceScale(steps);
}
void SettingsBridge::resetInterfaceScale() {
    app().settings.resetInterfaceScale();
}
void SettingsBridge::setShowKeyboard(bool on) {
    app().settings.setShowKeyboard(on);
}
void SettingsBridge::setShowLatinHints(bool on) {
    app().settings.setShowLatinHints(on);
}
void SettingsBridge::setShowFingers(bool on) {
    app().settings.setShowFingers(on);
}
void SettingsBridge::setVoice(bool on) {
    app().settings.setVoice(on);
}
void SettingsBridge::setVoiceRate(double rate) {
    app().settings.setVoiceRate(rate);
}
void SettingsBridge::setVoiceWords(bool on) {
    app().settings.setVoiceWords(on);
}
void SettingsBridge::setDailyGoal(double minutes) {
    app().settings.setDailyGoal(minutes);
}
// The control's double goes to the core as it is; targetWpm() then returns the whole number that
// the core holds.
void SettingsBridge::setTargetWpm(double wpm) {
    app().settings.setTargetWpm(wpm);
}
// The core decides what a press means in the current state. The outcome comes back through
// resetArmed() and resetLabelKey().
void SettingsBridge::pressReset() {
    app().settings.pressReset();
}

}  // namespace zv::host

/*
 * Connects the adaptive rules to the engine, the toasts and the letter strip. A recorded adaptive
 * run may open a letter, which is announced before the strip is rebuilt. A choice made on the
 * strip is stored first, then the strip is redrawn, and a run still waiting for its first key gets
 * a new text. Practice objects are created for each call, because their state lives in the shared
 * store.
 */
#include "progress/adaptive_runs.h"

#include <algorithm>

#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

// The pointer refers into the layout passed in, and is null when no row has a key with this code.
const KeyRecord* recordOf(const Layout& layout, std::string_view code) {
    for (const auto& row : layout.rows) {
        for (const KeyRecord& key : row) {
            if (key.code == code) return &key;
        }
    }
    return nullptr;
}

}  // namespace

std::string letterKeyName(Lang lang, char32_t letter) {
    const std::u32string text(1, letter);
    const KeyLookup* key = keyFor(lang, text);
    if (!key) return {};
    const Layout& layout = LAYOUTS()[lang];
    std::string name;
    if (layout.dir == Dir::rtl) {
        // The cap shows the letter itself; the Latin hint names the position.
        name = std::string(latinLabel(key->code));
    } else {
        const KeyRecord* record = recordOf(layout, key->code);
        // The shifted legend supplies the capital, so the letter e is named "E". Without a record
        // or a shifted legend, the letter itself is used.
        name = text::toUtf8(record && !record->shift.empty() ? record->shift : text);
    }
    // A position without a Latin label falls back to the letter, so a key that exists always gets
    // a name.
    if (name.empty()) name = text::toUtf8(text);
    return key->shift ? "Shift+" + name : name;
}

void AdaptiveRuns::init() {
    bus_.sessionRecorded.on([this](const SessionResult& result) {
        if (result.mode == ADAPTIVE_MODE) {
            if (const auto lang = parseLang(result.lang)) {
                AdaptivePractice practice(store_, *lang);
                // Opening the letter comes before the render below, so the rebuilt strip already
                // has its chip. The render stands outside the mode check because the key times
                // behind the chips are not tied to adaptive runs.
                if (const auto letter = practice.afterRun(result)) {
                    shell_.toast(t(shell_.uiLang(), "toast.newLetter",
                                   {{"letter", text::toUtf8(*letter)},
                                    {"key", letterKeyName(*lang, *letter)}}),
                                 "\U0001F513");  // 🔓
                }
            }
        }
        render();
    });
    bus_.langChanged.on([this](const std::string&) { render(); });
    bus_.settingsChanged.on([this](const std::string& name) {
        if (name == "targetWpm") render();
    });
    // Fills the strip once at the start, before an event arrives.
    render();
}

void AdaptiveRuns::start() {
    const std::string code(langCode(shell_.uiLang()));
    engine_.startPractice(
        PracticeOptions{nextText(code), std::string(ADAPTIVE_MODE), code, {}, 0, {}});
    shell_.showScreen(Screen::home);
}

std::string AdaptiveRuns::nextText(std::string_view lang) {
    // A code that names no known language falls back to the interface language.
    return AdaptivePractice(store_, parseLang(lang).value_or(shell_.uiLang())).nextText(rng_);
}

bool AdaptiveRuns::pin(std::size_t index) {
    AdaptivePractice practice(store_, shell_.uiLang());
    const std::u32string included = practice.included();
    // The index is checked before it is used, and a refused pin returns before anything is redrawn
    // or restarted.
    if (index >= included.size() || !practice.pin(included[index])) return false;
    render();
    refreshUnbegunRun();
    return true;
}

void AdaptiveRuns::autoFocus() {
    AdaptivePractice(store_, shell_.uiLang()).autoFocus();
    render();
    refreshUnbegunRun();
}

void AdaptiveRuns::setRealWords(bool on) {
    AdaptivePractice(store_, shell_.uiLang()).setRealWords(on);
    render();
    refreshUnbegunRun();
}

void AdaptiveRuns::refreshUnbegunRun() {
    const Run* run = engine_.run();
    // Replacing the text is limited to an adaptive run that is ready but has no key typed yet. A
    // run in progress keeps its text, and other modes are left alone.
    if (!run || run->mode != ADAPTIVE_MODE || !run->running || run->started) return;
    // The options are copied so that the restarted run differs in its text alone.
    PracticeOptions opts = run->opts;
    opts.text = nextText(opts.lang);
    engine_.startPractice(std::move(opts));
}

void AdaptiveRuns::render() {
    const Lang ui = shell_.uiLang();
    const AdaptivePractice practice(store_, ui);
    const char32_t focus = practice.focus();
    const auto pinned = practice.pinned();
    LetterStrip strip;
    strip.lang = ui;
    for (const LetterStanding& standing : practice.standings()) {
        LetterChip chip;
        chip.letter = text::toUtf8(standing.letter);
        chip.fraction = std::clamp(standing.confidence, 0.0, 1.0);
        chip.focus = standing.letter == focus;
        // The second condition matters for the division below: a letter can have enough presses
        // but no usable time, and then its confidence is 0.
        chip.timed = standing.presses >= AdaptivePractice::MIN_PRESSES && standing.confidence > 0;
        if (chip.timed) {
            // Dividing the target time by the confidence gives back the smoothed time: 300 ms at
            // 0.75 is 400 ms, which is then turned into words per minute.
            chip.wpm = wpmOf(practice.targetMs() / standing.confidence);
            chip.speedText = t(ui, "adaptive.wpm", {{"wpm", numberText(ui, chip.wpm)}});
        } else {
            chip.speedText = t(ui, "adaptive.untimed");
        }
        chip.name = t(ui, chip.focus ? "adaptive.chipFocus" : "adaptive.chip",
                      {{"letter", chip.letter}, {"speed", chip.speedText}});
        strip.chips.push_back(std::move(chip));
    }
    if (const auto next = practice.nextLetter()) {
        strip.next = text::toUtf8(*next);
        strip.nextName = t(ui, "adaptive.chipLocked", {{"letter", strip.next}});
    }
    strip.pinned = pinned.has_value();
    strip.realWords = practice.realWords();
    // The strip is assembled aside and swapped in whole before the notification, so observers see
    // a complete one.
    strip_ = std::move(strip);
    changed.notify();
}

}  // namespace zv

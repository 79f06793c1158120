#pragma once
// Adaptive practice in the window: its runs in the interface language, the next letter opened
// after a recorded adaptive run (told by a toast naming the letter and its key), and the letter
// strip above the text: a chip per included letter coloured by its confidence, the focus, the
// next letter still locked, the "auto" and "real words" controls. The rules are
// AdaptivePractice's (progress/adaptive.h); this module wires them to the engine, the bus and
// the views.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/observers.h"
#include "core/random.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"
#include "progress/adaptive.h"

namespace zv {

inline constexpr std::string_view ADAPTIVE_MODE = "adaptive";

// One chip of the strip.
struct LetterChip {
    std::string letter;     // UTF-8
    double fraction = 0;    // confidence now, held to 0..1: error colour at 0, success colour at 1
    bool focus = false;     // the letter the next text holds most
    bool timed = false;     // at least MIN_PRESSES timed presses
    int wpm = 0;            // its smoothed time as words per minute, when timed
    std::string speedText;  // "34 WPM", or "not timed yet"
    std::string name;       // what a screen reader says: the letter, its speed, focus or not
};

struct LetterStrip {
    Lang lang = Lang::ug;
    std::vector<LetterChip> chips;  // the included letters in order
    std::string next;               // the letter that opens next; empty once all are included
    std::string nextName;           // its accessible name
    bool pinned = false;            // a chip holds the focus until "auto"
    bool realWords = false;
};

// The key that types `letter` in `lang`'s layout, as the learner finds it: the cap's capital in
// a Latin layout ("E", "İ"), the US legend of the position in an Arabic-script one ("E"), with
// "Shift+" before when the letter needs it; empty when no key types it.
std::string letterKeyName(Lang lang, char32_t letter);

class AdaptiveRuns {
public:
    AdaptiveRuns(Store& store, Shell& shell, Bus& bus, Engine& engine, Rng& rng)
        : store_(store), shell_(shell), bus_(bus), engine_(engine), rng_(rng) {}

    // After a recorded adaptive run: the next letter when it opens, with its toast. The strip
    // is drawn afresh on every recorded run, a language change and a change of the target.
    void init();

    // Starts an adaptive run in the interface language and shows home.
    void start();
    // The text of the next adaptive run in `lang` (the result dialog's "new text").
    std::string nextText(std::string_view lang);

    // Chip `index` holds the focus of the next runs until autoFocus. A run not begun yet is
    // given a fresh text at once, so the choice shows; false for an index past the chips.
    bool pin(std::size_t index);
    void autoFocus();
    void setRealWords(bool on);

    // The interface language's practice, for the diagnostic state.
    AdaptivePractice practice() const { return AdaptivePractice(store_, shell_.uiLang()); }
    const LetterStrip& strip() const { return strip_; }
    // The strip changed.
    Observers<> changed;

private:
    void render();
    // A run of this mode that no key has begun gets the text that follows the change.
    void refreshUnbegunRun();

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    Rng& rng_;
    LetterStrip strip_;
};

}  // namespace zv

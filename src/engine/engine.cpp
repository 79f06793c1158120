#include "engine/engine.h"

#include <array>

#include "i18n/numbers.h"
#include "keyboard/equivalents.h"
#include "text/utf.h"

namespace zv {
namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isVowel(char32_t c) {
    return VOWELS.find(c) != std::u32string_view::npos;
}

// The character whose key types `c` in this run: a learner's own text may hold characters the
// layout lacks, which take an equivalent's key or (0) none. Built-in texts, and whatever the
// system layout produces, go by the characters themselves.
char32_t typedIn(const Run& run, char32_t c) {
    return run.mode == "custom" ? typedAs(run.lang, c) : c;
}

std::string wholeNumber(double x) {
    return std::to_string(static_cast<std::int64_t>(roundHalfUp(x)));
}

}  // namespace

Engine::Engine(Shell& shell, Bus& bus, Scheduler& scheduler, EnginePorts ports, Recorder recorder)
    : shell_(shell),
      bus_(bus),
      scheduler_(scheduler),
      ports_(ports),
      recorder_(std::move(recorder)) {}

Engine::~Engine() {
    stopTimer();
}

void Engine::init() {
    bus_.virtualKey.on([this](const VirtualKey& key) {
        if (!typingAllowed()) return;
        const std::u32string_view candidate = key.ch;
        feed(&candidate, 1, key.code, key.ch);
    });
}

void Engine::startPractice(PracticeOptions opts) {
    stopTimer();
    Run run;
    run.lang = parseLang(opts.lang).value_or(shell_.uiLang());
    run.mode = opts.mode.empty() ? "free" : opts.mode;
    run.lessonId = opts.lessonId;
    run.durationSec = opts.durationSec > 0 ? opts.durationSec : 0;
    run.chars = text::toU32(opts.text);
    run.cells.assign(run.chars.size(), 0);
    run.opts = std::move(opts);
    run_ = std::move(run);
    nextAction_ = nullptr;
    passOver();
    if (run_->i < run_->cells.size()) run_->cells[run_->i] |= CELL_CURRENT;

    if (ports_.keyboard.currentLang() != run_->lang) ports_.keyboard.renderKeyboard(run_->lang);
    ports_.display.layOut(*run_);
    ports_.display.setLabel(*run_);
    stats_.time = fmtTime(run_->timed() ? run_->durationSec : 0);
    refreshStats();
    setNextKeyHints();
    if (events_) events_->started(*run_);
    bus_.practiceStarted.emit(run_->opts);
    // Nothing in a learner's text can be typed: the run is over as soon as it starts.
    if (run_ && run_->i >= run_->chars.size() && !run_->chars.empty() && !run_->timed()) finish();
}

std::size_t Engine::passOver() {
    Run& run = *run_;
    const std::size_t from = run.i;
    while (run.i < run.chars.size() && typedIn(run, run.chars[run.i]) == 0) {
        run.cells[run.i] =
            static_cast<std::uint8_t>((run.cells[run.i] & ~CELL_CURRENT) | CELL_DONE);
        ++run.i;
    }
    return run.i - from;
}

void Engine::restart() {
    if (run_) startPractice(run_->opts);
}

// Leaves the run in place but unfinished, with nothing recorded. Typing stays refused until a new
// start, since nothing else sets `running` again.
void Engine::stopPractice() {
    if (!run_) return;
    stopTimer();
    run_->running = false;
}

std::optional<EngineState> Engine::getState() const {
    if (!run_) return std::nullopt;
    return EngineState{run_->running,
                       run_->finished,
                       run_->i,
                       run_->hits,
                       run_->misses,
                       run_->mode,
                       std::string(langCode(run_->lang)),
                       run_->chars.size()};
}

// The gate for both key routes. It also guarantees the run that `feed` dereferences, and refuses
// keys once a run has finished.
bool Engine::typingAllowed() const {
    return run_ && run_->running && !shell_.uiLocked() && shell_.screen() == Screen::home;
}

bool Engine::onKeyPress(const KeyPress& key) {
    if (!typingAllowed()) return false;
    if (key.ctrl || key.alt || key.meta) return false;

    std::array<std::u32string_view, 2> candidates;
    std::size_t count = 0;
    char32_t produced[2];
    std::u32string_view given = U" ";  // what the key gives in the practice layout
    if (key.code == "Space") {
        candidates[count++] = U" ";
    } else {
        // Control characters (Escape, Enter, Tab, Backspace) are keys, not text to type.
        if (text::decodeShort(key.text, produced, 1) == 1 && !isControl(produced[0])) {
            candidates[count++] = std::u32string_view(produced, 1);
        }
        const std::u32string_view mapped = LAYOUTS()[run_->lang].typed(key.code, key.shift);
        given = mapped;
        if (!mapped.empty() && (count == 0 || mapped != candidates[0])) {
            candidates[count++] = mapped;
        }
    }
    if (count == 0) return false;  // a bare modifier, a function key, Escape

    ports_.keyboard.pressVisual(key.code);
    feed(candidates.data(), count, key.code, given);
    return true;
}

void Engine::feed(const std::u32string_view* candidates, std::size_t count, std::string_view code,
                  std::u32string_view given) {
    Run& run = *run_;
    if (run.i >= run.chars.size()) return;  // a timed run whose text ran out
    if (!run.started) startClock();

    std::size_t length = 0;
    for (std::size_t k = 0; k < count && length == 0; ++k) {
        if (!candidates[k].empty()) length = matchLength(candidates[k]);
    }
    // Noted before the keystroke moves on: the last one finishes the run.
    noteKeyStroke(length > 0, length, given);
    if (length > 0) {
        accept(length);
    } else {
        fail(code);  // however many candidates failed, it is one miss
    }
    if (run_) refreshStats();
}

// Returns how many text characters the candidate completes, 0 for a mismatch, and never more than
// are left. For a hamza followed by alef, typing alef gives 2, while typing the hamza gives 1 and
// leaves the alef for the next key.
std::size_t Engine::matchLength(std::u32string_view c) const {
    const Run& run = *run_;
    const char32_t expected = run.chars[run.i];
    const bool hasNext = run.i + 1 < run.chars.size();
    // The hamza carrier of a vowel-initial syllable comes by itself with the vowel.
    if (expected == HAMZA && hasNext && isVowel(run.chars[run.i + 1])) {
        if (c.size() == 1 && c[0] == HAMZA) return 1;
        if (c.size() == 1 && c[0] == run.chars[run.i + 1]) return 2;
        // Such a pair is settled here: neither a two-character key nor an equivalent is tried for
        // it.
        return 0;
    }
    if (c.size() > 1) {  // a lam-alef key: both characters must stand in the text
        if (run.i + c.size() > run.chars.size()) return 0;
        return std::u32string_view(run.chars).substr(run.i, c.size()) == c ? c.size() : 0;
    }
    if (c[0] == expected) return 1;
    // A character the layout does not type takes the key of its equivalent.
    const char32_t equivalent = typedIn(run, expected);
    return equivalent != expected && equivalent != 0 && c[0] == equivalent ? 1 : 0;
}

void Engine::accept(std::size_t n) {
    Run& run = *run_;
    const std::size_t from = run.i;
    for (std::size_t k = from; k < from + n; ++k) {
        run.cells[k] = static_cast<std::uint8_t>((run.cells[k] & ~CELL_CURRENT) | CELL_DONE);
        ++run.errorMap[run.chars[k]].hit;
    }
    run.i += n;
    run.hits += static_cast<std::int64_t>(n);
    ports_.sounds.key(true);

    if (run.opts.stream && run.chars.size() - run.i < TOP_UP_BELOW) {
        const std::size_t oldSize = run.chars.size();
        run.chars += U' ';
        run.chars += text::toU32(run.opts.stream(TOP_UP_WORDS));
        run.cells.resize(run.chars.size(), 0);
        ports_.display.appendCells(run, oldSize);
    }
    const std::size_t skipped = passOver();
    ports_.display.cellsChanged(run, from, n + skipped);
    if (run.i >= run.chars.size() && !run.timed()) {
        finish();
        return;
    }
    setNextKeyHints();
    if (events_) events_->advanced(run);
}

void Engine::noteKeyStroke(bool correct, std::size_t length, std::u32string_view given) {
    Run& run = *run_;
    const double now = scheduler_.nowMs();
    KeyStroke stroke;
    // The character whose key was due. Before a vowel the hamza carrier is typed with the
    // vowel's key, so a miss there, or the keystroke that types both, counts for the vowel; a
    // lam-alef key counts for its alef, the last character it types.
    const std::size_t last = correct ? run.i + length - 1 : run.i;
    stroke.expected = run.chars[last];
    if (!correct && stroke.expected == HAMZA && last + 1 < run.chars.size() &&
        isVowel(run.chars[last + 1])) {
        stroke.expected = run.chars[last + 1];
    }
    stroke.correct = correct;
    stroke.typed = correct ? std::u32string(1, stroke.expected) : std::u32string(given);
    if (run.lastAccepted) stroke.ms = now - *run.lastAccepted;
    run.keyTimes.add(stroke);
    if (correct) run.lastAccepted = now;
}

void Engine::fail(std::string_view code) {
    Run& run = *run_;
    ++run.misses;
    ++run.errorMap[run.chars[run.i]].miss;
    run.cells[run.i] |= CELL_ERR;  // stays after the character is finally typed
    ports_.display.cellsChanged(run, run.i, 1);
    ports_.display.missed(run);
    ports_.sounds.key(false);
    if (!code.empty()) ports_.keyboard.flashWrong(code);
    if (events_) events_->missed(run);
}

// Past the end of a timed run's text the hint stays empty, and without a key found no finger is
// highlighted.
void Engine::setNextKeyHints() {
    Run& run = *run_;
    std::u32string_view hint;
    if (run.i < run.chars.size()) {
        run.cells[run.i] |= CELL_CURRENT;
        ports_.display.cellsChanged(run, run.i, 1);
        ports_.display.scrollToCurrent(run);
        hint = std::u32string_view(run.chars).substr(run.i, 1);
        // The learner types the vowel and lets the hamza come by itself.
        if (hint[0] == HAMZA && run.i + 1 < run.chars.size() && isVowel(run.chars[run.i + 1])) {
            hint = std::u32string_view(run.chars).substr(run.i + 1, 1);
        } else if (const char32_t equivalent = typedIn(run, hint[0]);
                   equivalent != 0 && equivalent != hint[0]) {
            // Kept in a member because the hint is a view, and the local `equivalent` is gone
            // before the view is used.
            equivalentHint_ = equivalent;
            hint = std::u32string_view(&equivalentHint_, 1);
        }
    }
    const KeyLookup* key = ports_.keyboard.setNextKey(hint);
    ports_.fingers.highlight(key ? key->finger : std::string_view());
}

void Engine::startClock() {
    run_->started = scheduler_.nowMs();
    run_->timerId = scheduler_.setInterval(TICK_MS, [this] { tick(); });
}

// Clearing the id makes a second call harmless.
void Engine::stopTimer() {
    if (run_ && run_->timerId) {
        scheduler_.cancel(*run_->timerId);
        run_->timerId.reset();
    }
}

double Engine::elapsedSeconds() const {
    if (!run_ || !run_->started) return 0;
    return (scheduler_.nowMs() - *run_->started) / 1000;
}

double Engine::liveWpm() const {
    const double minutes = elapsedSeconds() / 60;
    return minutes > 0.016 ? (static_cast<double>(run_->hits) / 5) / minutes : 0;
}

void Engine::tick() {
    if (!run_ || !run_->running) return;
    if (run_->timed()) {
        // Checked only on ticks, so a timed run ends at the first tick at or after zero, not at
        // the exact moment.
        const double remaining = run_->durationSec - elapsedSeconds();
        stats_.time = fmtTime(remaining);
        ports_.display.setLabelTime(stats_.time);
        if (remaining <= 0) {
            finish();
            return;
        }
    } else {
        stats_.time = fmtTime(elapsedSeconds());
    }
    stats_.wpm = wholeNumber(liveWpm());
    ports_.display.setStats(stats_);
}

void Engine::refreshStats() {
    const Run& run = *run_;
    stats_.wpm = wholeNumber(liveWpm());
    const std::int64_t strokes = run.hits + run.misses;
    stats_.acc = percentText(
        shell_.uiLang(), strokes == 0 ? std::string("100")
                                      : wholeNumber(static_cast<double>(run.hits) / strokes * 100));
    stats_.err = std::to_string(run.misses);
    ports_.display.setStats(stats_);
}

void Engine::finish() {
    Run& run = *run_;
    if (run.finished) return;  // a tick and a keystroke never finish a run twice
    run.finished = true;
    run.running = false;
    stopTimer();

    SessionResult result;
    result.lang = std::string(langCode(run.lang));
    result.mode = run.mode;
    result.wpm = round1(liveWpm());
    const std::int64_t strokes = run.hits + run.misses;
    result.acc = strokes == 0 ? 100 : round1(static_cast<double>(run.hits) / strokes * 100);
    result.errors = run.misses;
    result.chars = run.hits;
    result.seconds = round1(elapsedSeconds());
    result.errorMap = run.errorMap;
    result.keyTimes = run.keyTimes;
    if (!run.lessonId.empty()) result.lessonId = run.lessonId;

    // Recording comes first, so the dialog can show the record badge and offer a lesson that
    // the stars just stored have unlocked.
    if (recorder_) result = recorder_(std::move(result));
    nextAction_ = ports_.dialog.showResult(result, run);
    ports_.sounds.finish(result.acc >= 90);
    ports_.keyboard.setNextKey({});
    ports_.fingers.highlight({});
    if (events_) events_->finished(run, result);
}

void Engine::resultNext() {
    shell_.closeModal();
    // Calls a copy, because an action that starts a new run clears `nextAction_` and would
    // otherwise destroy the function while it executes.
    if (auto action = nextAction_) action();
}

}  // namespace zv

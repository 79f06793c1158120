#pragma once
// The typing engine: one practice run at a time, from its laid-out text to its recorded result.
// Stop on error: a wrong keystroke is counted and marked but never advances the position.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/session.h"
#include "core/shell.h"
#include "engine/ports.h"

namespace zv {

// Cell states of the practice text; a cell may be done and err, or current and err.
enum CellState : std::uint8_t { CELL_CURRENT = 1, CELL_DONE = 2, CELL_ERR = 4 };

// The eight Uyghur vowel letters and the hamza carrier that precedes them syllable-initially.
inline constexpr std::u32string_view VOWELS = U"\u0627\u06D5\u06D0\u0649\u0648\u06C7\u06C6\u06C8";
inline constexpr char32_t HAMZA = U'\u0626';

struct Run {
    PracticeOptions opts;
    Lang lang = Lang::ug;
    std::string mode = "free";
    std::string lessonId;
    int durationSec = 0;
    std::u32string chars;
    std::vector<std::uint8_t> cells;  // CellState bits, in step with chars
    std::size_t i = 0;
    std::int64_t hits = 0;
    std::int64_t misses = 0;
    RunErrorMap errorMap;
    RunKeyTimes keyTimes;
    std::optional<double> started;
    std::optional<double> lastAccepted;  // when the last correct keystroke came
    std::optional<Scheduler::TimerId> timerId;
    bool running = true;
    bool finished = false;

    bool timed() const { return durationSec > 0; }
    Dir dir() const { return LAYOUTS()[lang].dir; }
};

// A key press as the host delivers it.
struct KeyPress {
    std::string_view code;  // position-based key code: KeyQ, Digit1, Space, Escape …
    std::string_view text;  // the characters the system layout produced, UTF-8
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;  // the Windows or Command key
};

struct EngineState {
    bool running = false;
    bool finished = false;
    std::size_t i = 0;
    std::int64_t hits = 0;
    std::int64_t misses = 0;
    std::string mode;
    std::string lang;
    std::size_t len = 0;
};

struct EnginePorts {
    KeyboardMarks& keyboard;
    FingerMarks& fingers;
    KeySounds& sounds;
    PracticeDisplay& display;
    ResultDialog& dialog;
};

class Engine {
public:
    static constexpr double TICK_MS = 250;
    static constexpr std::size_t TOP_UP_BELOW = 40;  // characters left after the position
    static constexpr int TOP_UP_WORDS = 24;

    Engine(Shell& shell, Bus& bus, Scheduler& scheduler, EnginePorts ports, Recorder recorder);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Registers the on-screen key handler on the bus.
    void init();

    void startPractice(PracticeOptions opts);
    void restart();
    void stopPractice();
    std::optional<EngineState> getState() const;
    const Run* run() const { return run_ ? &*run_ : nullptr; }

    // The window key handler. Returns true when the key was taken for typing, so that the host
    // suppresses its default effect.
    bool onKeyPress(const KeyPress& key);

    // The result dialog's next button: closes the dialog, then runs the action chosen for it.
    void resultNext();

    const EnginePorts& ports() const { return ports_; }
    // The one follower of the run's events (null: none).
    void follow(RunEvents* events) { events_ = events; }
    double elapsedSeconds() const;
    double liveWpm() const;
    const LiveStats& stats() const { return stats_; }

private:
    bool typingAllowed() const;
    // `given` is what the key gives in the practice layout, for the mix-ups a wrong key counts.
    void feed(const std::u32string_view* candidates, std::size_t count, std::string_view code,
              std::u32string_view given);
    std::size_t matchLength(std::u32string_view candidate) const;
    void accept(std::size_t n);
    // One keystroke into the run's key times; `length` is how many characters it typed.
    void noteKeyStroke(bool correct, std::size_t length, std::u32string_view given);
    // In a custom run, marks done and uncounted the characters from the position on that no
    // key types, even through an equivalent; returns how many.
    std::size_t passOver();
    void fail(std::string_view code);
    void setNextKeyHints();
    void startClock();
    void tick();
    void refreshStats();
    void finish();
    void stopTimer();

    Shell& shell_;
    Bus& bus_;
    Scheduler& scheduler_;
    EnginePorts ports_;
    Recorder recorder_;
    std::optional<Run> run_;
    LiveStats stats_;
    std::function<void()> nextAction_;
    RunEvents* events_ = nullptr;
    char32_t equivalentHint_ = 0;  // the lit key's character when it stands in for another
};

}  // namespace zv

#pragma once
// The recording pipeline: a finished run goes into the history, the per-character counts, the
// key times, pair times and mix-ups (key_times), the minutes of the day, the streak and the best
// speed, with the goal and record notices; the document is saved once and `session-recorded` goes
// out. Also the streak chip's state.

#include <cstdint>

#include "core/bus.h"
#include "core/observers.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

class SessionRecorder {
public:
    static constexpr std::int64_t MIN_CHARS = 10;
    static constexpr std::size_t HISTORY_CAP = 500;
    static constexpr std::size_t DAILY_MINUTES_CAP = 400;
    static constexpr double RECORD_MIN_WPM = 15;
    static constexpr std::int64_t RECORD_MIN_CHARS = 30;

    SessionRecorder(Store& store, Shell& shell, Bus& bus)
        : store_(store), shell_(shell), bus_(bus) {}

    // Records a run and returns it with `date` and `isRecord`; runs under MIN_CHARS correct
    // characters come back unchanged and leave no trace.
    SessionResult recordSession(SessionResult result);

    // The chip shows the current streak while it is alive (last day today or yesterday), else 0.
    void updateStreakChip();
    std::int64_t streakNumber() const { return streakNumber_; }
    bool streakZero() const { return streakNumber_ == 0; }
    Observers<> streakChanged;

private:
    Store& store_;
    Shell& shell_;
    Bus& bus_;
    std::int64_t streakNumber_ = 0;
};

}  // namespace zv

#pragma once
// The record that starts a run and the record a finished run produces.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/keystrokes.h"
#include "core/store.h"

namespace zv {

struct PracticeOptions {
    std::string text;      // UTF-8; required
    std::string mode;      // free, lesson, test, weak or custom; empty means free
    std::string lang;      // practice language; empty means the interface language
    std::string lessonId;  // lesson runs only
    int durationSec = 0;   // 0: untimed
    // Endless runs: returns that many further words joined by single spaces.
    std::function<std::string(int words)> stream;
};

struct ErrorSlot {
    std::int64_t hit = 0;
    std::int64_t miss = 0;
};

// Per-character counts of one run, in the order characters were first met.
class RunErrorMap {
public:
    ErrorSlot& operator[](char32_t c);
    const std::vector<std::pair<char32_t, ErrorSlot>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<char32_t, ErrorSlot>> entries_;
};

struct SessionResult {
    std::string lang;
    std::string mode;
    double wpm = 0;
    double acc = 100;
    std::int64_t errors = 0;
    std::int64_t chars = 0;
    double seconds = 0;
    RunErrorMap errorMap;
    RunKeyTimes keyTimes;  // recorded, not part of toJson
    std::optional<std::string> lessonId;
    // Added when the run is recorded.
    std::optional<std::string> date;
    std::optional<bool> isRecord;

    // Fields in their documented order; lessonId null when there is none.
    Json toJson() const;
};

// Multiplies by 10, rounds halves upward, divides by 10.
inline double round1(double x) {
    return std::floor(x * 10 + 0.5) / 10;
}
// Rounds halves upward to a whole number.
inline double roundHalfUp(double x) {
    return std::floor(x + 0.5);
}

// Seconds as minutes, a colon and two-digit seconds: 0 → "0:00", 59.5 → "1:00", 3600 → "60:00".
std::string fmtTime(double seconds);

}  // namespace zv

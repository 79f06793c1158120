#pragma once
// The stored key times, pair times and mix-ups as the heat board reads them: a character's speed
// against the target, the most frequent mix-ups and the slowest pairs of one language or of all.
// The document is read defensively: an entry of the wrong type counts as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "core/store.h"
#include "settings/target_speed.h"

namespace zv {

// One character's time at a speed: a word is five characters, so at the default target
// 60 000 / (35 × 5) ≈ 343 ms.
inline constexpr double MS_PER_WPM = 12000;  // ms per character × WPM
inline constexpr double TARGET_MS = MS_PER_WPM / DEFAULT_TARGET_WPM;

// One character's time at the stored target speed.
inline double targetMsOf(const Json& data) {
    return MS_PER_WPM / storedTargetWpm(data);
}

// The fewest timed presses for which a character's or a pair's time counts.
inline constexpr std::int64_t MIN_TIMED = 5;
// How many entries each list shows.
inline constexpr std::size_t LIST_COUNT = 5;

// One stored time: timed presses and the smoothed time in ms.
struct TimedSlot {
    std::int64_t n = 0;
    double ms = 0;
};

// The entry `text` of `member` ("keyTimes" or "pairTimes") for `lang`: none when absent, of the
// wrong type, or without a positive finite time.
std::optional<TimedSlot> timedSlot(const Json& data, std::string_view member, Lang lang,
                                   std::string_view text);

// The time of one character with at least MIN_TIMED presses; none otherwise, or for a text that
// is not one character (a lam-alef key).
std::optional<double> keyMsFor(const Json& data, Lang lang, std::u32string_view ch);

// Whether any letter has a time.
bool hasSpeedData(const Json& data, Lang lang);

// A time as words per minute, a whole number (half up).
int wpmOf(double ms);

// How far a time falls behind the target: 0 at the target or faster, 1 at twice its time or
// slower, linear between.
double slowShare(double ms, double targetMs = TARGET_MS);

// One stored mix-up, as the lists show it.
struct StoredMixup {
    Lang lang;
    std::string expected;  // UTF-8, one character
    std::string typed;
    std::int64_t count = 0;
};

// The most frequent mix-ups of `lang`, or of all languages when none: highest count first, ties
// in language order, then by the expected and the typed character. At most `count`.
std::vector<StoredMixup> topMixups(const Json& data, std::optional<Lang> lang,
                                   std::size_t count = LIST_COUNT);

struct SlowPair {
    Lang lang;
    std::string pair;  // UTF-8, two characters
    double ms = 0;
    std::int64_t n = 0;
};

// The slowest pairs with at least MIN_TIMED timed presses, of `lang` or of all languages:
// slowest first, ties by more presses, then language order, then the pair. At most `count`.
std::vector<SlowPair> slowestPairs(const Json& data, std::optional<Lang> lang,
                                   std::size_t count = LIST_COUNT);

}  // namespace zv

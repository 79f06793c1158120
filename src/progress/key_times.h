#pragma once
// What the document keeps of every recorded run's keystrokes, per practice language: the
// smoothed time of each character (`keyTimes`) and of each two-letter pair (`pairTimes`), and how
// often a key gave one character where another was due (`mixups`).

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/keystrokes.h"
#include "core/store.h"

namespace zv {

struct KeyTimeLimits {
    static constexpr double SMOOTHING = 0.1;               // the weight of a later run's mean
    static constexpr std::size_t PAIRS = 400;              // per language
    static constexpr std::size_t TYPED_PER_EXPECTED = 20;  // mix-ups per expected character
    // A shorter run leaves no times: a burst of a few keys says little about a letter's speed.
    static constexpr double MIN_RUN_SECONDS = 1;
};

// The smoothed time after a run whose mean is `runMeanMs`: the mean itself when nothing was
// timed before, else the stored time moved by SMOOTHING towards the mean.
double smoothedMs(std::int64_t storedCount, double storedMs, double runMeanMs);

// Adds one run's times and mix-ups under `lang`; the least used pairs and mix-ups beyond the
// limits are dropped. Each entry of a time is {"n", "ms", "best"}: the timed presses, the
// smoothed time and the lowest smoothed time reached.
void recordKeyTimes(Json& data, const std::string& lang, const RunKeyTimes& run);

}  // namespace zv

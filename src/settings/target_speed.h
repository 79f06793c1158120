#pragma once
// The learner's target speed, `settings.targetWpm`: what the heat board's Speed view measures
// against and what adaptive practice asks of every letter before it opens the next one.

#include "core/store.h"

namespace zv {

inline constexpr int DEFAULT_TARGET_WPM = 35;
inline constexpr int MIN_TARGET_WPM = 10;
inline constexpr int MAX_TARGET_WPM = 120;
inline constexpr int TARGET_WPM_STEP = 5;

// `wpm` held to MIN..MAX in whole steps (halves up); the least for a value that is no number.
int heldTargetWpm(double wpm);

// The stored setting held as heldTargetWpm does; the default when it is absent or no number.
int storedTargetWpm(const Json& data);

}  // namespace zv

#pragma once
// How much larger the learner has made the whole interface, in per cent of the design's sizes:
// stored as settings.interfaceScale, read back held to its bounds and on its steps, so that a
// hand-edited document never shows a size the shortcuts could not reach.

#include <algorithm>
#include <cmath>

#include "core/store.h"

namespace zv {

inline constexpr int INTERFACE_SCALE_MIN = 80;
inline constexpr int INTERFACE_SCALE_MAX = 200;
inline constexpr int INTERFACE_SCALE_STEP = 10;
inline constexpr int INTERFACE_SCALE_DEFAULT = 100;

// A per cent held to the bounds and rounded to the nearest step (halves up).
inline int heldInterfaceScale(double percent) {
    if (!std::isfinite(percent)) return INTERFACE_SCALE_DEFAULT;
    const double held =
        std::clamp(percent, double(INTERFACE_SCALE_MIN), double(INTERFACE_SCALE_MAX));
    const double steps = std::floor((held - INTERFACE_SCALE_MIN) / INTERFACE_SCALE_STEP + 0.5);
    return INTERFACE_SCALE_MIN + static_cast<int>(steps) * INTERFACE_SCALE_STEP;
}

// The stored value as the interface uses it: anything but a number reads as the default.
inline int interfaceScalePercent(const Json& stored) {
    return stored.is_number() ? heldInterfaceScale(stored.get<double>()) : INTERFACE_SCALE_DEFAULT;
}

}  // namespace zv

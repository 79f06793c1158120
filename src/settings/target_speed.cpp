/*
 * Snaps typing speeds to the allowed steps, and reads the stored one through the same snapping.
 */
#include "settings/target_speed.h"

#include <algorithm>
#include <cmath>

namespace zv {

int heldTargetWpm(double wpm) {
    if (!std::isfinite(wpm)) return MIN_TARGET_WPM;
    const double held = std::clamp(wpm, double(MIN_TARGET_WPM), double(MAX_TARGET_WPM));
    // With a step of 5, 42.5 gives floor(9.0) and so 45, while 42 gives floor(8.9) and so 40.
    return static_cast<int>(std::floor(held / TARGET_WPM_STEP + 0.5)) * TARGET_WPM_STEP;
}

int storedTargetWpm(const Json& data) {
    if (!data.is_object()) return DEFAULT_TARGET_WPM;
    const auto settings = data.find("settings");
    if (settings == data.end() || !settings->is_object()) return DEFAULT_TARGET_WPM;
    const auto stored = settings->find("targetWpm");
    if (stored == settings->end() || !stored->is_number()) return DEFAULT_TARGET_WPM;
    const double wpm = stored->get<double>();
    // A stored infinity would otherwise come back as the minimum.
    return std::isfinite(wpm) ? heldTargetWpm(wpm) : DEFAULT_TARGET_WPM;
}

}  // namespace zv

#pragma once
// The one clamp every stored number goes through on its way to the screen or back to the
// document. A hand-edited document may hold 1e300 seconds, a count of 2^53 or a negative count;
// read through here, none of them overflows an integer conversion, none is written back above
// the largest whole number a double holds exactly, and none shows below zero.

#include <cmath>
#include <cstdint>
#include <string>

#include "core/store.h"

namespace zv {

// 2^53 − 1: every whole number up to it survives the trip through a double exactly.
inline constexpr std::int64_t MAX_COUNT = 9007199254740991;

// A figure (minutes, seconds, a speed) within [0, MAX_COUNT]; NaN is 0.
inline double clampFigure(double value) {
    if (!(value > 0)) return 0;
    return value < static_cast<double>(MAX_COUNT) ? value : static_cast<double>(MAX_COUNT);
}

// A count within [0, MAX_COUNT].
inline std::int64_t clampCount(std::int64_t value) {
    return value < 0 ? 0 : value > MAX_COUNT ? MAX_COUNT : value;
}

// The sum of two counts, held at MAX_COUNT instead of overflowing.
inline std::int64_t addCounts(std::int64_t a, std::int64_t b) {
    a = clampCount(a);
    b = clampCount(b);
    return a > MAX_COUNT - b ? MAX_COUNT : a + b;
}

// A stored figure: a finite number clamped, anything else `fallback`.
inline double storedFigure(const Json& value, double fallback = 0) {
    if (!value.is_number()) return fallback;
    const double v = value.get<double>();
    return std::isfinite(v) ? clampFigure(v) : fallback;
}

// A stored count: a whole number (written as an integer or as a whole float), clamped; anything
// else 0. An integer beyond int64 (unsigned in the parser) is held at MAX_COUNT.
inline std::int64_t storedCount(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(MAX_COUNT) ? MAX_COUNT : static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return clampCount(value.get<std::int64_t>());
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (std::isfinite(v) && v == std::floor(v))
            return static_cast<std::int64_t>(clampFigure(v));
    }
    return 0;
}

// A figure rounded half up to a whole number, safe to hold in an integer.
inline std::int64_t wholeFigure(double value) {
    return static_cast<std::int64_t>(clampFigure(std::floor(clampFigure(value) + 0.5)));
}

// A figure as a whole number in Western digits.
inline std::string wholeText(double value) {
    return std::to_string(wholeFigure(value));
}

}  // namespace zv

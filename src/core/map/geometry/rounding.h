#pragma once

#include <cmath>
#include <limits>

#include "platform/int_types.h"

namespace mv {

// Truncates toward zero, saturating at the i32 range; NaN gives 0. Every f64-to-integer
// conversion of the engine goes through here or RoundToInt, so a far-away point or a broken
// value never becomes an undefined cast.
constexpr i32 SaturateToInt(f64 value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<i32>::max();
    if (value <= -2147483648.0) return std::numeric_limits<i32>::min();
    return static_cast<i32>(value);
}

// Rounds half away from zero (x + 0.5 truncated for x >= 0, x - 0.5 for x < 0), saturating.
constexpr i32 RoundToInt(f64 value) {
    return SaturateToInt(value >= 0.0 ? value + 0.5 : value - 0.5);
}

}  // namespace mv

#pragma once

#include <limits>
#include <numbers>

#include "platform/int_types.h"

namespace mv::test {

// The numbers the tests write angles, bounds and edge cases with, defined once for all of them.
inline constexpr f64 kPi = std::numbers::pi;
inline constexpr f64 kNaN = std::numeric_limits<f64>::quiet_NaN();
inline constexpr f64 kInf = std::numeric_limits<f64>::infinity();
inline constexpr i32 kIntMax = std::numeric_limits<i32>::max();
inline constexpr i32 kIntMin = std::numeric_limits<i32>::min();

}  // namespace mv::test

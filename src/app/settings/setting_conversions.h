#pragma once

#include <algorithm>

#include "core/map/geometry/rounding.h"
#include "platform/int_types.h"

namespace mv {

// How stored settings become working values and back, where the two differ.

// Angles: radians x 10^8, rounded half away from zero.
constexpr i32 StoredAngle(f64 radians) {
    return RoundToInt(radians * 1e8);
}
constexpr f64 AngleFromStored(i32 stored) {
    return stored * 1e-8;
}

// The perspective tilt: degrees x 10, truncated toward zero.
constexpr i32 StoredTilt(f64 degrees) {
    return SaturateToInt(degrees * 10.0);
}
constexpr f64 TiltFromStored(i32 stored) {
    return stored * 0.1;
}

// The on-map tap zones: bit 2 (an old layout) stands for all five buttons, and the menu button
// (bit 128) is always there.
constexpr u32 TouchButtonsFromStored(i32 stored) {
    constexpr u32 kAllFive = 124;
    constexpr u32 kMenuButton = 128;
    const u32 bits = static_cast<u32>(stored);
    return ((bits & 2) != 0 ? kAllFive : bits) | kMenuButton;
}

// The auto-zoom step, 1 to 10.
constexpr i8 AutoZoomStepFromStored(i32 stored) {
    return static_cast<i8>(std::clamp(stored, 1, 10));
}

}  // namespace mv

#pragma once

#include "core/map/rounding.h"
#include "platform/int_types.h"

namespace mv {

// Written once so that every conversion of the engine and its tools rounds alike.
inline constexpr f64 kDegreesPerRadian = 57.29577951308232;
inline constexpr f64 kRadiansPerDegree = 0.017453292519943295;

// Under this angle (20 degrees) a turn counts as going straight on.
inline constexpr f64 kStraightOnRadians = 0.3490658503988659;

// Whole degrees 0..359 of an angle in degrees, rounded half away from zero; a NaN or far-out
// angle saturates before the reduction.
inline i32 WholeDegrees(f64 degrees) {
    const i32 rounded = RoundToInt(degrees) % 360;
    return rounded < 0 ? rounded + 360 : rounded;
}

// The course or heading of a fix, a road or a start that has none, in degrees.
inline constexpr f64 kNoHeading = -7200.0;

}  // namespace mv

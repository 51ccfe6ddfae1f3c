#pragma once

#include "core/map/geometry/rounding.h"
#include "platform/int_types.h"

namespace mv {

// Written once so that every conversion of the engine and its tools rounds alike.
inline constexpr f64 kDegreesPerRadian = 57.29577951308232;
inline constexpr f64 kRadiansPerDegree = 0.017453292519943295;
// Tenths of a degree, the unit of text angles, in a full turn and in a radian.
inline constexpr i64 kTenthsPerTurn = 3600;
inline constexpr f64 kTenthsPerRadian = 572.9577951308232;
// One arc minute, the sixtieth of a degree: of latitude, a nautical mile.
inline constexpr f64 kRadiansPerArcMinute = 0.0002908882086657216;

// 3.1415926 / 180, a little short of the exact factor: the perspective view and the text angles
// have always turned with it, so that their frames and stored positions match older ones.
inline constexpr f64 kShortPiRadiansPerDegree = 0.017453292222222222;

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

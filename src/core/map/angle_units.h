#pragma once

#include "platform/int_types.h"

namespace mv {

// Written once so that every conversion of the engine and its tools rounds alike.
inline constexpr f64 kDegreesPerRadian = 57.29577951308232;
inline constexpr f64 kRadiansPerDegree = 0.017453292519943295;

// The course or heading of a fix, a road or a start that has none, in degrees.
inline constexpr f64 kNoHeading = -7200.0;

}  // namespace mv

#pragma once

#include "platform/int_types.h"

namespace mv {

// Sine and cosine of whole degrees from the shared tables. Any angle is reduced into 0..359
// first; 360 itself is kept so that SinDeg(360) is -0 as the tables give it.
f64 SinDeg(i32 degrees);
f64 CosDeg(i32 degrees);

// Arctangent of y/x in single precision by a rational approximation; (0, 0) gives pi/2.
f64 FastAtan2(f64 y, f64 x);

// floor(sqrt(n)) for every u32 n.
u32 IntSqrt(u32 n);

// sqrt(x) rounded down to 0.1 below 42949672, the library square root above.
f64 FastSqrt(f64 x);

// The cosine and sine of a rotation by whole degrees, taken from the tables once for many
// points.
struct DegreeRotation {
    f64 cos = 1.0;
    f64 sin = 0.0;

    // Rotates (x, y) in place: x' = x cos - y sin, y' = y cos + x sin.
    void Apply(f64& x, f64& y) const {
        const f64 rx = x * cos - y * sin;
        const f64 ry = y * cos + x * sin;
        x = rx;
        y = ry;
    }
};
DegreeRotation RotationByDegrees(i32 degrees);

// Rotates (x, y) in place by whole degrees, as RotationByDegrees(degrees).Apply. Returns 1.
i32 RotatePoint(f64& x, f64& y, i32 degrees);

}  // namespace mv

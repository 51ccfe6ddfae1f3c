#pragma once

#include <cmath>

#include "platform/int_types.h"

namespace mv {

// x then y; in the cell tables it is stored unaligned as two little-endian i32.
struct IntPoint {
    i32 x = 0;
    i32 y = 0;
    friend constexpr bool operator==(const IntPoint&, const IntPoint&) = default;
};

// x then y of a plane.
struct DoublePoint {
    f64 x = 0.0;
    f64 y = 0.0;
    friend constexpr bool operator==(const DoublePoint&, const DoublePoint&) = default;
};

// Latitude then longitude, radians.
struct GeoPoint {
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    friend constexpr bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

constexpr DoublePoint AsDouble(IntPoint point) {
    return {static_cast<f64>(point.x), static_cast<f64>(point.y)};
}
inline bool IsFinite(const DoublePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

constexpr void MakeDoublePoint(DoublePoint& point, f64 x, f64 y) {
    point = DoublePoint{x, y};
}
constexpr bool DoublePointsEqual(const DoublePoint& a, const DoublePoint& b) {
    return a == b;
}
constexpr bool IntPointsEqual(const IntPoint& a, const IntPoint& b) {
    return a == b;
}

}  // namespace mv

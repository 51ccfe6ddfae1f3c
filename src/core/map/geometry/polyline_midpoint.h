#pragma once

#include <span>

#include "core/map/geometry/points.h"

namespace mv {

// The point at half the length of a polyline, and the vector of the segment that holds it.
struct PolylineMiddle {
    DoublePoint point;
    DoublePoint segment;
};

// The first point and a zero vector for fewer than two points or a line without length.
PolylineMiddle PolylineMidpoint(std::span<const DoublePoint> points);

}  // namespace mv

#pragma once

#include <functional>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::tool {

// A place on a walk along a polyline: the point, the compass heading of its segment in degrees
// (SegmentHeading) and the units walked from the polyline's start.
struct WalkPosition {
    DoublePoint at;
    f64 course = 0.0;
    f64 along = 0.0;
};

// Visits a place every `step` units (above 0) along `polyline`, from its first point on; its
// last point is visited only when a step falls on it. Segments of no length are passed over.
void WalkPolyline(std::span<const DoublePoint> polyline, f64 step,
                  const std::function<void(const WalkPosition&)>& visit);

}  // namespace mv::tool

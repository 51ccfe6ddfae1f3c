#pragma once

#include <array>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The four points of an arrow head at `centre` pointing at `angle` degrees (0 up, clockwise):
// the centre, then the points at `radius` for the angle - 120, the angle and the angle + 120,
// with the angle rounded to whole degrees. Answers the number of points, 4.
i32 MakeArrowHead(IntPoint centre, f64 radius, f64 angle, std::array<IntPoint, 4>& points);

}  // namespace mv

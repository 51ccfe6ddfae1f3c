#pragma once

#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// Drops the points of a line that lie within `tolerance` plane units of the line through the
// points kept around them (Douglas and Peucker), always keeping both ends. A tolerance of 0 keeps
// every point.
std::vector<IntPoint> SimplifyLine(const std::vector<IntPoint>& points, f64 tolerance);

}  // namespace mv::mapmaker

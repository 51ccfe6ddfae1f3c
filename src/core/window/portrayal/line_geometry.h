#pragma once

#include <optional>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Where the line through p1, p2 meets the line through p3, p4; nothing when they count as
// parallel. Each line is written s x + t y + k = 0 with reciprocal coefficients (1 / dx, 1 / dy)
// and the lines count as parallel when the determinant of those is below 1e-7 in magnitude, so
// nearly parallel lines, and lines given by far-apart points, are reported as parallel as well.
std::optional<DoublePoint> IntersectLines(DoublePoint p1, DoublePoint p2, DoublePoint p3,
                                          DoublePoint p4);

// Where p lies along the segment a -> b, compared on x (on y when a and b share x): -1 before a,
// 1 beyond b, 0 between them or when a and b are equal.
i32 PointAlongSegment(DoublePoint a, DoublePoint p, DoublePoint b);

// The polyline moved sideways by `distance`: with a positive distance to the right of the
// direction of travel on the screen (y down). Joins are mitred where the offset segments meet
// ahead of each other and bevelled on the outside of sharp turns and where the segments are
// parallel. Segments of zero length and segments with a non-finite end are passed over.
// Writes at most 2 * count - 2 points to `out` and returns how many; 0 when no segment has
// length, when the distance is not finite, or when `out` is too small for that bound.
u32 OffsetPolyline(std::span<const DoublePoint> points, f64 distance, std::span<DoublePoint> out);

// Reverses the order of the points in place.
void ReversePoints(std::span<IntPoint> points);

// Each coordinate rounded half away from zero, saturating, from the last point to the first;
// the shorter of the two spans sets how many.
void RoundPointsToInt(std::span<const DoublePoint> points, std::span<IntPoint> out);

}  // namespace mv

#pragma once

#include <span>

#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

// The distance that stands for "to the end of the line".
inline constexpr f64 kToLineEnd = 2147483647.0;

// The part of the polyline `points` (at least two) between the distances d1 <= d2 along it, its
// points rounded half away from zero and repeats dropped; the number written to `out`, 0 when
// d1 lies beyond the line's end.
i32 CutPolylineByDistance(std::span<const IntPoint> points, f64 d1, f64 d2,
                          std::span<IntPoint> out);

}  // namespace mv

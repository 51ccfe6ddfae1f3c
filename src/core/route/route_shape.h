#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class RouteView;

// The distance that stands for "to the end of the line".
inline constexpr f64 kToLineEnd = 2147483647.0;

// The route of `route` (at least two steps) on the routing cell `chart` as one polyline in cell
// coordinates from the finish to the start: the finish and start lines cut at the route's ends,
// the lines between them whole. Throws std::bad_alloc.
EngineVector<IntPoint> MakeRoutePolyline(const jChart& chart, const RouteView& route);

// The part of the polyline `points` (at least two) between the distances d1 <= d2 along it, its
// points rounded half away from zero and repeats dropped; the number written to `out`, 0 when
// d1 lies beyond the line's end.
i32 CutPolylineByDistance(std::span<const IntPoint> points, f64 d1, f64 d2,
                          std::span<IntPoint> out);

// The piece of the line |line| of `chart` between `position` (cell units along it) and its end
// at `junction`, into `out`; 0 when neither end of the line is the junction. A line that starts
// and ends there is cut by the sign of `line`.
i32 RouteEdgePiece(const jChart& chart, i32 line, i32 position, IntPoint junction,
                   std::span<IntPoint> out);

}  // namespace mv

#pragma once

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class jContext;
class jCtxChart;
class jRouter;

// Distance of the first placement on a new route: 30 metres, as an arc of latitude in radians.
inline constexpr f64 kStartPlacementArc = 4.712012019423136e-6;

// The route from `start` to `finish` (radians) on `router` of `chart`, its lock held: both ends
// matched to their nearest road lines at any distance, the start's direction from `startCourse`
// (degrees, kNoHeading for none), the route searched with the context's route type (a trip along
// one line that may be driven so needs no search). True when a route was found; `startPoint`
// is then where the start lies on its road (cell units).
bool SearchRoute(const jContext& context, const jChart& chart, jRouter& router, GeoPoint start,
                 GeoPoint finish, f64 startCourse, DoublePoint& startPoint);

// The cell units of `arc` radians of latitude at `at`: the y difference, whichever way the
// cell's y runs.
f64 ArcInCellUnits(const jChart& chart, GeoPoint at, f64 arc);

// One route calculation on the routing chart `chart` of `context`, under its presentation's
// lock: both ends (radians) matched to their nearest road lines at any distance, the start's
// direction from `startCourse` (degrees, kNoHeading for none), the route searched with the
// context's route type (a trip along one line that may be driven so needs no search), the street
// texts emptied, the guidance reset and the position placed at the start. True when a route was
// found.
bool CalculateRouteOnChart(jContext& context, jCtxChart& chart, GeoPoint start, GeoPoint finish,
                           f64 startCourse);

// The start direction for a vehicle whose course is `course` on a line whose heading is
// `heading`: 1 along the line, -1 against it, 0 either way (also without a course).
i32 StartDirection(f64 course, f64 heading);

}  // namespace mv

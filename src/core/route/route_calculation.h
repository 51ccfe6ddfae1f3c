#pragma once

#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

class jContext;
class jCtxChart;

// Distance of the first placement on a new route: 30 metres, as an arc of latitude in radians.
inline constexpr f64 kStartPlacementArc = 4.712012019423136e-6;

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

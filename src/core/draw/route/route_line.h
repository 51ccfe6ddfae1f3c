#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The route line's sizes in pixels, for `pixelsPerPoint` in the plan or the perspective view.
struct RouteLineSizes {
    f64 band = 0.0;         // plan: the band's width; perspective: its half width
    f64 core = 0.0;         // the yellow core, the same way
    f64 arrowLength = 0.0;  // direction arrows
    f64 arrowHalfWidth = 0.0;
    f64 smallestSpacing = 0.0;  // between two direction arrows
    f64 headLeg = 0.0;          // turn arrows: the leg toward the finish, with the head
    f64 tailLeg = 0.0;          // the leg toward the start
    f64 bodyHalfWidth = 0.0;
};
RouteLineSizes RouteLineSizesFor(f64 pixelsPerPoint, bool perspective);

// The spacing of the direction arrows: the screen length of 50 x 2^halvings metres, the
// shortest such length of at least `smallest` pixels, for `pixelsPerMile` screen pixels a
// nautical mile. None when pixelsPerMile is not a finite positive number.
struct RouteArrowSpacing {
    f64 spacing = 0.0;
    i32 halvings = 0;
};
std::optional<RouteArrowSpacing> ChooseRouteArrowSpacing(f64 pixelsPerMile, f64 smallest);

// One run of direction arrows, from its first arrow's tip to the end of the run.
struct ArrowRun {
    DoublePoint from;
    DoublePoint to;
};
using ArrowRunCallback = std::function<void(const ArrowRun& run)>;

// The runs of direction arrows along the route polyline, one per segment, an arrow every
// `spacing` pixels carried over the corners. An arrow that a corner would cut is drawn on the
// next segment instead, unless at least two thirds of it fit: then the run reaches `arrowLength`
// past the corner. Runs wholly on one outer side of `view` are left out, but still carry the
// spacing.
void WalkDirectionArrowRuns(std::span<const DoublePoint> points, f64 spacing, f64 arrowLength,
                            const ClipRect& view, const ArrowRunCallback& run);

// The two legs of the turn arrow at `at` (vectors from it): toward `before` (the finish side)
// `headLeg` long and toward `after` `tailLeg` long. None when the route turns by less than 20 or
// more than 150 degrees there, or a segment is too short for its leg (half the tail leg is
// enough on the start side).
struct TurnArrowLegs {
    DoublePoint head;
    DoublePoint tail;
};
std::optional<TurnArrowLegs> TurnArrowLegsAt(DoublePoint before, DoublePoint at, DoublePoint after,
                                             f64 headLeg, f64 tailLeg);

}  // namespace mv

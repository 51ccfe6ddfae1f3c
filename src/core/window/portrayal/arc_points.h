#pragma once

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// The drawing angle (radians) of an angle attribute in tenths of a degree, counted
// counter-clockwise from up and turned with the map (`rotation`, tenths).
f64 DrawingAngle(i32 tenths, i32 rotation);

// The point at `distance` in the drawing direction `angle` from `centre`.
DoublePoint PointAtAngle(DoublePoint centre, f64 distance, f64 angle);

// An arc flattened in steps of 2 degrees, from the drawing angle of `startTenths` to that of
// `endTenths` (clockwise on the screen), repeated points left out. At most one turn. No points
// when memory for them runs out.
EngineVector<DoublePoint> ArcPoints(DoublePoint centre, f64 radius, i32 startTenths, i32 endTenths,
                                    i32 rotation);

}  // namespace mv

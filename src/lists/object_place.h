#pragma once

#include "core/map/cells/chart.h"
#include "core/map/geometry/points.h"

namespace mv {

// The point at which the search shows a map object, in the cell's coordinates: a point itself;
// the middle of a line by length, or of an area's boundary lines walked in order (a reversed
// line backwards); the centre of the box of a reference list's first element. A line or area of
// length 0 gives its first point; anything else (0, 0).
IntPoint ObjectDisplayPoint(const jChart& cell, u32 geoRef);

// Widens the box `min`..`max` by the box of the geometry (a point, a line, an area or a reference
// list's first element); other kinds change nothing.
void ExtendExtent(IntPoint& min, IntPoint& max, const jChart& cell, u32 geoRef);

// The box of the geometry as ExtendExtent takes it; false for other kinds.
bool GeometryBounds(const jChart& cell, u32 geoRef, IntPoint& min, IntPoint& max);

}  // namespace mv

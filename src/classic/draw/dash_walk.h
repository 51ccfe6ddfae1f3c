#pragma once

#include <functional>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// One stretch of a dash on one segment, in window pixels.
using DashPieceSink = std::function<void(DoublePoint from, DoublePoint to)>;

// Whether a dash pattern can be walked: its lengths (negative ones counting 0) sum to more than
// nothing. A pattern that cannot is drawn solid.
bool DashPatternWalks(std::span<const f64> lengths);

// Walks the polyline with the cyclic pattern, dash first, and hands every drawn stretch of each
// segment to `sink`. The distance used of the current entry carries across vertices; segments
// shorter than 0.3 pixels are passed over; an entry that would go on for no more than a pixel
// past a vertex ends there. Nothing for a pattern that does not walk.
void WalkDashes(std::span<const IntPoint> points, std::span<const f64> lengths,
                const DashPieceSink& sink);

// The part of the segment inside the rectangle, or false when none of it is: a dash far off the
// screen is cut where it leaves the box, keeping its direction.
bool ClipSegment(DoublePoint& from, DoublePoint& to, f64 left, f64 top, f64 right, f64 bottom);

}  // namespace mv::classic

#pragma once

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"

namespace mv {

// Both editions' portrayals leave out what cannot show in a frame by the same boxes: rays and
// arcs before they are built, point features of a perspective frame before they are drawn.

// How far beyond the frame (pixels) a ray or an arc may lie and still be drawn.
inline constexpr f64 kRayArcReach = 25.0;

// Whether the square of `halfSide` about `centre` (an arc's circle) comes within kRayArcReach
// of the frame.
bool SquareNearFrame(DoublePoint centre, f64 halfSide, const ViewRect& frame);

// Whether the box spanned by `a` and `b` (a ray) comes within kRayArcReach of the frame.
bool BoxNearFrame(DoublePoint a, DoublePoint b, const ViewRect& frame);

// Whether a point projected into a perspective frame is drawn: it lies no more than 50 pixels
// left of, right of or below the frame, and below its top sixth, towards the horizon.
bool InPerspectivePointBox(DoublePoint at, const ViewRect& frame);

}  // namespace mv

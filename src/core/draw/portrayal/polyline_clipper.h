#pragma once

#include <functional>
#include <span>

#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"

namespace mv {

// Receives one visible piece of a clipped polyline. The points are valid during the call only.
using ClippedPieceCallback = std::function<void(std::span<const DoublePoint> piece)>;

// Cuts a polyline into the pieces that run inside `rect` (a point on its border is inside) and
// hands each piece to `callback`, in order. A piece ends where the line leaves the rectangle, at
// its crossing of the border, and the next one starts where it re-enters. A segment between two
// outside points on different sides gives a two-point piece even when it passes outside a
// corner; its points then lie on the lines of the edges, or stay at an end whose crossing misses
// the rectangle: whoever draws the piece clips it. A point with a non-finite coordinate breaks
// the line there: the pieces on either side are clipped separately.
void ClipPolyline(std::span<const DoublePoint> points, const ClipRect& rect,
                  const ClippedPieceCallback& callback);

}  // namespace mv

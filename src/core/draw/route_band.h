#pragma once

#include <functional>
#include <span>

#include "core/map/points.h"

namespace mv {

// The shape of a band's end, from one side round the tip to the other: x along the band's
// direction and y across it toward the side the end starts from, both in half widths. The first
// point is (0, 1) and the last (0, -1).
using BandCap = std::span<const DoublePoint>;

// Half a regular octagon: the ends of the thick lines in plan.
inline constexpr DoublePoint kOctagonCap[] = {{0.0, 1.0},
                                              {0.7071067811865476, 0.7071067811865476},
                                              {1.0, 0.0},
                                              {0.7071067811865476, -0.7071067811865476},
                                              {0.0, -1.0}};
// Corners cut half a half width deep: the ends of the wide lines of the perspective view.
inline constexpr DoublePoint kChamferedCap[] = {{0.0, 1.0}, {0.5, 0.5}, {0.5, -0.5}, {0.0, -1.0}};

// Takes the points of the band's outline a piece at a time, `first` for the piece that starts it;
// the outline closes back to its first point. The points are the callee's to change.
using BandPointsCallback = std::function<void(std::span<DoublePoint> points, bool first)>;

// The band `halfWidth` to either side of the polyline as one closed figure whose parts all go
// round the same way, so that a fill by the nonzero rule paints their union once: as if every
// segment had been drawn on its own with `cap` at both ends. The outline has the caps at the two
// ends and, at each corner, the corners of both segments' caps outside the turn. Segments of no
// length are passed over.
void TraceRouteBand(std::span<const DoublePoint> points, f64 halfWidth, BandCap cap,
                    const BandPointsCallback& pieces);

}  // namespace mv

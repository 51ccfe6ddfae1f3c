#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class RoadLineBoxes;

// The road lines of `chart` nearest to (x, y) (cell units) within `distance`, at most
// `maxCount` (at most 32), nearest first: each line, its nearest point, the length along the
// line from its first point to that point (rounded half away from zero), and, when `headings`
// has room, the heading in degrees of the segment there, from its first to its second point.
// With the router's `lineBoxes` the road lines' precomputed boxes are scanned, with the same
// result. The number of candidates; 0 when none lies within the distance, when the point or the
// distance is not a finite number (a position the cell's system cannot place), or for a `maxCount`
// of 0 or less.
i32 CollectMatchCandidates(const jChart& chart, f64 x, f64 y, i32 maxCount, std::span<u32> edges,
                           std::span<DoublePoint> points, std::span<i32> offsets,
                           std::span<f64> headings, f64 distance,
                           const RoadLineBoxes* lineBoxes = nullptr);

// Whether a candidate whose segment heads `heading` (degrees, along its point order) suits a
// vehicle on `course` for a new route: within 30 degrees of a direction of travel that the line's
// direction code allows (a two-way line either way).
bool ReroutingHeadingFits(f64 course, f64 heading, u8 directionCode);

}  // namespace mv

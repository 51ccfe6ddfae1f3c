#pragma once

#include <span>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class RoadLineBoxes;

inline constexpr i32 kMaxRoadCandidates = 32;

// The nearest place on `line` to (x, y) when it is nearer than `best` (updated to its distance):
// the segment number (0 the first point; -k the segment ending at point k, or point k itself)
// and the parameter t on that segment (0 at its start, 1 at point k).
bool ProjectOnRoadSegment(const ChartLine& line, f64 x, f64 y, f64& best, i32& segment, f64& t);

// The road lines of `chart` within `radius` of (x, y), nearest first, at most `capacity` of them
// (at most 32 and the room of the arrays): their numbers, segment numbers and parameters. Of two
// lines at the same distance the one found later in the scan (features from the last to the
// first) comes first. Once the arrays are full only nearer lines than the worst kept one count.
// A capacity below 1 gives 0 and writes nothing. With the chart's `lineBoxes` every road line's
// precomputed box is tested instead of reading the features, with the same result.
i32 CollectRoadCandidates(const jChart& chart, f64 x, f64 y, i32 capacity, std::span<u32> lines,
                          std::span<i32> segments, std::span<f64> parameters, f64 radius,
                          const RoadLineBoxes* lineBoxes = nullptr);

// `metres` in the cell units of `chart` at `at` (radians): the difference of the second
// coordinates of the point and the point moved north by that distance.
f64 MetresInCellUnits(const jChart& chart, GeoPoint at, f64 metres);

// Whether p lies in the box spanned by a and b, borders included.
bool PointInSegmentBox(IntPoint a, IntPoint p, IntPoint b);
// The side of p against the bend a-b-c: 1, -1 or 0 (on the bend, or undecided).
i32 SideOfBend(IntPoint a, IntPoint b, IntPoint c, IntPoint p);

}  // namespace mv

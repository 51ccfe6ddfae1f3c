#pragma once

#include <span>
#include <string_view>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// A street name as the guidance shows it: cut at the first " (" and at 127 units, terminated.
void CopyStreetName(std::u16string_view name, std::span<char16_t> text);

// The compass heading in degrees of travel from `from` to `to` in a plane whose y grows
// downwards; 0 when they are one point.
f64 SegmentHeading(DoublePoint from, DoublePoint to);

// Projects (x, y) onto each segment of `line` and keeps the nearest point that is nearer than
// `bestSquared` (updated): the point, the heading of travel there (against the point order for
// a positive `stepSign`, along it for a negative one) and the segment. A segment whose heading is
// more than `reverseCourse` degrees off a known `course` (degrees; kNoHeading for none) is
// passed over. True when a nearer point was found.
bool ProjectOnRouteEdge(f64 x, f64 y, f64 course, f64& bestSquared, i32 stepSign,
                        const ChartLine& line, DoublePoint& point, f64& heading, i32& segment,
                        f64 reverseCourse = 160.0);

// The length walked along `line` from its first point to `point` on segment `segment`.
f64 WalkedLength(const ChartLine& line, i32 segment, DoublePoint point);

}  // namespace mv

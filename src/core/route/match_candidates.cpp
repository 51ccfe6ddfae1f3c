#include "core/route/match_candidates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/map/cells/chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/nearest_lines.h"
#include "core/route/route_following.h"
#include "core/route/router.h"

namespace mv {
i32 CollectMatchCandidates(const jChart& chart, f64 x, f64 y, i32 maxCount, std::span<u32> edges,
                           std::span<DoublePoint> points, std::span<i32> offsets,
                           std::span<f64> headings, f64 distance, const RoadLineBoxes* lineBoxes) {
    // A NaN would slip through every comparison of the search and end up in an offset.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(distance)) return 0;
    const i32 room = static_cast<i32>(std::min({edges.size(), points.size(), offsets.size()}));
    const i32 capacity = std::min({maxCount, kMaxRoadCandidates, room});
    std::array<i32, kMaxRoadCandidates> segments{};
    std::array<f64, kMaxRoadCandidates> parameters{};
    const i32 count = CollectRoadCandidates(chart, x, y, capacity, edges, segments, parameters,
                                            distance, lineBoxes);
    for (i32 i = 0; i < count; ++i) {
        const ChartLine line = chart.GetLine(edges[i]);
        const u32 pointCount = GetLinePointCount(line);
        // The segment from point k - 1 to point k; the first point stands for the first segment.
        const u32 k = segments[i] == 0 ? 1 : static_cast<u32>(-segments[i]);
        const f64 t = segments[i] == 0 ? 0.0 : parameters[i];
        const DoublePoint a = AsDouble(GetLinePoint(line, k - 1));
        const DoublePoint b = k < pointCount ? AsDouble(GetLinePoint(line, k)) : a;
        f64 before = 0.0;
        for (u32 j = 1; j < k; ++j) {
            before += IntPointDistance(GetLinePoint(line, j - 1), GetLinePoint(line, j));
        }
        points[i] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        offsets[i] = RoundToInt(before + t * std::sqrt(DistanceSquared(a, b)));
        if (static_cast<std::size_t>(i) < headings.size()) headings[i] = SegmentHeading(a, b);
    }
    return count;
}

bool ReroutingHeadingFits(f64 course, f64 heading, u8 directionCode) {
    f64 difference = std::abs(WrapAngles(course, heading, 180.0));
    if (directionCode == kAgainstOnly || (directionCode == kBothWays && difference > 90.0)) {
        difference = 180.0 - difference;
    }
    return difference < 30.0;
}

}  // namespace mv

#include "core/route/nearest_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/map/cells/chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/road_line_boxes.h"
#include "core/route/router.h"

namespace mv {
namespace {

// Calls `visit(line)` for each line of a road object's feature.
template <typename Visit>
void ForEachRoadLine(const jChart& chart, u32 reference, Visit visit) {
    const u8 flags = GeoRefFlags(reference);
    const u32 index = GeoRefIndex(reference);
    if (GeoRefFlag2(flags)) {
        if (index >= chart.AreaCount()) return;
        const ChartArea area = chart.GetArea(index);
        for (u32 i = 0; i < GetRefCount(area); ++i) {
            const u32 line = GeoRefIndex(GetAreaRef(area, i));
            if (line < chart.LineCount()) visit(line);
        }
    } else if (GeoRefIsLine(flags) && index < chart.LineCount()) {
        visit(index);
    }
}

}  // namespace

bool ProjectOnRoadSegment(const ChartLine& line, f64 x, f64 y, f64& best, i32& segment, f64& t) {
    const u32 count = GetLinePointCount(line);
    if (count == 0) return false;
    IntPoint min, max;
    LineBounds(line, min, max);
    if (x < min.x - best || x > max.x + best || y < min.y - best || y > max.y + best) {
        return false;
    }
    const DoublePoint p{x, y};
    f64 bestSquared = best * best;
    bool found = false;
    const auto take = [&](f64 distanceSquared, i32 at, f64 parameter) {
        bestSquared = distanceSquared;
        segment = at;
        t = parameter;
        found = true;
    };
    DoublePoint previous = AsDouble(GetLinePoint(line, 0));
    if (const f64 d = DistanceSquared(previous, p); d < bestSquared) take(d, 0, 0.0);
    for (u32 k = 1; k < count; ++k) {
        const DoublePoint point = AsDouble(GetLinePoint(line, k));
        const i32 at = -static_cast<i32>(k);
        if (const f64 d = DistanceSquared(point, p); d < bestSquared) take(d, at, 1.0);
        const SegmentProjection projection = ProjectOnSegment(previous, point, p);
        if (projection.distanceSquared < bestSquared && projection.t > 0.0 && projection.t < 1.0) {
            take(projection.distanceSquared, at, projection.t);
        }
        previous = point;
    }
    if (found) best = std::sqrt(bestSquared);
    return found;
}

i32 CollectRoadCandidates(const jChart& chart, f64 x, f64 y, i32 capacity, std::span<u32> lines,
                          std::span<i32> segments, std::span<f64> parameters, f64 radius,
                          const RoadLineBoxes* lineBoxes) {
    const std::size_t room = std::min({lines.size(), segments.size(), parameters.size(),
                                       static_cast<std::size_t>(kMaxRoadCandidates)});
    if (capacity < 1 || room == 0) return 0;
    const i32 limit = std::min(capacity, static_cast<i32>(room));
    std::array<f64, kMaxRoadCandidates + 1> distances{};
    std::array<u32, kMaxRoadCandidates + 1> foundLines{};
    std::array<i32, kMaxRoadCandidates + 1> foundSegments{};
    std::array<f64, kMaxRoadCandidates + 1> foundParameters{};
    i32 count = 0;
    const auto considerLine = [&](u32 line) {
        f64 best = radius;
        i32 segment = 0;
        f64 t = 0.0;
        if (!ProjectOnRoadSegment(chart.GetLine(line), x, y, best, segment, t)) return;
        i32 at = 0;
        while (at < count && distances[at] < best)
            ++at;
        for (i32 i = count; i > at; --i) {
            distances[i] = distances[i - 1];
            foundLines[i] = foundLines[i - 1];
            foundSegments[i] = foundSegments[i - 1];
            foundParameters[i] = foundParameters[i - 1];
        }
        distances[at] = best;
        foundLines[at] = line;
        foundSegments[at] = segment;
        foundParameters[at] = t;
        if (++count > limit) {
            // Later lines must beat the worst kept one.
            --count;
            radius = distances[count - 1];
        }
    };
    const auto consider = [&](u32 feature) {
        const ChartFeature record = chart.GetFeature(feature);
        const auto object = GetFeatureObject(record);
        if (!object) return;
        const i32 type = GetRoadLinkType(*object);
        if (type < kLinkTwoWay || type > kLinkOneWayAgainst) return;
        ForEachRoadLine(chart, GetFeatureGeoRef(record), considerLine);
    };
    if (lineBoxes != nullptr && !lineBoxes->Empty()) {
        // Every road line's box is tested; only those within the radius are read.
        for (const RoadLineBoxes::LineBox& box : lineBoxes->RoadLines()) {
            if (x < box.min.x - radius || x > box.max.x + radius || y < box.min.y - radius ||
                y > box.max.y + radius || box.line >= chart.LineCount()) {
                continue;
            }
            considerLine(box.line);
        }
    } else {
        for (u32 feature = chart.FeatureCount(); feature-- > 1;)
            consider(feature);
    }
    std::copy_n(foundLines.begin(), count, lines.begin());
    std::copy_n(foundSegments.begin(), count, segments.begin());
    std::copy_n(foundParameters.begin(), count, parameters.begin());
    return count;
}

f64 MetresInCellUnits(const jChart& chart, GeoPoint at, f64 metres) {
    if (chart.Geo() == nullptr) return 0.0;
    DoublePoint here, north;
    chart.Geo()->Forward(at.latitude, at.longitude, here);
    chart.Geo()->Forward(at.latitude + metres * 1.5706706731410453e-7, at.longitude, north);
    return std::abs(north.y - here.y);
}

bool PointInSegmentBox(IntPoint a, IntPoint p, IntPoint b) {
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

i32 SideOfBend(IntPoint a, IntPoint b, IntPoint c, IntPoint p) {
    const i32 s1 = Orientation(a, b, p);
    const i32 s2 = Orientation(b, c, p);
    if (s1 == s2) return s1;
    const i32 s3 = Orientation(a, b, c);
    if (s3 == s1) return s2;
    if (s1 == 0 && PointInSegmentBox(a, b, p)) return s2;
    if (s3 == s2) return s1;
    if (s2 != 0) return 0;
    if (!PointInSegmentBox(p, b, c)) return 0;
    return s1;
}

}  // namespace mv

#include "core/route/road_line_boxes.h"

#include <algorithm>
#include <new>

#include "core/map/cells/chart.h"
#include "core/route/router.h"

namespace mv {
namespace {

struct Box {
    IntPoint min{INT32_MAX, INT32_MAX};
    IntPoint max{INT32_MIN, INT32_MIN};
    bool Empty() const { return min.x > max.x; }
    void Extend(IntPoint a, IntPoint b) {
        min = {std::min(min.x, a.x), std::min(min.y, a.y)};
        max = {std::max(max.x, b.x), std::max(max.y, b.y)};
    }
};

// Calls `visit(line, min, max)` for each line with points of a road feature; nothing for what
// is no road.
template <typename Visit>
void ForEachRoadLineBox(const jChart& chart, u32 feature, Visit visit) {
    const ChartFeature record = chart.GetFeature(feature);
    const auto object = GetFeatureObject(record);
    if (!object) return;
    const i32 type = GetRoadLinkType(*object);
    if (type < kLinkTwoWay || type > kLinkOneWayAgainst) return;
    const auto add = [&](u32 line) {
        if (line >= chart.LineCount()) return;
        const ChartLine record2 = chart.GetLine(line);
        if (GetLinePointCount(record2) == 0) return;
        IntPoint min, max;
        LineBounds(record2, min, max);
        visit(line, min, max);
    };
    const u32 reference = GetFeatureGeoRef(record);
    const u32 index = GeoRefIndex(reference);
    if (GeoRefFlag2(GeoRefFlags(reference))) {
        if (index >= chart.AreaCount()) return;
        const ChartArea area = chart.GetArea(index);
        for (u32 i = 0; i < GetRefCount(area); ++i)
            add(GeoRefIndex(GetAreaRef(area, i)));
    } else if (GeoRefIsLine(GeoRefFlags(reference))) {
        add(index);
    }
}

}  // namespace

bool RoadLineBoxes::Build(const jChart& chart) {
    try {
        roadLines_.clear();
        // A routing chart's lines are nearly all roads: one allocation instead of a growth by
        // doubling through the tagged allocator.
        roadLines_.reserve(chart.LineCount());
        span_ = 0.0;
        Box all;
        for (u32 feature = chart.FeatureCount(); feature-- > 1;) {
            ForEachRoadLineBox(chart, feature, [&](u32 line, IntPoint min, IntPoint max) {
                roadLines_.push_back({line, min, max});
                all.Extend(min, max);
            });
        }
        if (all.Empty()) return true;
        span_ = std::max(static_cast<f64>(all.max.x) - all.min.x,
                         static_cast<f64>(all.max.y) - all.min.y);
        return true;
    } catch (const std::bad_alloc&) {
        roadLines_.clear();
        return false;
    }
}

}  // namespace mv

#include "core/route/road_line_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include "core/map/chart.h"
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

// The box of a road feature's lines; empty for what is no road.
Box RoadBox(const jChart& chart, u32 feature) {
    Box box;
    ForEachRoadLineBox(chart, feature,
                       [&](u32, IntPoint min, IntPoint max) { box.Extend(min, max); });
    return box;
}

}  // namespace

bool RoadLineGrid::Build(const jChart& chart) {
    try {
        EngineVector<Box> boxes(chart.FeatureCount(), Box{}, {MV_ALLOC_TAG});
        Box all;
        for (u32 feature = 1; feature < chart.FeatureCount(); ++feature) {
            boxes[feature] = RoadBox(chart, feature);
            if (!boxes[feature].Empty()) all.Extend(boxes[feature].min, boxes[feature].max);
        }
        starts_.assign(kSide * kSide + 1, 0);
        features_.clear();
        roadLines_.clear();
        for (u32 feature = chart.FeatureCount(); feature-- > 1;) {
            ForEachRoadLineBox(chart, feature, [&](u32 line, IntPoint min, IntPoint max) {
                roadLines_.push_back({line, min, max});
            });
        }
        if (all.Empty()) return true;
        originX_ = all.min.x;
        originY_ = all.min.y;
        const f64 span = std::max(static_cast<f64>(all.max.x) - all.min.x,
                                  static_cast<f64>(all.max.y) - all.min.y);
        square_ = std::max(1.0, std::floor(span / kSide) + 1);
        // Two passes in the same order: count, then file, features descending in each square.
        const auto forEachSquare = [&](const std::function<void(u32, u32)>& visit) {
            for (u32 feature = chart.FeatureCount(); feature-- > 1;) {
                const Box& box = boxes[feature];
                if (box.Empty()) continue;
                const i32 x0 = static_cast<i32>((box.min.x - originX_) / square_);
                const i32 x1 = static_cast<i32>((box.max.x - originX_) / square_);
                const i32 y0 = static_cast<i32>((box.min.y - originY_) / square_);
                const i32 y1 = static_cast<i32>((box.max.y - originY_) / square_);
                for (i32 y = y0; y <= y1; ++y) {
                    for (i32 x = x0; x <= x1; ++x)
                        visit(static_cast<u32>(y * kSide + x), feature);
                }
            }
        };
        forEachSquare([&](u32 square, u32) { ++starts_[square + 1]; });
        for (std::size_t i = 1; i < starts_.size(); ++i)
            starts_[i] += starts_[i - 1];
        features_.resize(starts_.back());
        EngineVector<u32> filled(starts_.begin(), starts_.end() - 1, {MV_ALLOC_TAG});
        forEachSquare([&](u32 square, u32 feature) { features_[filled[square]++] = feature; });
        return true;
    } catch (const std::bad_alloc&) {
        starts_.clear();
        features_.clear();
        roadLines_.clear();
        return false;
    }
}

void RoadLineGrid::FeaturesNear(f64 minX, f64 minY, f64 maxX, f64 maxY,
                                EngineVector<u32>& features) const {
    features.clear();
    if (starts_.empty() || !(minX <= maxX) || !(minY <= maxY)) return;
    const auto square = [this](f64 value, f64 origin) {
        const f64 at = std::floor((value - origin) / square_);
        return static_cast<i32>(std::clamp(at, -1.0, static_cast<f64>(kSide)));
    };
    const i32 x0 = std::max(square(minX, originX_), 0);
    const i32 x1 = std::min(square(maxX, originX_), kSide - 1);
    const i32 y0 = std::max(square(minY, originY_), 0);
    const i32 y1 = std::min(square(maxY, originY_), kSide - 1);
    for (i32 y = y0; y <= y1; ++y) {
        for (i32 x = x0; x <= x1; ++x) {
            const u32 at = static_cast<u32>(y * kSide + x);
            features.insert(features.end(), features_.begin() + starts_[at],
                            features_.begin() + starts_[at + 1]);
        }
    }
    std::sort(features.begin(), features.end(), std::greater<>());
    features.erase(std::unique(features.begin(), features.end()), features.end());
}

}  // namespace mv

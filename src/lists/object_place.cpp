#include "lists/object_place.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/map/support/alloc.h"

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

f64 SegmentLength(IntPoint a, IntPoint b) {
    return std::hypot(static_cast<f64>(b.x) - a.x, static_cast<f64>(b.y) - a.y);
}

// Boundary lines walked one after the other, each a run of points; the step from one line to the
// next is no part of the walk.
using Runs = EngineVector<EngineVector<IntPoint>>;

// The point half way along the runs; the first point when they have no length.
IntPoint Middle(const Runs& runs) {
    f64 total = 0.0;
    for (const auto& run : runs) {
        for (std::size_t i = 1; i < run.size(); ++i)
            total += SegmentLength(run[i - 1], run[i]);
    }
    f64 remaining = total / 2.0;
    const IntPoint* last = nullptr;
    const IntPoint* first = nullptr;
    for (const auto& run : runs) {
        if (!run.empty() && first == nullptr) first = &run.front();
        for (std::size_t i = 1; i < run.size(); ++i) {
            const IntPoint a = run[i - 1];
            const IntPoint b = run[i];
            const f64 length = SegmentLength(a, b);
            if (length == 0.0) continue;
            last = &run[i];
            if (remaining < length) {
                const f64 fraction = remaining / length;
                return {SaturateToInt(a.x + static_cast<f64>(RoundToInt(
                                                (static_cast<f64>(b.x) - a.x) * fraction))),
                        SaturateToInt(a.y + static_cast<f64>(RoundToInt(
                                                (static_cast<f64>(b.y) - a.y) * fraction)))};
            }
            remaining -= length;
        }
    }
    // Rounding left the middle at the very end, or there is no length to walk.
    if (last != nullptr) return *last;
    return first != nullptr ? *first : IntPoint{};
}

void AppendRun(const ChartLine& line, bool backwards, Runs& runs) {
    const u32 n = GetLinePointCount(line);
    auto& run = runs.emplace_back(EngineVector<IntPoint>{MV_ALLOC_TAG});
    run.reserve(n);
    for (u32 i = 0; i < n; ++i)
        run.push_back(GetLinePoint(line, backwards ? n - 1 - i : i));
}

IntPoint BoxCentre(IntPoint min, IntPoint max) {
    return {static_cast<i32>((i64{min.x} + max.x) / 2), static_cast<i32>((i64{min.y} + max.y) / 2)};
}

}  // namespace

bool GeometryBounds(const jChart& cell, u32 geoRef, IntPoint& min, IntPoint& max) {
    const u8 flags = GeoRefFlags(geoRef);
    u32 index = GeoRefIndex(geoRef);
    if (GeoRefFlag0(flags)) {
        if (index >= cell.PointCount()) return false;
        min = max = cell.GetPoint(index);
        return true;
    }
    if (GeoRefFlag3(flags)) {
        if (index >= cell.RefListCount()) return false;
        const ChartRefList list = cell.GetRefList(index);
        if (GetRefCount(list) == 0) return false;
        const u32 first = GetListRef(list, 0);
        if (GeoRefIsLine(GeoRefFlags(first))) {
            if (GeoRefIndex(first) >= cell.LineCount()) return false;
            LineBounds(cell.GetLine(GeoRefIndex(first)), min, max);
            return true;
        }
        index = GeoRefIndex(first);
        if (index >= cell.AreaCount()) return false;
        return AreaBounds(cell.GetArea(index), cell, min, max);
    }
    if (GeoRefIsLine(flags)) {
        if (index >= cell.LineCount()) return false;
        LineBounds(cell.GetLine(index), min, max);
        return true;
    }
    if (GeoRefFlag2(flags)) {
        if (index >= cell.AreaCount()) return false;
        return AreaBounds(cell.GetArea(index), cell, min, max);
    }
    return false;
}

IntPoint ObjectDisplayPoint(const jChart& cell, u32 geoRef) {
    const u8 flags = GeoRefFlags(geoRef);
    const u32 index = GeoRefIndex(geoRef);
    if (GeoRefFlag0(flags)) return index < cell.PointCount() ? cell.GetPoint(index) : IntPoint{};
    try {
        Runs runs{MV_ALLOC_TAG};
        if (GeoRefIsLine(flags)) {
            if (index >= cell.LineCount()) return {};
            AppendRun(cell.GetLine(index), false, runs);
            return Middle(runs);
        }
        if (GeoRefFlag2(flags)) {
            if (index >= cell.AreaCount()) return {};
            const ChartArea area = cell.GetArea(index);
            for (u32 i = 0; i < GetRefCount(area); ++i) {
                const u32 line = GetAreaRef(area, i);
                if (GeoRefIndex(line) >= cell.LineCount()) continue;
                AppendRun(cell.GetLine(GeoRefIndex(line)), GeoRefOrientation(GeoRefFlags(line)),
                          runs);
            }
            return Middle(runs);
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    IntPoint min, max;
    if (GeoRefFlag3(flags) && GeometryBounds(cell, geoRef, min, max)) return BoxCentre(min, max);
    return {};
}

void ExtendExtent(IntPoint& min, IntPoint& max, const jChart& cell, u32 geoRef) {
    IntPoint boxMin, boxMax;
    if (!GeometryBounds(cell, geoRef, boxMin, boxMax)) return;
    min = {std::min(min.x, boxMin.x), std::min(min.y, boxMin.y)};
    max = {std::max(max.x, boxMax.x), std::max(max.y, boxMax.y)};
}

}  // namespace mv

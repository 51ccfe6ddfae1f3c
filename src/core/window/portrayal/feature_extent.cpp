#include "core/window/portrayal/feature_extent.h"

#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"

namespace mv {

std::optional<ClipRect> FeatureViewExtent(const jCtxChart& chart, u32 geoRef) {
    IntPoint min, max;
    const auto lineBox = [&](u32 line) {
        if (line >= chart.LineCount()) return false;
        LineBounds(chart.GetLine(line), min, max);
        return true;
    };
    const auto areaBox = [&](u32 area) {
        return area < chart.AreaCount() && AreaBounds(chart.GetArea(area), chart, min, max);
    };
    const auto elementBox = [&](u32 reference) {
        const u8 flags = GeoRefFlags(reference);
        if (GeoRefIsLine(flags)) return lineBox(GeoRefIndex(reference));
        if (GeoRefFlag2(flags)) return areaBox(GeoRefIndex(reference));
        return false;
    };
    bool found = false;
    if (GeoRefIsLine(GeoRefFlags(geoRef)) || GeoRefFlag2(GeoRefFlags(geoRef))) {
        found = elementBox(geoRef);
    } else if (const u32 list = GeoRefIndex(geoRef); list < chart.RefListCount()) {
        // A composite takes the extent of its first element: a line when its line bit is set,
        // else an area.
        const ChartRefList refs = chart.GetRefList(list);
        if (GetRefCount(refs) > 0) {
            const u32 first = GetListRef(refs, 0);
            found = GeoRefIsLine(GeoRefFlags(first)) ? lineBox(GeoRefIndex(first))
                                                     : areaBox(GeoRefIndex(first));
        }
    }
    const ChartTransform* transform = chart.Transform();
    if (!found || transform == nullptr || transform->transform == nullptr) return std::nullopt;
    DoublePoint a, b;
    ChartTransformBounds(*transform, min.x, min.y, max.x, max.y, a, b);
    return ClipRect{a.x, a.y, b.x, b.y};
}

}  // namespace mv

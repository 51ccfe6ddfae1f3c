#pragma once

#include <concepts>

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_records.h"

namespace mv {

// The lines that show an object mark's feature (`reference`) of `chart`, each handed to
// `drawLine`: a line feature its line; an area feature its boundary lines when `areaShown` says
// its area lies in the view; a list its parts in order, a line part directly and an area part
// through its lines, the whole list left out when its first part is an area not shown. A line
// or area reference beyond the chart's records shows nothing.
template <typename AreaShown, typename DrawLine>
requires std::predicate<AreaShown&, const ChartArea&> && std::invocable<DrawLine&, const ChartLine&>
void ForEachObjectMarkLine(const jChart& chart, u32 reference, AreaShown&& areaShown,
                           DrawLine&& drawLine) {
    const auto drawArea = [&](const ChartArea& area) {
        for (u32 i = 0; i < GetRefCount(area); ++i)
            drawLine(chart.GetLine(GeoRefIndex(GetAreaRef(area, i))));
    };
    const u32 index = GeoRefIndex(reference);
    switch (GeoRefFlags(reference)) {
        case kGeoRefLine:
            if (index < chart.LineCount()) drawLine(chart.GetLine(index));
            return;
        case kGeoRefArea:
            if (index < chart.AreaCount() && areaShown(chart.GetArea(index))) {
                drawArea(chart.GetArea(index));
            }
            return;
        case kGeoRefList: {
            if (index >= chart.RefListCount()) return;
            const ChartRefList list = chart.GetRefList(index);
            for (u32 i = 0; i < GetRefCount(list); ++i) {
                const u32 element = GetListRef(list, i);
                if (GeoRefIsLine(GeoRefFlags(element))) {
                    drawLine(chart.GetLine(GeoRefIndex(element)));
                } else if (GeoRefFlag2(GeoRefFlags(element))) {
                    const ChartArea area = chart.GetArea(GeoRefIndex(element));
                    // The list's first area decides for the whole list.
                    if (i == 0 && !areaShown(area)) return;
                    drawArea(area);
                }
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace mv

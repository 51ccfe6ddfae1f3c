#pragma once

#include "core/map/context/ctx_chart.h"
#include "platform/int_types.h"

namespace mv {

// Where the view goes when a map document has just been opened in `context` (either edition's):
// the very first map is shown whole; a later one leaves the view where it is when the view's
// rectangle overlaps the map's extent (touching edges count), else centres it on the middle of
// the extent at the same scale. Without a catalog or an attached cell the view stays.
template <class Context>
void PlaceViewOnNewMap(Context& context, bool wasOpen) {
    if (!wasOpen) {
        context.ShowWholeMap();
        return;
    }
    f64 north = 0, west = 0, south = 0, east = 0;
    if (context.catalog.HasDocument()) {
        north = context.catalog.extent[0];
        west = context.catalog.extent[1];
        south = context.catalog.extent[2];
        east = context.catalog.extent[3];
    } else if (context.attachedCharts != nullptr && context.attachedCharts->Geo() != nullptr) {
        context.attachedCharts->Geo()->GetBounds(north, west, south, east);
    } else {
        return;
    }
    f64 viewNorth = 0, viewWest = 0, viewSouth = 0, viewEast = 0;
    context.GetProjectionBounds(viewNorth, viewWest, viewSouth, viewEast);
    const bool overlaps =
        viewSouth <= north && south <= viewNorth && viewWest <= east && west <= viewEast;
    if (!overlaps) context.MoveToGeoPoint((north + south) / 2, (west + east) / 2);
}

}  // namespace mv

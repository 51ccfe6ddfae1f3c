#pragma once

#include <memory>

#include "core/map/geometry/geo_mercator.h"
#include "core/map/geometry/transform.h"

namespace mv {

// The mapping between an attached cell's coordinate system and the view projection.
struct ChartTransform {
    const jGeo* chartSystem = nullptr;
    const jGeoMercator* viewProjection = nullptr;
    std::unique_ptr<jTransform> transform;
};

// Replaces the holder's transform with a new one for its two systems, chosen by the cell
// system's projection code: Mercator to Mercator, grid to Mercator, or the general one through
// latitude and longitude. Without memory for the new one the holder keeps its old transform,
// recomputed for the systems as they are now, and the answer is false; a holder that had none
// then still has none.
bool MakeChartTransform(ChartTransform& holder);

}  // namespace mv

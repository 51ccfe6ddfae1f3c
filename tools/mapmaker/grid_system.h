#pragma once

#include "core/map/geometry/geo_dscu.h"
#include "mapmaker/geo_types.h"

namespace mv::mapmaker {

// The older edition's grid system for a cell of `extent`: its origin at the extent's south-west
// corner, so that every point of the cell has positive coordinates, and units of
// `unitMetres` metres along the meridian and along the parallel at the extent's middle latitude,
// measured on the WGS 84 ellipsoid and rounded to whole units per degree.
DscuParameters GridSystemFor(const GeoBox& extent, f64 unitMetres);

}  // namespace mv::mapmaker

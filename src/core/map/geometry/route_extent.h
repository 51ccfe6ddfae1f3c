#pragma once

#include <span>

#include "core/map/geometry/geo.h"
#include "core/map/geometry/points.h"

namespace mv {

// The corners of the area a route overview shows.
struct RouteExtent {
    GeoPoint low;
    GeoPoint high;
};

// The rectangle spanned by a route's start and finish, widened to hold every point of its line,
// given in the cell coordinates that `geo` converts (no line without it).
RouteExtent RouteExtentOf(const GeoPoint& start, const GeoPoint& finish,
                          std::span<const IntPoint> line, const jGeo* geo);

}  // namespace mv

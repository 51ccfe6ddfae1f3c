#pragma once

#include <string_view>

#include "core/map/points.h"

namespace mv::tool {

// A route end "LAT,LON" in degrees, as radians; a usage error out of range.
GeoPoint ParseRouteEnd(std::string_view text, std::string_view what);
struct RouteEnds {
    GeoPoint from, to;
};
// Route ends "FROM_LAT,FROM_LON:TO_LAT,TO_LON" in degrees, as radians; a usage error when
// malformed.
RouteEnds ParseRouteEnds(std::string_view text, std::string_view what);

}  // namespace mv::tool

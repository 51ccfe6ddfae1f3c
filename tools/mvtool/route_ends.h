#pragma once

#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"
#include "tool_options/option_table.h"

namespace mv {
class jContext;
}

namespace mv::tool {

// A route end "LAT,LON" in degrees, as radians; a usage error out of range.
GeoPoint ParseRouteEnd(std::string_view text, std::string_view what);
struct RouteEnds {
    GeoPoint from, to;
};
// Route ends "FROM_LAT,FROM_LON:TO_LAT,TO_LON" in degrees, as radians; a usage error when
// malformed.
RouteEnds ParseRouteEnds(std::string_view text, std::string_view what);

// The route mode of a route type's name: optimal 0, shortest 1, emergency 3, pedestrian 7; a
// usage error for any other name.
i32 ParseRouteMode(std::string_view name);
// --type optimal|shortest|emergency|pedestrian, read into `mode`.
Option RouteTypeOption(i32& mode);
// Sets the context's route flags for a route mode of ParseRouteMode.
void SetRouteMode(jContext& context, i32 mode);

}  // namespace mv::tool

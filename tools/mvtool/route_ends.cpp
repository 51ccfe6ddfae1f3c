#include "route_ends.h"

#include <string>

#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_records.h"
#include "tool_options/arguments.h"

namespace mv::tool {

GeoPoint ParseRouteEnd(std::string_view text, std::string_view what) {
    const auto [latitude, longitude] = ParseLatLon(text, what);
    return {latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

RouteEnds ParseRouteEnds(std::string_view text, std::string_view what) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw UsageError{std::string(what) + " takes FROM_LAT,FROM_LON:TO_LAT,TO_LON"};
    }
    return {ParseRouteEnd(text.substr(0, colon), what),
            ParseRouteEnd(text.substr(colon + 1), what)};
}

i32 ParseRouteMode(std::string_view name) {
    if (name == "optimal") return 0;
    if (name == "shortest") return 1;
    if (name == "emergency") return 3;
    if (name == "pedestrian") return 7;
    throw UsageError{"unknown route type '" + std::string(name) + "'"};
}

Option RouteTypeOption(i32& mode) {
    return Valued("--type", "optimal|shortest|emergency|pedestrian", "the route's type (optimal)",
                  [&mode](std::string_view value) { mode = ParseRouteMode(value); });
}

void SetRouteMode(jContext& context, i32 mode) {
    const RouteType type = RouteType::FromMode(mode);
    context.routeOption1 = type.ignoreSpeed;
    context.routeOption2 = type.ignoreNoTurn;
    context.routeOption3 = type.ignoreOneWay;
}

}  // namespace mv::tool

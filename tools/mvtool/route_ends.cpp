#include "route_ends.h"

#include <string>

#include "arguments.h"
#include "core/map/angle_units.h"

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

}  // namespace mv::tool

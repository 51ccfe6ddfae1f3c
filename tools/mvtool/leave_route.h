#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/map/geometry/points.h"
#include "core/route/route_records.h"

namespace mv {
class jRouter;
}

namespace mv::tool {

// A drive that leaves the route: the route's polyline `route` (from its start) up to the first
// junction at least `fromUnits` along it where a road the route does not take may be driven,
// then along that road (of several, the one nearest straight on) to its far end. Nothing when
// no junction has such a road.
std::optional<std::vector<DoublePoint>> LeaveRoute(const jRouter& router, RouteType type,
                                                   std::span<const DoublePoint> route,
                                                   f64 fromUnits);

}  // namespace mv::tool

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/geometry/points.h"
#include "route_ends.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

#include "core/map/geometry/angle_units.h"
#include "tool_context.h"

namespace mv {
class jPresInform;
}

namespace mv::tool {

// Opens the map archive `path` in `context` and loads its routing chart through the drawing
// context, graph and all; null, with one line on standard error, when the map cannot be opened,
// has no routing cell, a damaged one or no road graph.
jCtxChart* LoadRoutingMap(ToolContext& context, const std::string& path);

// The presentation of a routing chart, which draws and measures its routes; null, with one line
// on standard error, when the chart has none.
jPresInform* RoutingPresentation(jCtxChart& chart, const std::string& path);

// A route asked for on the command line: the archive, the ends and the route mode.
struct RouteRequest {
    std::string path;
    std::optional<GeoPoint> from, to;
    i32 mode = 0;
};
// --from, --to and --type, read into `request`.
OptionTable RouteOptions(RouteRequest& request);
// Takes the archive; a second one is a usage error.
void TakeRouteArchive(std::string_view word, RouteRequest& request);
// The usage error "COMMAND needs ARCHIVE --from LAT,LON --to LAT,LON" when a part is missing.
void RequireRoute(const RouteRequest& request, std::string_view command);

// A map's routing chart and the presentation that draws and measures its routes.
struct RoutingMap {
    jCtxChart* chart = nullptr;
    jPresInform* presentation = nullptr;
};
// LoadRoutingMap and RoutingPresentation, then the route mode `mode` set; nothing, with one line
// on standard error, when either fails.
std::optional<RoutingMap> OpenRoutingMap(ToolContext& context, const std::string& path, i32 mode);

// Route modes by name: speed ignored (1), no-turn restrictions too (2), one-way rules too (4).
// The route's polyline from the start to the finish.
std::vector<DoublePoint> RouteFromStart(jPresInform& presentation);

}  // namespace mv::tool

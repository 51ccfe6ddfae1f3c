// mvtool-classic route: a route between two points as the older edition's guidance makes it.
#include <cstdio>
#include <optional>
#include <string>

#include "classic/draw/pres_inform.h"
#include "classic_commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_view.h"
#include "mvtool/route_ends.h"
#include "tool_gps_context.h"

namespace mv::tool {
namespace {

struct ClassicRouteOptions {
    std::string path;
    std::optional<GeoPoint> from;
    std::optional<GeoPoint> to;
    f64 course = kNoHeading;
    i32 mode = 0;
};

ClassicRouteOptions ParseClassicRouteOptions(Arguments& args) {
    ClassicRouteOptions options;
    const OptionTable table{
        Valued(
            "--from", "LAT,LON", "the route's start",
            [&options](std::string_view value) { options.from = ParseRouteEnd(value, "--from"); }),
        Valued("--to", "LAT,LON", "the route's finish",
               [&options](std::string_view value) { options.to = ParseRouteEnd(value, "--to"); }),
        Valued("--course", "DEG", "the course at the start, clockwise from north",
               [&options](std::string_view value) {
                   options.course = ParseNumber<f64>(value, "--course", -360.0, 360.0);
               }),
        RouteTypeOption(options.mode),
    };
    ReadOptions(args, table, [&options](std::string_view word) {
        if (!options.path.empty()) ThrowUnexpected(word);
        options.path = word;
    });
    if (options.path.empty() || !options.from || !options.to)
        throw UsageError{"route needs ARCHIVE --from LAT,LON --to LAT,LON"};
    return options;
}

}  // namespace

int RunClassicRoute(Arguments& args) {
    const ClassicRouteOptions options = ParseClassicRouteOptions(args);
    ToolGpsContext context;
    if (!context.OpenRoutingMap(options.path)) return 1;
    SetRouteMode(context, options.mode);
    context.SetRouteStart(options.from->latitude, options.from->longitude, options.course);
    context.SetRouteFinish(options.to->latitude, options.to->longitude);
    if (context.CalculateRouteToFinish(true) == 0) {
        std::printf("no route\n");
        return 1;
    }
    const jRouter& router = *context.GetChartRouter(*context.LoadRoutingChart());
    const RouteView route(router);
    std::printf("route length_m %.0f steps %zu\n", route.RouteLength() * router.MetresPerUnit(),
                route.Steps().size());
    return 0;
}

}  // namespace mv::tool

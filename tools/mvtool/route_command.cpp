// mvtool route: a route between two points as the engine calculates it, optionally written as
// GPX and followed by a walk along it.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/alloc.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "road_edit_actions.h"
#include "route_walk.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

bool WriteGpx(const std::string& path, const jGeo& geo, const std::vector<DoublePoint>& route) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    std::fprintf(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<gpx version=\"1.1\" creator=\"mvtool\" "
                 "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                 "<trk><name>route</name><trkseg>\n");
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (i > 0 && route[i] == route[i - 1]) continue;
        GeoPoint at;
        geo.Inverse(route[i].x, route[i].y, at);
        std::fprintf(file, "<trkpt lat=\"%.7f\" lon=\"%.7f\"/>\n", at.latitude / kRadiansPerDegree,
                     at.longitude / kRadiansPerDegree);
    }
    std::fprintf(file, "</trkseg></trk>\n</gpx>\n");
    return std::fclose(file) == 0;
}

// Places a position every `step` metres along the route, with its segment's course, and prints
// what following makes of it.
void Walk(ToolContext& context, jCtxChart& chart, jRouter& router,
          const std::vector<DoublePoint>& route, f64 stepMetres, f64 tolerance) {
    const f64 metresPerUnit = router.MetresPerUnit();
    const RouteView view(router);
    WalkPolyline(route, stepMetres / metresPerUnit, [&](const WalkPosition& place) {
        router.UpdateGuidance(chart, place.at.x, place.at.y, place.course, tolerance);
        std::printf("walk at_m %.0f step %d to_finish_m %d time_s %d junctions %zu street %s\n",
                    place.along * metresPerUnit, view.CurrentStep(), view.DistanceToFinish(),
                    view.TimeToFinish(), view.Junctions().size(),
                    platform::Utf16ToUtf8(context.currentStreet.data()).c_str());
    });
}

}  // namespace

int RunRoute(Arguments& args) {
    std::string gpx;
    RouteRequest request;
    std::optional<f64> walk;
    std::vector<RoadEditAction> edits;
    const OptionTable own{
        Valued("--gpx", "OUT.gpx", "writes the route as a GPX track", gpx),
        Valued("--walk", "M", "follows a position along the route every M metres",
               [&walk](std::string_view value) {
                   walk = ParseNumber(value, "--walk", 0.01, 1000000.0);
               }),
    };
    ReadOptions(args, Joined({RouteOptions(request), own, RoadEditOptions(edits)}),
                [&request](std::string_view word) { TakeRouteArchive(word, request); });
    RequireRoute(request, "route");

    platform::PowerNotifications power;
    ToolContext context(power);
    const std::optional<RoutingMap> map = OpenRoutingMap(context, request.path, request.mode);
    if (!map) return 1;
    jCtxChart* chart = map->chart;
    jPresInform* presentation = map->presentation;
    if (!RunRoadEditActions(context, edits, false)) return 1;
    if (!context.CalculateRoute(*chart, *request.from, *request.to, kNoHeading)) {
        std::printf("no route\n");
        return 1;
    }
    jRouter& router = *context.GetChartRouter(*chart);
    const RouteView view(router);
    const std::vector<DoublePoint> route = RouteFromStart(*presentation);
    const f64 metresPerUnit = router.MetresPerUnit();
    std::printf("route length_m %.0f time_s %d steps %zu\n", view.RouteLength() * metresPerUnit,
                view.TimeToFinish(), view.Steps().size());
    if (!gpx.empty() && !WriteGpx(gpx, *chart->Geo(), route)) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", gpx.c_str());
        return 1;
    }
    if (walk) Walk(context, *chart, router, route, *walk, 30.0 / metresPerUnit);
    return 0;
}

}  // namespace mv::tool

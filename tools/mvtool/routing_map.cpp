#include "routing_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_records.h"
#include "core/route/router.h"
#include "open_failure.h"
#include "platform/text/text.h"

namespace mv::tool {

OptionTable RouteOptions(RouteRequest& request) {
    return {
        Valued(
            "--from", "LAT,LON", "the route's start",
            [&request](std::string_view value) { request.from = ParseRouteEnd(value, "--from"); }),
        Valued("--to", "LAT,LON", "the route's finish",
               [&request](std::string_view value) { request.to = ParseRouteEnd(value, "--to"); }),
        RouteTypeOption(request.mode),
    };
}

void TakeRouteArchive(std::string_view word, RouteRequest& request) {
    if (!request.path.empty()) ThrowUnexpected(word);
    request.path = word;
}

void RequireRoute(const RouteRequest& request, std::string_view command) {
    if (request.path.empty() || !request.from || !request.to)
        throw UsageError{std::string(command) + " needs ARCHIVE --from LAT,LON --to LAT,LON"};
}

std::vector<DoublePoint> RouteFromStart(jPresInform& presentation) {
    i32 count = 0;
    const OwnedBlock<IntPoint> points = presentation.GetRoutePolyline(count);
    std::vector<DoublePoint> route;
    for (i32 i = count; i-- > 0;) {
        route.push_back({static_cast<f64>(points[i].x), static_cast<f64>(points[i].y)});
    }
    return route;
}

jCtxChart* LoadRoutingMap(ToolContext& context, const std::string& path) {
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(path)); result != 0) {
        ReportOpenFailure(path, result);
        return nullptr;
    }
    jCtxChart* chart = context.LoadRoutingChart();
    // A cell the Catalog marks as the routing cell that still gives no chart failed its check.
    if (chart == nullptr) {
        const bool marked = std::ranges::any_of(
            context.catalog.cells, [](const CatalogCell& cell) { return cell.IsRoutingCell(); });
        std::fprintf(stderr,
                     marked ? "mvtool: the routing cell of %s is damaged\n"
                            : "mvtool: %s has no routing cell\n",
                     path.c_str());
        return nullptr;
    }
    const jRouter* router = context.GetChartRouter(*chart);
    if (router == nullptr || !router->HasGraph()) {
        std::fprintf(stderr, "mvtool: %s has no road graph\n", path.c_str());
        return nullptr;
    }
    return chart;
}

jPresInform* RoutingPresentation(jCtxChart& chart, const std::string& path) {
    auto* presentation = dynamic_cast<jPresInform*>(chart.presentation.get());
    if (presentation == nullptr)
        std::fprintf(stderr, "mvtool: %s has no routing presentation\n", path.c_str());
    return presentation;
}

std::optional<RoutingMap> OpenRoutingMap(ToolContext& context, const std::string& path, i32 mode) {
    jCtxChart* chart = LoadRoutingMap(context, path);
    if (chart == nullptr) return std::nullopt;
    jPresInform* presentation = RoutingPresentation(*chart, path);
    if (presentation == nullptr) return std::nullopt;
    SetRouteMode(context, mode);
    return RoutingMap{chart, presentation};
}

}  // namespace mv::tool

// mvtool render: opens a document through the drawing context, paints one frame into the headless
// screen and writes the screen as a PNG.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_records.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "frame_options.h"
#include "jams_file.h"
#include "monitoring_overlay_options.h"
#include "open_failure.h"
#include "overlay_options.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "platform/window/screen.h"
#include "road_edit_actions.h"
#include "routing_map.h"
#include "tool_context.h"
#include "view_options.h"

namespace mv::tool {
namespace {

// The route as the frame drew it: its steps, its polyline's points and length in metres.
void PrintRouteStats(jCtxChart& chart) {
    auto* presentation = dynamic_cast<jPresInform*>(chart.presentation.get());
    const jRouter* router = chart.router.get();
    if (presentation == nullptr || router == nullptr) return;
    i32 points = 0;
    presentation->GetRoutePolyline(points);
    std::printf("route steps %d points %d length %.0f\n", router->RouteStepCount(),
                std::max(points, 0), RouteView(*router).RouteLength() * router->MetresPerUnit());
}

}  // namespace

int RunRender(Arguments& args) {
    FrameOptions options;
    ViewOptions view;
    OverlayOptions overlays;
    MonitoringOverlayOptions monitoring;
    bool horizontalText = false;
    i32 routeMode = 0;
    // The routing cell's overlays: the moving scheme, the road edits and the jams.
    bool moving = false;
    u32 editBits = 0;
    std::vector<RoadEditAction> edits;
    std::string jamsPath;
    u32 jamsMode = 2;
    const OptionTable own{
        Switch("--horizontal-text", "keeps every label level", horizontalText),
        RouteTypeOption(routeMode),
        Switch("--moving", "shows only the route and the roads that meet it", moving),
        Valued("--edits", "BITS",
               "shows the road edits: 1 one-way arrows, 2 restricted turns, 4 speed signs",
               [&editBits](std::string_view value) {
                   editBits = ParseNumber<u32>(value, "--edits", 0, 7);
               }),
        Valued("--jams", "FILE", "applies the jams of FILE (LINE FORWARD REVERSE) and shows them",
               jamsPath),
        Valued("--jams-mode", "1|2", "shows the jams as bands (1) or signs (2)",
               [&jamsMode](std::string_view value) {
                   jamsMode = ParseNumber<u32>(value, "--jams-mode", 1, 2);
               }),
    };
    ReadOptions(args,
                Joined({view.Options(), options.Options(), own, overlays.Options(),
                        RoadEditOptions(edits), monitoring.Options()}),
                [&options](std::string_view word) { options.TakeDocument(word); });
    options.Check("render");
    const std::string& documentPath = options.documentPath;
    const std::string& outPath = options.outPath;
    const std::optional<RouteEnds>& route = options.route;
    const bool perspectiveView = options.perspective, nightView = options.night,
               stats = options.stats;
    // A route without a view of its own is shown whole.
    const bool wholeRoute = route && !view.centreGiven && view.scale == 0.0;
    if (wholeRoute) view.scale = 100000.0;
    // The frame goes into the screen, so it is no larger than a screen or the map buffer.
    view.Check("render", platform::kLargestScreenSide,
               std::min(platform::kLargestScreenSide, kCanvasMaxHeight));

    std::optional<JamsFile> jams;
    if (!jamsPath.empty() && !(jams = ReadJamsFile(jamsPath))) return 1;

    platform::PowerNotifications power;
    ToolContext context(power);
    jCtxChart* chart = nullptr;
    if (route || editBits != 0 || jams || !edits.empty()) {
        chart = LoadRoutingMap(context, documentPath);
        if (chart == nullptr || !RunRoadEditActions(context, edits, false)) return 1;
    }
    i32 jamsAdded = 0;
    if (jams) {
        jamsAdded = context.ApplyTrafficJams(jams->roads, jams->forward, jams->reverse);
        context.jamsShown = true;
        context.jamsDisplayMode = jamsMode;
    }
    if (chart == nullptr) {
        if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(documentPath));
            result != 0) {
            ReportOpenFailure(documentPath, result);
            return 1;
        }
    }
    context.SetRoadEditDisplay(editBits);
    if (route) {
        SetRouteMode(context, routeMode);
        if (!context.CalculateRoute(*chart, route->from, route->to, kNoHeading)) {
            std::fprintf(stderr, "mvtool: cannot find route\n");
            return 1;
        }
        context.SetRouteStart(route->from.latitude, route->from.longitude, kNoHeading);
        context.SetRouteFinish(route->to.latitude, route->to.longitude);
    }
    view.Apply(context);
    if (perspectiveView) {
        context.autoZoom = false;
        context.TogglePerspective();
    }
    // Fitted in the view it is drawn in: the perspective shows more than twice the plan's area.
    if (wholeRoute) context.ShowWholeRoute();
    // The view as --center and --scale set it, before the perspective takes it over: printed, it
    // draws the same frame again (in perspective within a part of a pixel, as the switch zooms
    // about the middle of the view's geographic bounds). --center puts its point in the middle.
    if (perspectiveView) context.TogglePerspective();
    GeoPoint viewCentre;
    const IntPoint middle = ViewCentre(context.GetViewRect());
    context.ScreenToGeo(middle.x, middle.y, viewCentre);
    const f64 viewScale = context.GetScale();
    if (perspectiveView) context.TogglePerspective();
    context.SetNightMode(nightView);
    context.horizontalText = horizontalText;
    // The moving scheme: only the route with the roads that meet it.
    if (moving) context.displayMode = 2;
    context.redraw = true;
    overlays.Apply(context);

    platform::Screen screen(platform::Size{view.width, view.height});
    const std::unique_ptr<platform::DeviceContext> window = screen.GetDC();
    if (!overlays.AttachObjectMarks(context, window.get(),
                                    platform::Rect{0, 0, view.width, view.height})) {
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // Each paint a frame asked for, as a fix asks for one.
    for (i32 paint = 0; paint < overlays.paints; ++paint) {
        context.RequestRedraw(1);
        context.Paint(window.get(), platform::Rect{0, 0, view.width, view.height});
    }
    const std::chrono::duration<f64, std::milli> paint = std::chrono::steady_clock::now() - start;
    // Over the frame, as the program draws it after the base overlays.
    const std::optional<MonitoringOverlayCounts> monitored =
        monitoring.Draw(context, window.get(), platform::Rect{0, 0, view.width, view.height});
    if (context.mapSurface == nullptr || !screen.WritePng(outPath)) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    if (stats) {
        const FrameStats& frame = context.frameStats;
        std::printf("features %u drawn %u labels %u ms %.1f\n", frame.features, frame.drawn,
                    frame.labels, paint.count());
        std::printf("view %.5f %.5f scale %.0f\n", viewCentre.latitude / kRadiansPerDegree,
                    viewCentre.longitude / kRadiansPerDegree, viewScale);
        if (route) PrintRouteStats(*chart);
        if (jams) std::printf("jams added %d\n", jamsAdded);
        PrintOverlayStats(context);
        if (monitored) PrintMonitoringStats(*monitored);
    }
    return 0;
}

}  // namespace mv::tool

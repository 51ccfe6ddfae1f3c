// mvtool render: opens a document through the drawing context, paints one frame into the headless
// screen and writes the screen as a PNG.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "core/route/route_calculation.h"
#include "core/route/route_records.h"
#include "overlay_options.h"
#include "platform/power_notifications.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "routing_map.h"
#include "tool_context.h"
#include "view_options.h"

namespace mv::tool {

int RunRender(Arguments& args) {
    std::string documentPath, outPath;
    ViewOptions view;
    OverlayOptions overlays;
    bool perspectiveView = false, nightView = false, horizontalText = false, stats = false;
    std::optional<RouteEnds> route;
    i32 routeMode = 0;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (view.Parse(word, args) || overlays.Parse(word, args)) {
            continue;
        } else if (word == "--perspective") {
            perspectiveView = true;
        } else if (word == "--night") {
            nightView = true;
        } else if (word == "--horizontal-text") {
            horizontalText = true;
        } else if (word == "--stats") {
            stats = true;
        } else if (word == "--route") {
            route = ParseRouteEnds(args.TakeValue(word), "--route");
        } else if (word == "--type") {
            routeMode = ParseRouteMode(args.TakeValue(word));
        } else if (word == "--out") {
            outPath = args.TakeValue(word);
        } else if (word.starts_with("--") || !documentPath.empty()) {
            throw UsageError{"unexpected argument '" + std::string(word) + "'"};
        } else {
            documentPath = word;
        }
    }
    if (documentPath.empty() || outPath.empty()) {
        throw UsageError{"render needs a document and --out FILE.png"};
    }
    // The frame goes into the screen, so it is no larger than a screen or the map buffer.
    view.Check("render", platform::kLargestScreenSide,
               std::min(platform::kLargestScreenSide, kCanvasMaxHeight));

    platform::PowerNotifications power;
    OverlayToolContext context(power);
    if (route) {
        jCtxChart* chart = LoadRoutingMap(context, documentPath);
        if (chart == nullptr) return 1;
        SetRouteMode(context, routeMode);
        if (!CalculateRouteOnChart(context, *chart, route->from, route->to, kNoHeading)) {
            std::fprintf(stderr, "mvtool: cannot find route\n");
            return 1;
        }
    } else if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(documentPath));
               result != 0) {
        std::fprintf(stderr, "mvtool: cannot open %s (result %d)\n", documentPath.c_str(), result);
        return 1;
    }
    view.Apply(context);
    if (route) {
        // The panel and the flags read the route's ends from the context.
        context.routeStart = route->from;
        context.routeFinish = route->to;
    }
    if (perspectiveView) {
        context.autoZoom = false;
        context.TogglePerspective();
    }
    context.SetNightMode(nightView);
    context.horizontalText = horizontalText;
    context.redraw = true;
    overlays.Apply(context);

    platform::Screen screen(platform::Size{view.width, view.height});
    const std::unique_ptr<platform::DeviceContext> window = screen.GetDC();
    if (!overlays.AttachObjectMarks(context, window.get(),
                                    platform::Rect{0, 0, view.width, view.height})) {
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (i32 paint = 0; paint < overlays.paints; ++paint)
        context.Paint(window.get(), platform::Rect{0, 0, view.width, view.height});
    const std::chrono::duration<f64, std::milli> paint = std::chrono::steady_clock::now() - start;
    if (context.mapSurface == nullptr || !screen.WritePng(outPath)) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    if (stats) {
        const FrameStats& frame = context.frameStats;
        std::printf("features %u drawn %u labels %u ms %.1f\n", frame.features, frame.drawn,
                    frame.labels, paint.count());
        PrintOverlayStats(context);
    }
    return 0;
}

}  // namespace mv::tool

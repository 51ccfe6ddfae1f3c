// mvtool-classic render: opens a document in the older edition's window context, places the
// view, routes on the routing cell when asked, paints one frame off the screen and writes it as
// a PNG.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "classic/pres_inform.h"
#include "classic/screen_context.h"
#include "classic/view_state.h"
#include "classic_commands.h"
#include "core/map/angle_units.h"
#include "core/map/ctx_chart.h"
#include "core/route/route_calculation.h"
#include "mvtool/frame_options.h"
#include "mvtool/view_options.h"
#include "platform/memory_bitmap.h"
#include "platform/png_file.h"
#include "platform/power_notifications.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace mv::tool {
namespace {

// The perspective value of the screen command.
constexpr f32 kPerspectiveOn = 0.2f;

i32 PresentedCells(const jContext& context) {
    i32 count = 0;
    for (const jCtxChart* chart = context.attachedCharts; chart != nullptr; chart = chart->Next())
        count += chart->presentation ? 1 : 0;
    return count;
}

void PrintRouteStats(jCtxChart& routing) {
    auto* presentation = dynamic_cast<classic::jPresInform*>(routing.presentation.get());
    if (presentation == nullptr) return;
    std::printf("route steps %d points %zu\n", presentation->Router().RouteStepCount(),
                presentation->GetRoutePolyline().size());
}

}  // namespace

int RunClassicRender(Arguments& args) {
    FrameOptions frame;
    ViewOptions view;
    view.width = 240;
    view.height = 320;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (!view.Parse(word, args) && !frame.Parse(word, args)) ThrowUnexpected(word);
    }
    frame.Check("render");
    view.Check("render", platform::kLargestBitmapSide, platform::kLargestBitmapSide);
    if (!view.centreGiven) throw UsageError{"render needs --center LAT,LON"};

    platform::PowerNotifications power;
    classic::ScreenContext context(power);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(frame.documentPath));
        result != 0) {
        std::fprintf(stderr, "mvtool-classic: cannot open %s (result %d)\n",
                     frame.documentPath.c_str(), result);
        return 1;
    }
    classic::PlaceView(
        context, {view.width, view.height,
                  GeoPoint{view.latitude * kRadiansPerDegree, view.longitude * kRadiansPerDegree},
                  view.scale, view.rotation * kRadiansPerDegree});
    jCtxChart* routing = nullptr;
    if (frame.route) {
        routing = context.LoadRoutingChart();
        if (routing == nullptr || !CalculateRouteOnChart(context, *routing, frame.route->from,
                                                         frame.route->to, kNoHeading)) {
            std::fprintf(stderr, "mvtool-classic: cannot find route\n");
            return 1;
        }
        context.SetRouteEnds(frame.route->from, frame.route->to);
    }
    // The plan is placed first: the perspective tilts the view it shows.
    if (frame.perspective) context.SetPerspective(kPerspectiveOn);
    if (frame.night) context.SetNightPalette(true);

    std::optional<platform::MemoryBitmap> screen =
        platform::CreateCompatibleBitmap(nullptr, view.width, view.height);
    const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    if (!screen || !dc) {
        std::fprintf(stderr, "mvtool-classic: no memory for a %dx%d frame\n", view.width,
                     view.height);
        return 1;
    }
    dc->SelectBitmap(screen->Get());
    const auto start = std::chrono::steady_clock::now();
    context.Paint(dc.get(), platform::Rect{0, 0, view.width, view.height});
    const std::chrono::duration<f64, std::milli> took = std::chrono::steady_clock::now() - start;
    if (frame.stats) {
        std::printf("frame cells %d ms %.1f\n", PresentedCells(context), took.count());
        if (routing != nullptr) PrintRouteStats(*routing);
    }
    if (!platform::WritePng(frame.outPath, screen->Pixels())) {
        std::fprintf(stderr, "mvtool-classic: cannot write %s\n", frame.outPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool

// Overlay-only paints at 480 x 640: the finished map copied into the overlay buffer, then the
// receiver bars, the vehicle, the navigation panel and the message line over it, as every fix
// repaints while the map itself stays as it is.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/context/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_calculation.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

class BenchContext final : public mv::jWinContext {
public:
    explicit BenchContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 3; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override {}
};

void BM_OverlayPaints(benchmark::State& state) {
    // The screen of 480 x 640 pixels has 192 dots per inch.
    setenv("MARAVEL_DPI", "192", 1);
    mv::platform::PowerNotifications power;
    BenchContext context(power);
    if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) != 0) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    mv::jCtxChart* chart = context.LoadRoutingChart();
    const mv::GeoPoint start{47.1300 * mv::kRadiansPerDegree, 9.5150 * mv::kRadiansPerDegree};
    const mv::GeoPoint finish{47.1550 * mv::kRadiansPerDegree, 9.5250 * mv::kRadiansPerDegree};
    if (chart == nullptr ||
        !mv::CalculateRouteOnChart(context, *chart, start, finish, mv::kNoHeading)) {
        state.SkipWithError("no route across Vaduz");
        return;
    }
    {
        const mv::ScopedLock view(context.ViewLock());
        if (!view.held()) {
            state.SkipWithError("the view lock was refused");
            return;
        }
        context.navigation.routeStart = start;
        context.navigation.routeFinish = finish;
    }
    context.SetScreenSize(480, 640);
    context.SetScale(10000);
    context.autoZoom = false;
    context.panelStyle = static_cast<mv::i8>(state.range(0));
    context.showSpeed = true;
    // The vehicle on the route's first road, followed.
    const mv::GeoPoint vehicle{47.12990 * mv::kRadiansPerDegree, 9.51375 * mv::kRadiansPerDegree};
    context.MoveToGeoPoint(vehicle.latitude, vehicle.longitude);
    context.navigation.receiverRunning = true;
    context.navigation.vehiclePositionTaken = 1;
    {
        const mv::ScopedLock position(context.PositionLock());
        if (!position.held()) {
            state.SkipWithError("the position lock was refused");
            return;
        }
        context.navigation.position.fix = vehicle;
        context.navigation.position.displayed = vehicle;
        context.navigation.position.predicted = vehicle;
        context.navigation.position.course = 60.0;
        context.navigation.position.speed = 12.0;
        context.navigation.position.quality = 1.0;
    }
    mv::DoublePoint plane;
    chart->Geo()->Forward(vehicle.latitude, vehicle.longitude, plane);
    mv::jRouter* router = context.GetChartRouter(*chart);
    router->UpdateGuidance(*chart, plane.x, plane.y, 60.0, 50.0 / router->MetresPerUnit());
    context.AnnounceNextManeuver(*chart);
    const mv::platform::Rect rect{0, 0, 480, 640};
    context.redraw = true;
    context.Paint(nullptr, rect);
    mv::platform::HDC overlay = context.OverlayDC();
    for (auto _ : state) {
        context.SetMessageLine(u"<< NO MEMORY >>");
        context.Paint(nullptr, rect);
        context.DrawGpsStatus(overlay, -7, -5);
        context.DrawVehicle(overlay, rect.left, rect.top, rect.right, rect.bottom);
        context.DrawNavigationStatus(overlay);
        context.DrawMessageLine(overlay);
    }
    state.counters["paints_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OverlayPaints)->ArgName("panelStyle")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

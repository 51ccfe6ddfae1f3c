// The guidance of one fix on the sample map's longest route, Ruggell to Balzers: the position
// placed on the route with the junctions ahead renewed, then the manoeuvre decided and its
// prompt given. Goal: under 20 microseconds a fix.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/draw/context/win_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

class DriveContext final : public mv::jWinContext {
public:
    explicit DriveContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override {}
    void PlayVoicePrompt(std::string_view, bool) override { ++words; }
    int words = 0;
};

struct Fix {
    mv::DoublePoint point;
    double course;
};

// The route with a fix every second at 50 km/h along it.
struct Drive {
    mv::platform::PowerNotifications power;
    DriveContext context{power};
    mv::jCtxChart* chart = nullptr;
    mv::jRouter* router = nullptr;
    std::vector<Fix> fixes;
    double tolerance = 0.0;

    Drive() {
        if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) !=
            0)
            return;
        chart = context.LoadRoutingChart();
        router = chart != nullptr ? context.GetChartRouter(*chart) : nullptr;
        auto* presentation =
            chart != nullptr ? dynamic_cast<mv::jPresInform*>(chart->presentation.get()) : nullptr;
        if (router == nullptr || presentation == nullptr ||
            !context.CalculateRoute(
                *chart, {47.2380 * mv::kRadiansPerDegree, 9.5250 * mv::kRadiansPerDegree},
                {47.0660 * mv::kRadiansPerDegree, 9.5030 * mv::kRadiansPerDegree}, mv::kNoHeading))
            return;
        mv::i32 count = 0;
        const mv::OwnedBlock<mv::IntPoint> points = presentation->GetRoutePolyline(count);
        const double metresPerUnit = router->MetresPerUnit();
        tolerance = 30.0 / metresPerUnit;
        const double step = 50 / 3.6 / metresPerUnit;
        double walked = 0.0, next = 0.0;
        // The polyline runs from the finish to the start.
        for (mv::i32 i = count - 1; i > 0; --i) {
            const mv::DoublePoint a{double(points[i].x), double(points[i].y)};
            const mv::DoublePoint b{double(points[i - 1].x), double(points[i - 1].y)};
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length == 0.0) continue;
            for (; next < walked + length; next += step) {
                const double t = (next - walked) / length;
                fixes.push_back(
                    {{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, mv::SegmentHeading(a, b)});
            }
            walked += length;
        }
        context.navigation.position.speed = 50 / 3.6;
    }
};

void BM_GuidancePerFix(benchmark::State& state) {
    static Drive drive;
    if (drive.fixes.empty()) {
        state.SkipWithError("no route on the sample map");
        return;
    }
    const mv::RouteView view(*drive.router);
    std::size_t i = 0;
    for (auto _ : state) {
        if (i == drive.fixes.size()) {
            // Back to the start: the whole route is driven again.
            drive.router->ResetGuidance();
            i = 0;
        }
        const Fix& fix = drive.fixes[i++];
        drive.router->UpdateGuidance(*drive.chart, fix.point.x, fix.point.y, fix.course,
                                     drive.tolerance);
        drive.context.AnnounceNextManeuver(*drive.chart);
        const mv::GuidanceState& g = view.Guidance();
        if (!g.onRoute && g.routeHeading != mv::kNoHeading &&
            std::abs(mv::WrapAngles(g.routeHeading, fix.course, 180.0)) <
                drive.context.straightAngle)
            drive.router->SetOnRoute(true);
    }
    state.counters["fixes_on_route"] = static_cast<double>(drive.fixes.size());
    state.counters["words"] = drive.context.words;
}
BENCHMARK(BM_GuidancePerFix);

}  // namespace

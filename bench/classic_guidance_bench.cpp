// The older edition's guidance step on each received fix of a drive from Ruggell to Balzers on its
// sample map, a fix a second at 50 km/h along the route: matched, the manoeuvre worked out, the
// prompts recorded rather than played, the map followed. A fix that leaves the route is an
// error: the drive keeps to it. Goal: under 50 microseconds a fix.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "classic/window/view_state.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "route_walk.h"

namespace {

using mv::kRadiansPerDegree;

constexpr double kSpeed = 50 / 3.6;
const mv::GeoPoint kRuggell{47.2380 * kRadiansPerDegree, 9.5250 * kRadiansPerDegree};
const mv::GeoPoint kBalzers{47.0660 * kRadiansPerDegree, 9.5030 * kRadiansPerDegree};

// The power notifications a context hears, made before it.
struct GuidancePower {
    mv::platform::PowerNotifications power;
};

// The context of the drive: prompts and route calculations counted, paints only noted.
class GuidanceContext final : private GuidancePower, public mv::classic::jGPSContext {
public:
    GuidanceContext() : jGPSContext(power) {}

    void RequestRedraw(mv::i32 argument) override { redrawRequest = static_cast<mv::u8>(argument); }
    void PlayVoicePrompt(std::string_view name, bool) override { prompts.emplace_back(name); }
    void OnRouteCalculated(mv::i32, bool) override { ++routes; }

    std::vector<std::string> prompts;
    int routes = 0;
};

// The route walked at 50 km/h, a fix a second.
struct ClassicDrive {
    mv::platform::ManualClock clock;
    GuidanceContext context;
    std::vector<mv::bench::DriveFix> fixes;
    std::size_t next = 0;
    double drives = 0;

    ClassicDrive() {
        const std::string map = mv::platform::ProgramRelativePath("li-classic.qmf").string();
        if (context.OpenDocument(mv::platform::Utf8ToUtf16(map)) != 0) return;
        mv::jCtxChart* chart = context.LoadRoutingChart();
        auto* presentation =
            chart != nullptr ? dynamic_cast<mv::classic::jPresInform*>(chart->presentation.get())
                             : nullptr;
        if (presentation == nullptr) return;
        context.SetRouteStart(kRuggell.latitude, kRuggell.longitude, mv::kNoHeading);
        context.SetRouteFinish(kBalzers.latitude, kBalzers.longitude);
        if (context.CalculateRouteToFinish(false) == 0) return;
        const auto points = presentation->GetRoutePolyline();
        fixes = mv::bench::WalkRoute(points, kSpeed / presentation->Router().MetresPerUnit(),
                                     *chart->Geo());
        mv::classic::PlaceView(context, {240, 320, kRuggell, 5000.0, 0.0});
        context.SetFollowGps(true, 0);
        context.running = true;
        clock.ticks = 100000;
    }

    void Receive(const mv::bench::DriveFix& fix) {
        clock.Advance(1000);
        context.fixLatitude = fix.at.latitude;
        context.fixLongitude = fix.at.longitude;
        context.fixSpeed = kSpeed;
        context.fixCourse = fix.course;
        context.fixQuality = 1.0f;
        context.fixTick = clock.ticks.load();
        context.fixState = 2;
        benchmark::DoNotOptimize(context.GuidanceStep());
    }
    // Back at the start of the route: the guidance state and the prompts start afresh.
    void Start() {
        context.SetRouteStart(kRuggell.latitude, kRuggell.longitude, mv::kNoHeading);
        context.routes = 0;
        ++drives;
        Receive(fixes[0]);
        context.positionState = 2;
        next = 1;
    }
    const mv::bench::DriveFix* Next() { return next < fixes.size() ? &fixes[next++] : nullptr; }
};

void BM_ClassicGuidanceStep(benchmark::State& state) {
    static ClassicDrive drive;
    if (drive.fixes.empty()) {
        state.SkipWithError("no route on the older edition's sample map");
        return;
    }
    mv::bench::RunDrive(state, drive, [&](const mv::bench::DriveFix& fix) {
        drive.Receive(fix);
        if (drive.context.routes == 0) return true;
        state.SkipWithError("the drive left its route");
        return false;
    });
    state.counters["fixes"] = static_cast<double>(drive.fixes.size());
    state.counters["prompts_a_drive"] =
        static_cast<double>(drive.context.prompts.size()) / drive.drives;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassicGuidanceStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// The older edition's guidance step on each received fix of a drive from Ruggell to Balzers on its
// sample map, a fix a second at 50 km/h along the route: matched, the manoeuvre worked out, the
// prompts recorded rather than played, the map followed. A fix that leaves the route is an
// error: the drive keeps to it. Goal: under 50 microseconds a fix.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "classic/gps_context.h"
#include "classic/pres_inform.h"
#include "classic/view_state.h"
#include "core/map/angle_units.h"
#include "core/map/ctx_chart.h"
#include "core/route/route_following.h"
#include "core/route/router.h"
#include "platform/manual_clock.h"
#include "platform/power_notifications.h"
#include "platform/program_folder.h"
#include "platform/text.h"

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

struct Fix {
    mv::GeoPoint at;
    double course;
};

// The route walked at 50 km/h, a fix a second.
struct ClassicDrive {
    mv::platform::ManualClock clock;
    GuidanceContext context;
    std::vector<Fix> fixes;
    std::size_t next = 0;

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
        const double step = kSpeed / presentation->Router().MetresPerUnit();
        double walked = 0.0, at = 0.0;
        // The polyline runs from the finish to the start.
        for (std::size_t i = points.size() - 1; i > 0; --i) {
            const mv::DoublePoint a{double(points[i].x), double(points[i].y)};
            const mv::DoublePoint b{double(points[i - 1].x), double(points[i - 1].y)};
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length == 0.0) continue;
            for (; at < walked + length; at += step) {
                const double t = (at - walked) / length;
                Fix fix{{}, mv::SegmentHeading(a, b)};
                chart->Geo()->Inverse(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), fix.at);
                fixes.push_back(fix);
            }
            walked += length;
        }
        mv::classic::PlaceView(context, {240, 320, kRuggell, 5000.0, 0.0});
        context.SetFollowGps(true, 0);
        context.running = true;
        clock.ticks = 100000;
    }

    void Receive(const Fix& fix) {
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
        Receive(fixes[0]);
        context.positionState = 2;
        next = 1;
    }
    const Fix* Next() { return next < fixes.size() ? &fixes[next++] : nullptr; }
};

void BM_ClassicGuidanceStep(benchmark::State& state) {
    static ClassicDrive drive;
    if (drive.fixes.empty()) {
        state.SkipWithError("no route on the older edition's sample map");
        return;
    }
    drive.Start();
    for (auto _ : state) {
        const Fix* fix = drive.Next();
        if (fix == nullptr) {
            state.PauseTiming();
            drive.Start();
            fix = drive.Next();
            state.ResumeTiming();
        }
        drive.Receive(*fix);
        if (drive.context.routes != 0) {
            state.SkipWithError("the drive left its route");
            return;
        }
    }
    state.counters["fixes"] = static_cast<double>(drive.fixes.size());
    state.counters["prompts"] = static_cast<double>(drive.context.prompts.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassicGuidanceStep)->Unit(benchmark::kMicrosecond);

}  // namespace

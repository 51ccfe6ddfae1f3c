// The per-fix processing along a drive from Ruggell to Balzers on the sample map, a fix a second
// at 50 km/h: following the route, course-up, auto-zoom, the vehicle drawn and no paint; then the
// same with four dead-reckoned passes after each fix. A pass that calculates a route is an error:
// the drive keeps to its route. Goal: under 100 microseconds a real-fix pass.
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/context/win_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_following.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "route_walk.h"
#include "sample_map.h"

namespace {
constexpr double kSpeed = 50 / 3.6;
const mv::GeoPoint kRuggell{47.2380 * mv::kRadiansPerDegree, 9.5250 * mv::kRadiansPerDegree};
const mv::GeoPoint kBalzers{47.0660 * mv::kRadiansPerDegree, 9.5030 * mv::kRadiansPerDegree};

class DriveContext final : public mv::jWinContext {
public:
    explicit DriveContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 3; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override {}
    void OnFixProcessed(const mv::FixPass& pass) override {
        attempts += pass.attemptCount;
        if (pass.kind == mv::NewFix::kReal) {
            ++realPasses;
            if (pass.routeStep >= 0) ++onRoute;
        }
    }
    std::size_t attempts = 0;
    double realPasses = 0;
    double onRoute = 0;
};

// The route walked at 50 km/h, a fix a second.
struct Drive {
    mv::platform::ManualClock clock;
    mv::platform::PowerNotifications power;
    DriveContext context{power};
    mv::jCtxChart* chart = nullptr;
    std::vector<mv::bench::DriveFix> fixes;
    std::size_t next = 0;

    Drive() {
        if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) !=
            0)
            return;
        chart = context.LoadRoutingChart();
        auto* presentation =
            chart != nullptr ? dynamic_cast<mv::jPresInform*>(chart->presentation.get()) : nullptr;
        mv::jRouter* router = chart != nullptr ? context.GetChartRouter(*chart) : nullptr;
        if (router == nullptr || presentation == nullptr ||
            !context.CalculateRoute(*chart, kRuggell, kBalzers, mv::kNoHeading))
            return;
        mv::i32 count = 0;
        const mv::OwnedBlock<mv::IntPoint> points = presentation->GetRoutePolyline(count);
        fixes =
            mv::bench::WalkRoute(points.Span(), kSpeed / router->MetresPerUnit(), *chart->Geo());
        context.SetScreenSize(240, 320);
        context.SetScale(5000);
        context.navigation.receiverRunning = true;
        context.courseUp = true;
        context.autoZoom = true;
        clock.ticks = 100000;
    }

    void Real(const mv::bench::DriveFix& fix) {
        clock.Advance(1000);
        context.SetFix(fix.at.latitude, fix.at.longitude, kSpeed, fix.course);
        context.SetFixQuality(1.0);
        context.ProcessFix();
    }
    // Where the receiver's dead reckoning puts the vehicle `milliseconds` after the last fix.
    void DeadReckoned(mv::u32 milliseconds) {
        clock.Advance(200);
        mv::GeoPoint at;
        {
            const mv::ScopedLock position(context.PositionLock());
            if (position.held()) {
                context.PredictPosition(context.navigation.position.fix.latitude,
                                        context.navigation.position.fix.longitude, milliseconds,
                                        at.latitude, at.longitude);
            }
        }
        context.navigation.fix.Write(mv::NewFix::kDeadReckoned, [&](mv::GpsFix& f) {
            f.latitude = at.latitude;
            f.longitude = at.longitude;
        });
        context.ProcessFix();
    }
    // Back at the start with a route asked for: the first fix calculates it, the vehicle is
    // drawn and followed from there.
    void Start() {
        context.SetFollowGps(false, 0);
        context.SetRouteFinish(kBalzers.latitude, kBalzers.longitude);
        Real(fixes[0]);
        context.navigation.vehiclePositionTaken = 2;
        context.SetFollowGps(true, 0);
        context.attempts = 0;
        next = 1;
    }
    // The next fix, true while the drive goes on.
    const mv::bench::DriveFix* Next() { return next < fixes.size() ? &fixes[next++] : nullptr; }
};

Drive& TheDrive() {
    static Drive drive;
    return drive;
}

void Run(benchmark::State& state, int reckoned) {
    Drive& drive = TheDrive();
    if (drive.fixes.empty()) {
        state.SkipWithError("no route on the sample map");
        return;
    }
    mv::bench::RunDrive(state, drive, [&](const mv::bench::DriveFix& fix) {
        drive.Real(fix);
        for (int i = 1; i <= reckoned; ++i)
            drive.DeadReckoned(static_cast<mv::u32>(i * 200));
        if (drive.context.attempts == 0) return true;
        state.SkipWithError("the drive left its route");
        return false;
    });
    state.counters["fixes"] = static_cast<double>(drive.fixes.size());
    // The share of real fixes placed on the route.
    state.counters["on_route"] = drive.context.onRoute / drive.context.realPasses;
    state.SetItemsProcessed(state.iterations() * (1 + reckoned));
}

void BM_RealFixPass(benchmark::State& state) {
    Run(state, 0);
}
BENCHMARK(BM_RealFixPass);

// One real pass and four dead-reckoned ones, 200 ms apart.
void BM_FixWithDeadReckonedPasses(benchmark::State& state) {
    Run(state, 4);
}
BENCHMARK(BM_FixWithDeadReckonedPasses);

}  // namespace

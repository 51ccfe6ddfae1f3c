#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/draw/context/win_context.h"
#include "core/map/context/coverage.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::Along;

// Ten units a metre, y grows southwards. Main runs east in three lines of 1 km; the north loop
// leaves it at x = 10000 for 1 km north, runs east and comes back down to Main's end; the lone
// lane, 300 to 800 m north of Main, meets nothing.
enum : u32 { kMain1 = 1, kMain2, kMain3, kLoopUp, kLoopAcross, kLoopDown, kLone };
cellwriter::RoadCell PassCell() {
    cellwriter::RoadCell cell;
    const u32 m1 = cell.AddLine({{0, 0}, {10000, 0}});
    const u32 m2 = cell.AddLine({{10000, 0}, {20000, 0}});
    const u32 m3 = cell.AddLine({{20000, 0}, {30000, 0}});
    const u32 up = cell.AddLine({{10000, 0}, {10000, -10000}});
    const u32 across = cell.AddLine({{10000, -10000}, {30000, -10000}});
    const u32 down = cell.AddLine({{30000, -10000}, {30000, 0}});
    const u32 lone = cell.AddLine({{5000, -3000}, {5000, -8000}});
    cell.AddRoad({Along(m1), Along(m2), Along(m3)}, 1, 50, false, u"Main");
    cell.AddRoad({Along(up), Along(across), Along(down)}, 1, 50, false, u"North Loop");
    cell.AddRoad({Along(lone)}, 1, 50, false, u"Lone Lane");
    return cell;
}

// The window context with the shell's redraw and the observations the tests make: passes,
// new-route announcements, messages, track points, locks that can be refused, and what happens
// while the pass waits for the view lock.
class PassContext final : public jWinContext {
public:
    explicit PassContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 3; }
    void OnNewRoute() override { ++newRoutes; }
    void RequestRedraw(i32 argument) override { redraw = argument != 0; }
    void DrawMessage(HDC dc, std::u16string_view text) override {
        if (dc == nullptr) messages.emplace_back(text);
        jWinContext::DrawMessage(dc, text);
    }
    bool LockView(bool enter) override {
        if (enter && whileViewLockAwaited) std::exchange(whileViewLockAwaited, nullptr)();
        return enter && viewRefused ? false : jWinContext::LockView(enter);
    }
    bool LockPosition(bool enter) override {
        return enter && positionRefused ? false : jWinContext::LockPosition(enter);
    }
    void OnTrackPoint() override { ++trackPoints; }
    void OnFixProcessed(const FixPass& pass) override { passes.push_back(pass); }

    int newRoutes = 0;
    int trackPoints = 0;
    bool viewRefused = false;
    bool positionRefused = false;
    // Runs once, the next time the view lock is asked for.
    std::function<void()> whileViewLockAwaited;
    std::vector<std::u16string> messages;
    std::vector<FixPass> passes;
};

class PositionProcessing : public ::testing::Test {
protected:
    PositionProcessing() {
        const auto map = test::WriteRoadArchive(dir.path(), PassCell());
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        routing = context.LoadRoutingChart();
        EXPECT_NE(routing, nullptr);
        router = context.GetChartRouter(*routing);
        context.SetScreenSize(240, 320);
        context.SetScale(5000);
        const GeoPoint centre = Geo(2000, 0);
        context.MoveToGeoPoint(centre.latitude, centre.longitude);
        context.navigation.receiverRunning = true;
        context.courseUp = false;
        context.autoZoom = false;
        clock.ticks = 100000;
    }

    GeoPoint Geo(f64 x, f64 y) const {
        GeoPoint at;
        routing->Geo()->Inverse(x, y, at);
        return at;
    }
    DoublePoint Plane(GeoPoint at) const {
        DoublePoint point;
        routing->Geo()->Forward(at.latitude, at.longitude, point);
        return point;
    }
    DoublePoint Shown() const { return Plane(context.ProcessedPosition()->displayed); }
    void Finish(f64 x, f64 y) {
        const GeoPoint at = Geo(x, y);
        context.SetRouteFinish(at.latitude, at.longitude);
    }
    // A real fix at (x, y) cell units `milliseconds` after the last, processed.
    bool Drive(f64 x, f64 y, f64 speed, f64 course, u32 milliseconds = 1000) {
        clock.Advance(milliseconds);
        const GeoPoint at = Geo(x, y);
        context.SetFix(at.latitude, at.longitude, speed, course);
        context.SetFixQuality(1.0);
        return context.ProcessFix();
    }
    bool DeadReckon(f64 x, f64 y, u32 milliseconds = 200) {
        clock.Advance(milliseconds);
        const GeoPoint at = Geo(x, y);
        context.navigation.fix.Write(NewFix::kDeadReckoned, [&](GpsFix& f) {
            f.latitude = at.latitude;
            f.longitude = at.longitude;
        });
        return context.ProcessFix();
    }
    const FixPass& Last() const { return context.passes.back(); }
    std::vector<i32> Steps() const {
        std::vector<i32> lines;
        for (const RouteStep& step : RouteView(*router).Steps())
            lines.push_back(step.line);
        return lines;
    }
    // On Main at 2 km from its start, heading for the end of Main, with the vehicle drawn.
    void OnRoute() {
        Finish(29000, 0);
        ASSERT_TRUE(Drive(2000, 0, 10, 90));
        ASSERT_EQ(Last().attemptCount, 1u);
        ASSERT_TRUE(Last().attempts[0].found);
        context.navigation.vehiclePositionTaken = 2;
        ASSERT_TRUE(Drive(2200, 0, 10, 90));
        ASSERT_GE(Last().routeStep, 0);
    }

    const test::ErrorLogCapture log;
    test::ManualClock clock;
    test::TempDir dir;
    platform::PowerNotifications power;
    PassContext context{power};
    jCtxChart* routing = nullptr;
    jRouter* router = nullptr;
};

TEST_F(PositionProcessing, AFixWithoutAPositionAnswersOnlyAChangeOfQuality) {
    ASSERT_TRUE(Drive(2000, 0, 10, 90));
    // No signal after a quality of 1: one change, then the same quality again.
    for (const bool changed : {true, false}) {
        clock.Advance(1000);
        context.SetFixQuality(-1.5);
        EXPECT_EQ(context.ProcessFix(), changed);
        EXPECT_EQ(context.ProcessedPosition()->fixTick, clock.ticks.load());
    }
    // Exactly 0, 0 is no position either.
    clock.Advance(1000);
    context.SetFix(0.0, 0.0, 10, 90);
    context.SetFixQuality(2.0);
    EXPECT_TRUE(context.ProcessFix());
    EXPECT_EQ(context.ProcessedPosition()->quality, 2.0);
    EXPECT_EQ(context.passes.size(), 1u);
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
    EXPECT_EQ(context.trackPoints, 4);
}

TEST_F(PositionProcessing, ARefusedLockKeepsTheFixForTheNextWakeUp) {
    for (bool* refused : {&context.viewRefused, &context.positionRefused}) {
        *refused = true;
        clock.Advance(1000);
        const GeoPoint at = Geo(2000, 0);
        context.SetFix(at.latitude, at.longitude, 10, 90);
        context.SetFixQuality(1.0);
        EXPECT_FALSE(context.ProcessFix());
        EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kReal);
        EXPECT_TRUE(context.passes.empty());
        *refused = false;
    }
    EXPECT_TRUE(context.ProcessFix());
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
    EXPECT_EQ(context.passes.size(), 1u);
}

// The receiver's thread writes a real fix over a dead-reckoned one while the pass that the
// dead-reckoned one woke waits for the view lock: the pass takes the real fix, as real.
TEST_F(PositionProcessing, AFixThatComesWhileThePassWaitsForTheViewLockIsTakenAsItIs) {
    ASSERT_TRUE(Drive(2000, 0, 10, 90));
    clock.Advance(200);
    const GeoPoint reckoned = Geo(2020, 0);
    context.navigation.fix.Write(NewFix::kDeadReckoned, [&](GpsFix& f) {
        f.latitude = reckoned.latitude;
        f.longitude = reckoned.longitude;
    });
    const GeoPoint real = Geo(2100, 0);
    context.whileViewLockAwaited = [&] {
        clock.Advance(300);
        context.SetFix(real.latitude, real.longitude, 10, 90);
    };
    ASSERT_TRUE(context.ProcessFix());
    EXPECT_EQ(Last().kind, NewFix::kReal);
    EXPECT_EQ(Last().processed, real);
    EXPECT_EQ(context.ProcessedPosition()->fixTick, clock.ticks.load());
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
}

TEST_F(PositionProcessing, TheFirstFixTakesThePositionAndFollowingWaitsForTheVehicleToBeDrawn) {
    context.followGps = true;
    context.lastRedrawTime = 5000;
    GeoPoint before, after;
    ASSERT_TRUE(context.ScreenToGeo(120, 160, before));
    EXPECT_TRUE(Drive(40000, 20000, 10, 90));
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 1);
    EXPECT_TRUE(Drive(40150, 20000, 10, 90));
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 1);
    ASSERT_TRUE(context.ScreenToGeo(120, 160, after));
    EXPECT_EQ(after.latitude, before.latitude);
    EXPECT_EQ(after.longitude, before.longitude);
    // Drawn: the vehicle far outside the margins brings the view to it.
    context.navigation.vehiclePositionTaken = 2;
    EXPECT_TRUE(Drive(40300, 20000, 10, 90));
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 2);
    const NavPosition processed = *context.ProcessedPosition();
    EXPECT_EQ(context.lastCentringTick, processed.fixTick);
    IntPoint screen;
    ASSERT_TRUE(
        context.GeoToScreen(processed.displayed.latitude, processed.displayed.longitude, screen));
    EXPECT_NEAR(screen.x, 120, 1);
    EXPECT_NEAR(screen.y, 160, 1);
}

TEST_F(PositionProcessing, ARequestedRouteIsCalculatedFromTheVehicleAndFollowed) {
    const test::HeldContextLock view(context.ViewLock());
    const test::HeldContextLock position(context.PositionLock());
    Finish(29000, 0);
    ASSERT_TRUE(Drive(2000, 30, 10, 90));
    ASSERT_EQ(Last().attemptCount, 1u);
    const RouteAttempt& attempt = Last().attempts[0];
    EXPECT_EQ(attempt.trigger, RouteTrigger::kRequest);
    EXPECT_TRUE(attempt.found);
    EXPECT_EQ(attempt.steps, 3);
    EXPECT_NEAR(attempt.metres, 2685, 2);
    EXPECT_EQ(Steps(), (std::vector<i32>{-static_cast<i32>(kMain3), -static_cast<i32>(kMain2),
                                         -static_cast<i32>(kMain1)}));
    EXPECT_FALSE(context.navigation.routeCalculationRequested);
    EXPECT_EQ(context.newRoutes, 1);
    EXPECT_EQ(context.messages, std::vector<std::u16string>{u"Seeking..."});
    // The start is where the vehicle was shown, 1500 ms ahead.
    GeoPoint start;
    ASSERT_TRUE(context.GetRouteStart(&start));
    EXPECT_NEAR(Plane(start).x, 2150, 0.5);
    EXPECT_EQ(context.navigation.startCourse, 90);

    // Three metres beside the road the vehicle is shown on it; nothing is calculated.
    ASSERT_TRUE(Drive(2200, 30, 10, 90));
    EXPECT_EQ(Last().attemptCount, 0u);
    EXPECT_EQ(Last().routeStep, 2);
    EXPECT_NEAR(Last().metresToFinish, 2665, 2);
    EXPECT_NEAR(Shown().x, 2350, 0.5);
    EXPECT_NEAR(Shown().y, 0, 0.5);
    EXPECT_GT(context.navigation.prompt.maneuverDistance, 0u);
    EXPECT_EQ(context.navigation.savedPrompt.maneuverDistance,
              context.navigation.prompt.maneuverDistance);
    // Onto Main's second line: a transit of route steps, a slow window on it.
    context.EnableJamSuspicion(true);
    ASSERT_TRUE(Drive(10200, 0, 10, 90));
    EXPECT_EQ(Last().routeStep, 1);
    EXPECT_EQ(context.navigation.slowMovementEdge, static_cast<i32>(kMain2));
    EXPECT_EQ(context.navigation.slowMovementCount, 1);
}

TEST_F(PositionProcessing, AFailedCalculationHoldsTheNextOneBackFor15Seconds) {
    const test::HeldContextLock view(context.ViewLock());
    // From the lone lane no road leads to Main; the first failure may come at tick 0.
    for (const u32 failure : {0u, 50000u}) {
        SCOPED_TRACE(failure);
        context.navigation.routeFailureTick.reset();
        context.passes.clear();
        Finish(29000, 0);
        clock.ticks = failure - 1000;
        ASSERT_TRUE(Drive(5000, -5000, 10, 0));
        ASSERT_EQ(Last().attemptCount, 1u);
        EXPECT_FALSE(Last().attempts[0].found);
        EXPECT_EQ(Last().attempts[0].steps, 0);
        ASSERT_TRUE(context.navigation.routeFailureTick);
        EXPECT_EQ(*context.navigation.routeFailureTick, failure);
        EXPECT_TRUE(context.navigation.routeCalculationRequested);
        for (const u32 after : {1000u, 15000u}) {
            clock.ticks = failure + after - 1000;
            ASSERT_TRUE(Drive(5000, -5000, 10, 0));
            EXPECT_TRUE(Last().routeHeld);
            EXPECT_EQ(Last().attemptCount, 0u);
        }
        clock.ticks = failure + 15000;
        ASSERT_TRUE(Drive(5000, -5000, 10, 0, 1));
        EXPECT_FALSE(Last().routeHeld);
        EXPECT_EQ(Last().attemptCount, 1u);
    }
}

TEST_F(PositionProcessing, LeavingTheRouteTriesTheRoadsNearInTurn) {
    const test::HeldContextLock view(context.ViewLock());
    OnRoute();
    const std::vector<i32> before = Steps();
    const int announced = context.newRoutes;
    // 150 m up the north loop, heading north: off the route, the loop the one candidate.
    ASSERT_TRUE(Drive(10000, -1500, 10, 0));
    ASSERT_EQ(Last().attemptCount, 1u);
    EXPECT_EQ(Last().attempts[0].trigger, RouteTrigger::kCandidate);
    EXPECT_EQ(Last().attempts[0].candidate, 0);
    EXPECT_TRUE(Last().attempts[0].found);
    EXPECT_NE(Steps(), before);
    EXPECT_EQ(context.newRoutes, announced + 1);
    EXPECT_FALSE(context.navigation.routeFailureTick);
    // Along the new route at once.
    ASSERT_TRUE(Drive(10000, -1700, 10, 0));
    EXPECT_EQ(Last().routeStep, static_cast<i32>(Steps().size()) - 1);
}

TEST_F(PositionProcessing, CandidatesAreSoughtWithinSevenTenthsOfTheSearchDistance) {
    // At 10 m/s the search distance is 7.5 + 50 m, the reach 0.7 of it: 40.25 m, where the
    // square root of a half would reach 40.66 m.
    struct Case {
        f64 west;
        std::size_t attempts;
    };
    for (const Case c : {Case{400, 1}, Case{405, 0}}) {
        SCOPED_TRACE(c.west);
        OnRoute();
        ASSERT_TRUE(Drive(10000 - c.west, -1350, 10, 0));
        EXPECT_EQ(Last().attemptCount, c.attempts);
        context.ClearRoute();
    }
}

TEST_F(PositionProcessing, ACandidateWhoseRouteFailsPutsTheRouteBack) {
    const test::HeldContextLock view(context.ViewLock());
    OnRoute();
    const std::vector<i32> before = Steps();
    GeoPoint start;
    ASSERT_TRUE(context.GetRouteStart(&start));
    const f64 course = context.navigation.startCourse;
    context.navigation.routeRedraw = false;
    // Up the lone lane: its road leads nowhere.
    ASSERT_TRUE(Drive(5000, -5000, 10, 0));
    ASSERT_EQ(Last().attemptCount, 1u);
    EXPECT_EQ(Last().attempts[0].trigger, RouteTrigger::kCandidate);
    EXPECT_FALSE(Last().attempts[0].found);
    EXPECT_EQ(Last().attempts[0].steps, 3);
    EXPECT_EQ(Steps(), before);
    GeoPoint kept;
    ASSERT_TRUE(context.GetRouteStart(&kept));
    EXPECT_EQ(kept.latitude, start.latitude);
    EXPECT_EQ(kept.longitude, start.longitude);
    EXPECT_EQ(context.navigation.startCourse, course);
    EXPECT_TRUE(context.navigation.routeRedraw);
    // Shown where it is predicted; a failed try holds nothing back.
    EXPECT_NEAR(Shown().y, -5150, 0.5);
    EXPECT_FALSE(context.navigation.routeFailureTick);
    ASSERT_TRUE(Drive(5000, -5150, 10, 0));
    EXPECT_EQ(Last().attemptCount, 1u);
}

TEST_F(PositionProcessing, NoCandidateIsTriedWithoutOneThatQualifies) {
    OnRoute();
    const std::vector<i32> before = Steps();
    struct Case {
        const char* what;
        f64 x, y, speed, course;
    };
    const Case cases[] = {
        {"heading across the loop", 10000, -1500, 10, 90},
        {"no road within reach", 40000, 20000, 10, 90},
        // At the course-trust speed no candidate is collected.
        {"too slow to trust the course", 10000, -1500, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Drive(c.x, c.y, c.speed, c.course));
        EXPECT_EQ(Last().routeStep, -1);
        EXPECT_EQ(Last().attemptCount, 0u);
        EXPECT_FALSE(Last().routeHeld);
        EXPECT_EQ(Steps(), before);
    }
}

TEST_F(PositionProcessing, WithoutMemoryForTheCopyOfTheRouteNoCandidateIsTried) {
    OnRoute();
    const std::vector<i32> before = Steps();
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        ASSERT_TRUE(Drive(10000, -1500, 10, 0));
    }
    EXPECT_EQ(Last().attemptCount, 0u);
    EXPECT_EQ(Steps(), before);
    EXPECT_TRUE(context.messages.size() == 1);
}

TEST_F(PositionProcessing, AStandingVehicleKeepsToWhereItStopped) {
    OnRoute();
    ASSERT_TRUE(Drive(3000, 0, 10, 90));
    // Stopped: the stop position is the fix, shown on the route.
    ASSERT_TRUE(Drive(3100, 0, 0.3, 90));
    EXPECT_NEAR(Plane(context.ProcessedPosition()->stop).x, 3100, 0.01);
    struct Case {
        const char* what;
        f64 x, speed;
        f64 shownX;
    };
    const Case cases[] = {
        {"drifting 10 m ahead", 3200, 0.3, 3100},
        {"drifting 29 m ahead", 3390, 0.3, 3100},
        // 30 m away the stop position is renewed and the vehicle followed.
        {"32 m ahead", 3420, 0.3, 3420},
        {"drifting back 10 m", 3320, 0.3, 3420},
        // As soon as one of the last two speeds is above 0.5 m/s the vehicle is followed.
        {"moving off", 3520, 0.6, 3529},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Drive(c.x, 0, c.speed, 90));
        EXPECT_NEAR(Shown().x, c.shownX, 1);
        EXPECT_EQ(Last().attemptCount, 0u);
    }
}

TEST_F(PositionProcessing, ANewRouteThatBeginsAsTheOldOneGoesOnIsNotAnnounced) {
    OnRoute();
    const int announced = context.newRoutes;
    Finish(29000, 0);
    ASSERT_TRUE(Drive(2400, 0, 10, 90));
    ASSERT_EQ(Last().attemptCount, 1u);
    EXPECT_EQ(Last().attempts[0].trigger, RouteTrigger::kRequest);
    EXPECT_TRUE(Last().attempts[0].found);
    EXPECT_EQ(context.newRoutes, announced);
}

TEST_F(PositionProcessing, ADeadReckonedPositionIsShownOnTheRouteWithoutMovingTheGuidance) {
    const test::HeldContextLock view(context.ViewLock());
    OnRoute();
    ASSERT_TRUE(Drive(9700, 0, 10, 90));
    const GuidanceState guidance = router->Guidance();
    const std::vector<Maneuver> junctions(RouteView(*router).Junctions().begin(),
                                          RouteView(*router).Junctions().end());
    ASSERT_FALSE(junctions.empty());
    const auto current = context.currentStreet;
    const auto next = context.nextStreet;
    const PromptState prompt = context.navigation.prompt;
    // Reckoned onto Main's second line, 30 m beside it: shown on it.
    context.navigation.prompt.maneuverDistance = 1;
    EXPECT_TRUE(DeadReckon(10500, 300));
    EXPECT_EQ(Last().kind, NewFix::kDeadReckoned);
    EXPECT_NEAR(Shown().x, 10650, 1);
    EXPECT_NEAR(Shown().y, 0, 0.5);
    // What the guidance knows is the last real fix's.
    EXPECT_EQ(router->Guidance().currentStep, guidance.currentStep);
    EXPECT_EQ(router->Guidance().junctionCount, guidance.junctionCount);
    EXPECT_EQ(router->Guidance().distanceToFinish, guidance.distanceToFinish);
    EXPECT_EQ(router->Guidance().maneuverStep, guidance.maneuverStep);
    const auto kept = RouteView(*router).Junctions();
    ASSERT_EQ(kept.size(), junctions.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].step, junctions[i].step);
        EXPECT_EQ(kept[i].toFinish, junctions[i].toFinish);
    }
    EXPECT_EQ(context.currentStreet, current);
    EXPECT_EQ(context.nextStreet, next);
    EXPECT_EQ(context.navigation.prompt.maneuverDistance, prompt.maneuverDistance);
    // The next real fix goes on from the last one.
    ASSERT_TRUE(Drive(10500, 0, 10, 90));
    EXPECT_EQ(Last().routeStep, 1);
}

TEST_F(PositionProcessing, ADeadReckonedPositionWithoutARouteIsShownOnItsEdge) {
    ASSERT_TRUE(Drive(12000, 100, 10, 90));
    ASSERT_EQ(Last().matchedEdge, static_cast<i32>(kMain2));
    EXPECT_TRUE(DeadReckon(12500, 200));
    EXPECT_NEAR(Shown().x, 12650, 0.5);
    EXPECT_NEAR(Shown().y, 0, 0.5);
    // Beyond the search distance of the edge it stays where it was reckoned.
    EXPECT_TRUE(DeadReckon(12500, 2000));
    EXPECT_NEAR(Shown().y, 2000, 0.5);
    // Unmoved on the screen and not centred: nothing to redraw.
    context.vehicleScreenPoint = {};
    IntPoint screen;
    const GeoPoint at = Geo(12500, 2000);
    {
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.speed = 0.0;
    }
    ASSERT_TRUE(context.GeoToScreen(at.latitude, at.longitude, screen));
    context.vehicleScreenPoint = screen;
    EXPECT_FALSE(DeadReckon(12500, 2000));
}

// With an atlas the position is matched against its maps on every tenth real fix only:
// dead-reckoned positions and fixes without a position do not count.
TEST_F(PositionProcessing, TheAtlasIsAskedOnEveryTenthRealFix) {
    const GeoPoint at = Geo(2000, 0);
    const IntPoint centre{ToArcseconds(at.latitude), ToArcseconds(at.longitude)};
    CoverageEntry open;
    open.scale = 50000;
    CoverageEntry detailed;
    detailed.scale = 10000;
    for (const auto& [dx, dy] :
         {std::pair{-3600, -3600}, {3600, -3600}, {3600, 3600}, {-3600, 3600}})
        detailed.points.push_back({centre.x + dx, centre.y + dy});
    context.coverage.entries.push_back(std::move(open));
    context.coverage.entries.push_back(std::move(detailed));
    context.coverage.current = 0;
    for (int fix = 1; fix <= 20; ++fix) {
        SCOPED_TRACE(fix);
        Drive(2000 + fix * 10.0, 0, 10, 90);
        DeadReckon(2005 + fix * 10.0, 0);
        context.SetFixQuality(-1.0);
        context.ProcessFix();
        EXPECT_EQ(context.coverage.chosen.exchange(-1), fix % 10 == 0 ? 1 : -1);
    }
}

TEST_F(PositionProcessing, TheViewIsCentredWhenTheVehicleLeavesTheMargins) {
    context.followGps = true;
    context.navigation.vehiclePositionTaken = 2;
    context.lastRedrawTime = 5000;
    // The fixes come a second apart, within the frame time.
    ASSERT_TRUE(Drive(40000, 20000, 0.0, kNoHeading));
    struct Case {
        const char* what;
        i32 x, y;
        bool courseUp, perspective, centred;
    };
    // 240 x 320: a sixth is 40 x 53.3, a third of the width 80, half the height 160.
    const Case cases[] = {
        {"centre", 120, 160, false, false, false},
        {"left margin inside", 41, 160, false, false, false},
        {"left margin outside", 39, 160, false, false, true},
        {"right margin outside", 201, 160, false, false, true},
        {"top a sixth", 120, 60, false, false, false},
        {"top course-up half", 120, 150, true, false, true},
        {"bottom a sixth", 120, 270, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.courseUp = c.courseUp;
        // Centred just now, so only the margins can move the view.
        context.lastCentringTick = clock.ticks + 500;
        GeoPoint at;
        const GeoPoint centre = Geo(40000, 20000);
        context.SetRotation(0, 0, 0.0);
        context.MoveToGeoPoint(centre.latitude, centre.longitude);
        context.followGps = true;
        ASSERT_TRUE(context.ScreenToGeo(c.x, c.y, at));
        const u32 before = context.lastCentringTick;
        clock.Advance(1000);
        context.SetFix(at.latitude, at.longitude, 0.0, kNoHeading);
        context.SetFixQuality(1.0);
        ASSERT_TRUE(context.ProcessFix());
        EXPECT_EQ(context.lastCentringTick != before, c.centred);
    }
}

TEST_F(PositionProcessing, CourseUpTurnsTheMapForMoreThanADegreeAboveTheTrustSpeed) {
    context.followGps = true;
    context.courseUp = true;
    context.navigation.vehiclePositionTaken = 2;
    struct Case {
        f64 speed, course;
        bool turned;
    };
    const Case cases[] = {{0.8, 90, false}, {2, 0.5, false}, {2, 2, true}, {2, -2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        context.rotationPending = false;
        ASSERT_TRUE(Drive(40000, 20000, c.speed, c.course));
        EXPECT_EQ(context.rotationPending, c.turned);
        if (c.turned) {
            EXPECT_DOUBLE_EQ(context.requestedCourse, c.course * kRadiansPerDegree);
        }
    }
    // North-up asks for no turn at all.
    context.courseUp = false;
    context.rotationPending = false;
    ASSERT_TRUE(Drive(40000, 20000, 2, 45));
    EXPECT_TRUE(context.rotationPending);
    EXPECT_EQ(context.requestedCourse, 0.0);
}

TEST_F(PositionProcessing, AutoZoomChangesTheScaleOnlyWhenTheViewIsCentred) {
    context.followGps = true;
    context.autoZoom = true;
    context.autoZoomLevel = 4;
    context.navigation.vehiclePositionTaken = 2;
    context.lastRedrawTime = 5000;
    const f64 scale = context.GetScale();
    // Far outside the view: centred, the speed counted as 70 m/s.
    ASSERT_TRUE(Drive(40000, 20000, 100, kNoHeading));
    EXPECT_EQ(context.autoZoomSpeed, 70.0);
    EXPECT_NEAR(context.GetScale(), AutoZoomScale(4, 70, 0, scale), 1e-6);
    // Within the margins and centred lately: the scale stays, whatever the speed.
    const f64 fast = context.GetScale();
    ASSERT_TRUE(Drive(40000, 20000, 0.4, kNoHeading, 500));
    EXPECT_EQ(context.GetScale(), fast);
    EXPECT_EQ(context.autoZoomSpeed, 70.0);
    // 3 s after the last centring it is centred again: at 0.5 m/s or less speed 0.
    ASSERT_TRUE(Drive(40000, 20000, 0.5, kNoHeading, 3000));
    EXPECT_EQ(context.autoZoomSpeed, 0.0);
    EXPECT_NEAR(context.GetScale(), scale, 1e-6);
}

// The GPS thread processes fixes while the user-interface thread paints under the view lock and
// sets new finishes.
class PositionProcessingThreads : public PositionProcessing {};

TEST_F(PositionProcessingThreads, APassAndAFrameNeverSeeEachOtherHalfDone) {
    context.followGps = true;
    context.courseUp = true;
    context.autoZoom = true;
    Finish(29000, 0);
    constexpr int kFixes = 200;
    std::atomic<int> processed{0};
    std::thread gps([&] {
        for (int i = 0; i < kFixes; ++i) {
            clock.Advance(1000);
            const GeoPoint at = Geo(2000 + 100 * i, (i / 20) % 2 == 0 ? 0 : -1500);
            context.SetFix(at.latitude, at.longitude, 10, 90);
            context.SetFixQuality(1.0);
            while (!context.ProcessFix() && context.navigation.fix.Flag() != NewFix::kNone) {
            }
            ++processed;
        }
    });
    int frames = 0;
    while (processed < kFixes) {
        if (frames % 50 == 0) Finish(29000, 0);
        {
            const test::HeldContextLock view(context.ViewLock());
            context.NavigationPanelFor();
            const GeoPoint shown = context.ProcessedPosition()->displayed;
            IntPoint screen;
            context.GeoToScreen(shown.latitude, shown.longitude, screen);
            context.vehicleScreenPoint = screen;
            context.navigation.vehiclePositionTaken = 2;
            context.navigation.routeRedraw = false;
        }
        ++frames;
    }
    gps.join();
    EXPECT_EQ(context.passes.size(), static_cast<std::size_t>(kFixes));
    EXPECT_GT(router->RouteStepCount(), 0);
}

}  // namespace
}  // namespace mv

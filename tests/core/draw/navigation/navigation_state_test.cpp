#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/draw/context/win_context.h"
#include "core/draw/navigation/edge_transit.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using cellwriter::GeoRef;
using cellwriter::kRefLine;

// The window context as the shell completes it, with the real presentations; slow movement
// reported and the transits lock refusable.
class NavigationContext final : public jWinContext {
public:
    explicit NavigationContext(platform::PowerNotifications& power) : jWinContext(power) {}
    ~NavigationContext() override { StopPowerThread(); }
    u32 GetGpsState() override { return gpsState; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override {}
    i32 OnSlowMovement(i32 edge) override {
        slowEdges.push_back(edge);
        return 0;
    }
    bool LockTransits(bool enter) override {
        return transitsRefused ? false : jWinContext::LockTransits(enter);
    }

    u32 gpsState = 0;
    bool transitsRefused = false;
    std::vector<i32> slowEdges;
};

constexpr std::string_view kNavigationCatalog =
    "#title:Town\n#loctitle:Stadt\n#copyright:(c) us\n#codepage:1252\n#version:3\n"
    "#subversion:2\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";

// Lines 1, 2, 3 one after the other eastwards; line 4 far off; lines 5 and 6 a closed loop;
// lines 7 to 10 a square, each meeting the next at one corner.
cellwriter::RoadCell Roads() {
    cellwriter::RoadCell cell;
    const u32 a = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 b = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 c = cell.AddLine({{2000, 0}, {3000, 0}});
    const u32 far = cell.AddLine({{0, 5000}, {1000, 5000}});
    const u32 out = cell.AddLine({{0, 2000}, {1000, 2000}});
    const u32 back = cell.AddLine({{1000, 2000}, {500, 2500}, {0, 2000}});
    cell.AddRoad({GeoRef(a, kRefLine), GeoRef(b, kRefLine), GeoRef(c, kRefLine)}, 1, 50);
    cell.AddRoad({GeoRef(far, kRefLine)}, 1, 50);
    cell.AddRoad({GeoRef(out, kRefLine), GeoRef(back, kRefLine)}, 1, 50);
    const u32 square[] = {
        cell.AddLine({{0, 10000}, {1000, 10000}}), cell.AddLine({{1000, 10000}, {1000, 11000}}),
        cell.AddLine({{1000, 11000}, {0, 11000}}), cell.AddLine({{0, 11000}, {0, 10000}})};
    cell.AddRoad({GeoRef(square[0], kRefLine), GeoRef(square[1], kRefLine),
                  GeoRef(square[2], kRefLine), GeoRef(square[3], kRefLine)},
                 1, 50);
    return cell;
}

class NavigationState : public ::testing::Test {
protected:
    NavigationState() {
        const auto map = dir.path() / "town.qmf";
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            map, {{"Catalog", std::vector<u8>(kNavigationCatalog.begin(), kNavigationCatalog.end()),
                   false},
                  {"roads", cellwriter::WriteCell(Roads().Contents()), true}}));
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        routing = context.LoadRoutingChart();
        EXPECT_NE(routing, nullptr);
        AtSecond(0);
    }

    // Local time `second` seconds after a fixed moment.
    void AtSecond(i32 second) {
        clock.local = {2026, 3, 1, 12, 0, second, 0};
        base = second == 0 ? jWinContext::CurrentLocalTime() : base;
    }
    u32 Now() const { return base + seconds; }
    void Pass(i32 s) {
        seconds += s;
        AtSecond(seconds);
    }

    // Metres of a line as the travel statistics take them.
    f64 LineMetres(u32 line) {
        jRouter* router = context.GetChartRouter(*routing);
        return router->GetLineLength(line) * routing->GetScale() /
               (routing->GetGeoParameter() * 1000.0);
    }

    const test::ErrorLogCapture log;
    test::ManualClock clock;
    test::TempDir dir;
    platform::PowerNotifications power;
    NavigationContext context{power};
    jCtxChart* routing = nullptr;
    u32 base = 0;
    i32 seconds = 0;
};

TEST_F(NavigationState, TransitOntoAMeetingEdgeOpensARecordThatTheNextTransitCloses) {
    const test::HeldContextLock transits(context.TransitsLock());
    EXPECT_EQ(context.OnEdgeTransit(1, 2, 0), -1);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 1u);
    EXPECT_EQ(context.navigation.edgeTransits[0], (EdgeTransit{Now(), 0, 2}));

    const f64 lengthBefore = context.lengthSum;
    const f64 classBefore = context.classSpeedSum;
    const f64 achievedBefore = context.achievedSpeedSum;
    const u32 entered = Now();
    Pass(200);
    EXPECT_EQ(context.OnEdgeTransit(2, 3, 0), -1);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 2u);
    EXPECT_EQ(context.navigation.edgeTransits[0], (EdgeTransit{Now(), 0, 3}));
    EXPECT_EQ(context.navigation.edgeTransits[1], (EdgeTransit{entered, Now(), 2}));
    const f64 length = LineMetres(2);
    const f64 classSpeed = 50 * 0.2777777777777778;
    EXPECT_DOUBLE_EQ(context.lengthSum, lengthBefore + length);
    EXPECT_DOUBLE_EQ(context.classSpeedSum, classBefore + classSpeed * length);
    EXPECT_DOUBLE_EQ(context.achievedSpeedSum,
                     achievedBefore + std::min(length / 200.0, classSpeed) * length);

    // Turning back onto line 2 leaves line 3 against its points: not the open record's way.
    Pass(10);
    EXPECT_EQ(context.OnEdgeTransit(3, 2, 0), 1);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 2u);
    EXPECT_EQ(context.navigation.edgeTransits[0], (EdgeTransit{Now(), 0, -2}));
    EXPECT_EQ(WriteEdgeTransits(context.navigation.edgeTransits).size(), 24u);
}

TEST_F(NavigationState, TransitsThatRecordNothing) {
    const test::HeldContextLock transits(context.TransitsLock());
    struct Case {
        i32 from, to;
        const char* why;
    };
    const Case cases[] = {
        {1, 4, "edges that do not meet"},  {5, 6, "a closed loop"},
        {2, 2, "the same edge"},           {0, 2, "no edge"},
        {1, 99, "a line the chart lacks"}, {-2147483647 - 1, 2, "the lowest value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(context.OnEdgeTransit(c.from, c.to, 0), 0) << c.why;
        EXPECT_TRUE(context.navigation.edgeTransits.empty()) << c.why;
    }
}

TEST_F(NavigationState, RouteStepsRecordTheDirectionAndBreakTheOpenRecordWhenTheyDoNotMeet) {
    const test::HeldContextLock transits(context.TransitsLock());
    // Route steps carry the opposite sign: -1 is line 1 along its points.
    EXPECT_EQ(context.OnEdgeTransit(-1, -2, 1), 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 1u);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 2);
    EXPECT_EQ(context.OnEdgeTransit(-2, -4, 1), 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 1u);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 0)
        << "the open record no longer names an edge";
}

TEST_F(NavigationState, TransitsAreHiddenForEmergencyAndPedestrianRoutes) {
    const test::HeldContextLock transits(context.TransitsLock());
    context.OnEdgeTransit(1, 2, 0);
    Pass(30);
    context.OnEdgeTransit(2, 3, 0);
    EXPECT_EQ(context.GetEdgeTransits().size(), 1u);
    context.routeOption1 = context.routeOption2 = 1;
    EXPECT_TRUE(context.GetEdgeTransits().empty()) << "Emergency";
    context.routeOption3 = 1;
    EXPECT_TRUE(context.GetEdgeTransits().empty()) << "Pedestrian";
    context.routeOption2 = context.routeOption3 = 0;
    EXPECT_EQ(context.GetEdgeTransits().size(), 1u) << "Shortest";
}

TEST_F(NavigationState, AClockSetBackLeavesTheTravelStatisticsAlone) {
    const test::HeldContextLock transits(context.TransitsLock());
    context.OnEdgeTransit(1, 2, 0);
    const f64 lengthBefore = context.lengthSum;
    const f64 achievedBefore = context.achievedSpeedSum;
    Pass(-600);
    context.OnEdgeTransit(2, 3, 0);
    EXPECT_EQ(context.lengthSum, lengthBefore);
    EXPECT_EQ(context.achievedSpeedSum, achievedBefore);
    EXPECT_EQ(context.navigation.edgeTransits.size(), 2u) << "the transit itself is kept";
}

TEST_F(NavigationState, OldTransitsFallOffAndTheListStaysWithinItsCount) {
    const test::HeldContextLock transits(context.TransitsLock());
    context.OnEdgeTransit(7, 8, 0);
    Pass(10);
    context.OnEdgeTransit(8, 9, 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 2u);
    // The oldest closed record ended 3601 s ago: it makes room for the next one.
    Pass(3601);
    context.OnEdgeTransit(9, 10, 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 2u);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 10);
    EXPECT_EQ(context.navigation.edgeTransits[1].edge, 9);
    Pass(3600);
    context.OnEdgeTransit(10, 7, 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 3u) << "3600 s is young enough";
    EXPECT_EQ(context.navigation.edgeTransits[2].edge, 9);

    // A clock set back keeps every record young: the count holds the list.
    context.navigation.edgeTransits.assign(mv::NavigationState::kMaxEdgeTransits,
                                           EdgeTransit{Now(), Now(), 3});
    context.navigation.edgeTransits[0] = {Now(), 0, 7};
    Pass(-100);
    context.OnEdgeTransit(7, 8, 0);
    ASSERT_EQ(context.navigation.edgeTransits.size(), mv::NavigationState::kMaxEdgeTransits);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 8);
    EXPECT_EQ(context.navigation.edgeTransits[1].edge, 7);
}

TEST_F(NavigationState, ARefusedTransitsLockSkipsTheRecordButNotTheAnswer) {
    context.transitsRefused = true;
    EXPECT_EQ(context.OnEdgeTransit(1, 2, 0), -1);
    EXPECT_FALSE(context.AddJamReport({1, 2, 3}));
    context.transitsRefused = false;
    const test::HeldContextLock transits(context.TransitsLock());
    EXPECT_TRUE(context.navigation.edgeTransits.empty());
}

TEST_F(NavigationState, JamReportsOpenTheListAndGoAtItsEnd) {
    const test::HeldContextLock transits(context.TransitsLock());
    ASSERT_TRUE(context.AddJamReport({100, 200, -4}));
    ASSERT_EQ(context.navigation.edgeTransits.size(), 2u);
    EXPECT_EQ(context.navigation.edgeTransits[0], (EdgeTransit{Now(), 0, -4}));
    EXPECT_EQ(context.navigation.edgeTransits[1], (EdgeTransit{100, 200, -4}));
    ASSERT_TRUE(context.AddJamReport({300, 400, 2}));
    EXPECT_EQ(context.navigation.edgeTransits.back(), (EdgeTransit{300, 400, 2}));
}

TEST(EdgeTransitRecords, TwelveLittleEndianBytesEach) {
    const EdgeTransit transits[] = {{0x01020304, 0, -2}, {5, 6, 0x7fffffff}};
    EXPECT_EQ(WriteEdgeTransits(transits),
              (std::vector<u8>{4, 3, 2, 1, 0, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff,  //
                               5, 0, 0, 0, 6, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}));
}

// One fix every `step` ms, `metres` apart eastwards, on the slow-movement window.
void Creep(NavigationContext& context, test::ManualClock& clock, i32 fixes, u32 step, f64 metres) {
    const test::HeldContextLock position(context.PositionLock());
    const f64 radians = metres / (kDegreesPerRadian * 111120.0) /
                        std::cos(context.navigation.position.fix.latitude);
    for (i32 i = 0; i < fixes; ++i) {
        clock.Advance(step);
        context.navigation.position.fixTick = clock.ticks;
        context.navigation.position.fix.longitude += radians;
        context.DetectSlowMovement();
    }
}

class SlowMovement : public NavigationState {
protected:
    SlowMovement() {
        context.EnableJamSuspicion(true);
        clock.ticks = 0xfffff000u;  // the window runs across the wrap of the tick count
        {
            const test::HeldContextLock position(context.PositionLock());
            context.navigation.position.fix = {47.1 * kRadiansPerDegree, 9.5 * kRadiansPerDegree};
            context.navigation.position.fixTick = clock.ticks;
            // The window starts on entering edge 2.
            context.navigation.slowMovementEdge = 2;
            context.navigation.slowMovementStart = context.navigation.position.fix;
            (*context.navigation.slowMovement)[0] = {0.0f, clock.ticks};
            context.navigation.slowMovementCount = 1;
        }
        context.OnEdgeTransit(1, 2, 0);
    }
};

TEST_F(SlowMovement, SixtyMetresInAHundredAndTwentyFiveSecondsIsReportedOnce) {
    const test::HeldContextLock position(context.PositionLock());
    const test::HeldContextLock transits(context.TransitsLock());
    Creep(context, clock, 125, 1000, 60.0 / 125);
    EXPECT_EQ(context.slowEdges, (std::vector<i32>{2}));
    EXPECT_EQ(context.navigation.slowMovementCount, 0);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 0) << "the slow passage is not uploaded";
    Creep(context, clock, 30, 1000, 1);
    EXPECT_EQ(context.slowEdges.size(), 1u);
}

TEST_F(SlowMovement, FortyOrFourHundredAndFiftyMetresAreNot) {
    const test::HeldContextLock position(context.PositionLock());
    Creep(context, clock, 125, 1000, 40.0 / 125);
    EXPECT_TRUE(context.slowEdges.empty());
    EXPECT_LE(context.navigation.slowMovementCount, 179);
}

TEST_F(SlowMovement, FastDrivingIsNotSlow) {
    const test::HeldContextLock position(context.PositionLock());
    const test::HeldContextLock transits(context.TransitsLock());
    Creep(context, clock, 125, 1000, 450.0 / 125);
    EXPECT_TRUE(context.slowEdges.empty());
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 2);
}

TEST_F(SlowMovement, NotReportedForEmergencyRoutes) {
    context.routeOption1 = context.routeOption2 = 1;
    Creep(context, clock, 125, 1000, 60.0 / 125);
    EXPECT_TRUE(context.slowEdges.empty());
}

TEST_F(SlowMovement, TheWindowHoldsAtMost179Steps) {
    const test::HeldContextLock position(context.PositionLock());
    Creep(context, clock, 400, 100, 0.0);
    EXPECT_LT(context.navigation.slowMovementCount, 180);
    EXPECT_GE(context.navigation.slowMovementCount, 178);
    // Switching the detection off and on empties the window.
    context.EnableJamSuspicion(false);
    EXPECT_EQ(context.navigation.slowMovement, nullptr);
    context.EnableJamSuspicion(true);
    EXPECT_NE(context.navigation.slowMovement, nullptr);
    EXPECT_EQ(context.navigation.slowMovementCount, 0);
}

TEST_F(NavigationState, PredictionAtCourse90MovesOnlyTheLongitude) {
    const test::HeldContextLock position(context.PositionLock());
    const f64 latitude = 47.1 * kRadiansPerDegree;
    context.navigation.position.speed = 10.0;
    context.navigation.position.course = 90.0;
    f64 lat = 0, lon = 0;
    ASSERT_TRUE(context.PredictPosition(latitude, 0.2, 1500, lat, lon));
    EXPECT_EQ(lat, latitude);
    EXPECT_DOUBLE_EQ(lon, 0.2 + 15 * 1.5706706731410453e-7 / CosDeg(47));
}

TEST_F(NavigationState, PredictionMends) {
    const test::HeldContextLock position(context.PositionLock());
    context.navigation.position.speed = 10.0;
    context.navigation.position.course = 0.0;
    f64 lat = 0, lon = 0;
    // Two fixes at the same tick tell nothing of slowing down.
    context.navigation.position.previousSpeed = 20.0;
    context.navigation.position.fixTick = context.navigation.position.previousFixTick = 5000;
    ASSERT_TRUE(context.PredictPosition(0.5, 0.2, 1000, lat, lon));
    EXPECT_DOUBLE_EQ(lat, 0.5 + 10 * 1.5706706731410453e-7);
    // At a latitude that rounds to 90 degrees the longitude stays.
    context.navigation.position.course = 45.0;
    const f64 pole = 89.7 * kRadiansPerDegree;
    ASSERT_TRUE(context.PredictPosition(pole, 0.2, 1000, lat, lon));
    EXPECT_GT(lat, pole);
    EXPECT_EQ(lon, 0.2);
    EXPECT_TRUE(std::isfinite(lat));
}

TEST_F(NavigationState, VehiclePositionOnlyWithARunningGpsAndAGoodFix) {
    const test::HeldContextLock position(context.PositionLock());
    context.navigation.position.fix = {0.8, 0.16};
    context.navigation.position.course = 12.0;
    context.navigation.position.speed = 3.0;
    context.navigation.position.quality = 1.0;
    context.navigation.vehiclePositionTaken = 1;
    GeoPoint point;
    f64 course = 0, speed = 0;
    EXPECT_FALSE(context.GetVehiclePosition(&point, &course, &speed)) << "GPS off";
    context.gpsState = 2;
    ASSERT_TRUE(context.GetVehiclePosition(&point, &course, &speed));
    EXPECT_EQ(point, context.navigation.position.fix);
    EXPECT_EQ(course, 12.0);
    EXPECT_EQ(speed, 3.0);
    EXPECT_TRUE(context.GetVehiclePosition(nullptr, nullptr, nullptr));
    context.navigation.position.quality = -1.0;
    EXPECT_FALSE(context.GetVehiclePosition(&point, nullptr, nullptr));
}

TEST_F(NavigationState, ToleranceLevels) {
    const f64 expected[] = {30, 50, 100, 200, 300, 400, 500, 50, 50};
    const i32 levels[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    for (int i = 0; i < 9; ++i) {
        context.SetToleranceLevel(levels[i]);
        EXPECT_EQ(context.tolerance, expected[i]) << levels[i];
    }
}

}  // namespace
}  // namespace mv

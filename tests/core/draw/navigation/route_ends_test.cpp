#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_records.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/held_context_lock.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kPi;

class RouteEnds : public ::testing::Test {
protected:
    void Open(const cellwriter::RoadCell& cell, std::string_view flags = "*@",
              bool searchCell = false) {
        const auto map = test::WriteRoadArchive(dir.path(), cell, flags, searchCell);
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
    }
    void Load() {
        routing = context.LoadRoutingChart();
        ASSERT_NE(routing, nullptr);
        router = context.GetChartRouter(*routing);
    }
    GeoPoint At(f64 x, f64 y) const {
        GeoPoint at;
        routing->Geo()->Inverse(x, y, at);
        return at;
    }
    // The route's polyline from the finish to the start, each point once.
    std::vector<IntPoint> Polyline() {
        auto* presentation = dynamic_cast<jPresInform*>(routing->presentation.get());
        if (presentation == nullptr) return {};
        i32 count = 0;
        const OwnedBlock<IntPoint> points = presentation->GetRoutePolyline(count);
        std::vector<IntPoint> route(points.begin(), points.end());
        route.erase(std::unique(route.begin(), route.end()), route.end());
        return route;
    }

    const test::ErrorLogCapture log;
    test::TempDir dir;
    platform::PowerNotifications power;
    test::RoutingContext context{power};
    jCtxChart* routing = nullptr;
    jRouter* router = nullptr;
};

TEST_F(RouteEnds, TheStartCourseIsKeptWithinAHalfTurn) {
    const test::HeldContextLock view(context.ViewLock());
    struct Case {
        f64 course, stored;
    };
    for (const Case c : {Case{270, -90}, Case{540, 180}, Case{180, 180}, Case{-90, -90},
                         Case{kNoHeading, kNoHeading}}) {
        context.navigation.prompt.maneuverDistance = 9;
        context.SetRouteStart(0.8, 0.16, c.course);
        EXPECT_EQ(context.navigation.startCourse, c.stored) << c.course;
        EXPECT_EQ(context.navigation.prompt.maneuverDistance, 0u);
    }
    GeoPoint start;
    ASSERT_TRUE(context.GetRouteStart(&start));
    EXPECT_EQ(start.latitude, 0.8);
    EXPECT_EQ(start.longitude, 0.16);
}

TEST_F(RouteEnds, BothEndsOnOneLineGiveATwoEntryRouteWithoutASearch) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    Load();
    struct Case {
        f64 course;
        f64 from, to;
        i32 first, second;
    };
    // Along the line's points the first entry is negated, against them the second.
    for (const Case c : {Case{90, 200, 800, -1, 1}, Case{270, 800, 200, 1, -1},
                         Case{kNoHeading, 800, 200, 1, -1}}) {
        ASSERT_TRUE(context.CalculateRoute(*routing, At(c.from, 5), At(c.to, 5), c.course));
        const RouteView view(*router);
        ASSERT_EQ(view.Steps().size(), 2u);
        EXPECT_EQ(view.Steps()[0].line, c.first);
        EXPECT_EQ(view.Steps()[1].line, c.second);
        EXPECT_EQ(router->NodesTaken(), 0u);
    }
}

// Where the line may not be driven from the start to the finish (one-way against the trip, or a
// start course away from the finish), the route is searched; the polyline then runs along each
// step from its own ends. The ladder's start line has a dead end at (0,0).
TEST_F(RouteEnds, ATripAlongOneLineThatMayNotBeDrivenIsSearched) {
    struct Case {
        const char* what;
        test::LadderVariant variant;
        i32 mode;
        f64 course;
        f64 from, to;
        bool searched;
        f64 length;  // 0: no route
    };
    using enum test::LadderVariant;
    const Case cases[] = {
        {"one-way with the trip", OneWayStart, 0, kNoHeading, 200, 800, false, 600},
        {"one-way against the trip, its far end a dead end", OneWayStart, 0, kNoHeading, 800, 200,
         false, 0},
        {"one-way against the trip, round the ladder", OneWay, 0, kNoHeading, 1200, 1800, true,
         200 + 4000 + 1200},
        {"a pedestrian walks against one-way", OneWayStart, 7, 90, 800, 200, false, 600},
        {"turning at the dead end behind the start", Plain, 0, 270, 800, 900, true, 800 + 900},
        {"round the ladder and back", Plain, 1, 90, 800, 200, true, 200 + 6000 + 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RouteType type = RouteType::FromMode(c.mode);
        context.routeOption1 = type.ignoreSpeed;
        context.routeOption2 = type.ignoreNoTurn;
        context.routeOption3 = type.ignoreOneWay;
        // A folder of its own for each map, so that no graph cache is taken for another's.
        const auto folder = dir.path() / c.what;
        std::filesystem::create_directories(folder);
        const auto map = test::WriteRoadArchive(folder, test::LadderCell(c.variant));
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        Load();
        const bool found = context.CalculateRoute(*routing, At(c.from, 5), At(c.to, 5), c.course);
        ASSERT_EQ(found, c.length > 0);
        if (!found) continue;
        EXPECT_EQ(router->NodesTaken() > 0, c.searched);
        const std::vector<IntPoint> route = Polyline();
        ASSERT_GE(route.size(), 2u);
        EXPECT_EQ(route.front(), (IntPoint{RoundToInt(c.to), 0})) << "from the finish";
        EXPECT_EQ(route.back(), (IntPoint{RoundToInt(c.from), 0})) << "to the start";
        EXPECT_NEAR(RouteView(*router).RouteLength(), c.length, 2);
    }
}

// A start course towards the start line's dead end: the route's first two steps are both on the
// start line, out to the dead end and back over the whole line.
TEST_F(RouteEnds, ARouteSentAwayFromTheFinishIsDrawnThroughItsTurn) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    Load();
    context.routeOption1 = 1;
    ASSERT_TRUE(context.CalculateRoute(*routing, At(500, 5), At(3800, 5), 270));
    const RouteView view(*router);
    ASSERT_EQ(view.Steps().size(), 4u);
    EXPECT_EQ(view.Steps()[3].line, 1) << "against the start line";
    EXPECT_EQ(view.Steps()[2].line, -1) << "back along it";
    const std::vector<IntPoint> expected = {{3800, 0}, {3000, 0}, {1000, 0}, {0, 0}, {500, 0}};
    EXPECT_EQ(Polyline(), expected);
}

TEST_F(RouteEnds, ARouteToTheFinishNeedsBothEndsAndARoutingCell) {
    const test::HeldContextLock view(context.ViewLock());
    Open(test::LadderCell(test::LadderVariant::Plain));
    Load();
    context.SetRouteStart(At(500, 0).latitude, At(500, 0).longitude, kNoHeading);
    const GeoPoint finish = At(3500, 0);
    context.SetRouteFinish(finish.latitude, finish.longitude);
    context.followGps = true;
    context.displayMode = 1;
    ASSERT_TRUE(context.CalculateRouteToFinish(false));
    EXPECT_FALSE(context.navigation.routeCalculationRequested);
    EXPECT_EQ(context.displayMode, 2);
    const i32 steps = router->RouteStepCount();
    EXPECT_GE(steps, 3);
    EXPECT_GT(context.navigation.prompt.maneuverDistance, 0u);

    // Without a start nothing is touched.
    context.navigation.routeStart.latitude = kPi;
    EXPECT_FALSE(context.CalculateRouteToFinish(false));
    EXPECT_EQ(router->RouteStepCount(), steps);

    // A document without a routing cell.
    test::TempDir other;
    Open(test::LadderCell(test::LadderVariant::Plain), "*");
    context.SetRouteStart(0.8, 0.16, kNoHeading);
    context.SetRouteFinish(0.81, 0.16);
    EXPECT_FALSE(context.CalculateRouteToFinish(false));
}

TEST_F(RouteEnds, ClearingLeavesThePlainRouteView) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    Load();
    ASSERT_TRUE(context.CalculateRoute(*routing, At(500, 0), At(3500, 0), kNoHeading));
    context.SetRouteStart(0.8, 0.16, 90);
    context.SetRouteFinish(0.81, 0.16);
    context.followGps = true;
    context.displayMode = 2;
    context.redraw = false;
    context.ClearRoute();
    EXPECT_EQ(context.displayMode, 1);
    EXPECT_EQ(router->RouteStepCount(), 0);
    EXPECT_FALSE(context.GetRouteStart(nullptr));
    EXPECT_FALSE(context.GetRouteFinish(nullptr));
    EXPECT_TRUE(context.redraw);
    EXPECT_TRUE(context.followGps);
}

TEST_F(RouteEnds, EndsBeyondTheRoadsOrThatCannotBePlacedGiveNoRoute) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    Load();
    // 4000 units across: a finish 3000 units off still reaches the nearest road, 9000 not.
    EXPECT_TRUE(context.CalculateRoute(*routing, At(500, 0), At(3500, 3000), kNoHeading));
    EXPECT_FALSE(context.CalculateRoute(*routing, At(500, 0), At(3500, 9000), kNoHeading));
    EXPECT_FALSE(context.CalculateRoute(*routing, At(500, 0), {kPi / 2, 0.16}, kNoHeading));
    EXPECT_FALSE(context.CalculateRoute(*routing, {std::nan(""), 0.16}, At(500, 0), kNoHeading));
}

TEST_F(RouteEnds, TheRoutingCellIsFlaggedAsItsCatalogLineSays) {
    Open(test::LadderCell(test::LadderVariant::Plain), "@");
    context.trafficJams = {1, 2};
    context.jamsShown = true;
    Load();
    EXPECT_EQ(routing->flags, jCtxChart::kFlagRoutable);
    EXPECT_TRUE(context.trafficJams.empty());
    EXPECT_FALSE(context.jamsShown);
    EXPECT_EQ(context.LoadRoutingChart(), routing);
}

TEST_F(RouteEnds, LoadingTheSearchCellsKeepsTheJamsOfALoadedGraph) {
    Open(test::LadderCell(test::LadderVariant::Plain), "*@", true);
    Load();
    EXPECT_EQ(routing->flags, jCtxChart::kFlagStarred | jCtxChart::kFlagRoutable);
    context.trafficJams = {1, 2};
    context.redraw = false;
    EXPECT_TRUE(context.LoadDocumentCells());
    EXPECT_EQ(context.trafficJams.size(), 2u);
    EXPECT_FALSE(context.redraw);
    const CatalogCell& names = context.catalog.cells.back();
    ASSERT_NE(names.chart, nullptr);
    EXPECT_EQ(names.chart->flags, jCtxChart::kFlagStarred);
    // Loading the routing cell with them drops the jams.
    Open(test::LadderCell(test::LadderVariant::Plain), "*@", true);
    EXPECT_TRUE(context.LoadDocumentCells());
    EXPECT_TRUE(context.trafficJams.empty());
    ASSERT_NE(context.GetLoadedRoutingChart(), nullptr);
    EXPECT_EQ(context.GetLoadedRoutingChart()->flags,
              jCtxChart::kFlagStarred | jCtxChart::kFlagRoutable);
}

TEST_F(RouteEnds, NoMemoryForTheRoutingCell) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(context.LoadRoutingChart(), nullptr);
    }
    EXPECT_EQ(context.MessageLine(), u"<< NO MEMORY >>");
    EXPECT_EQ(context.GetLoadedRoutingChart(), nullptr);
}

TEST_F(RouteEnds, ShowingRoadEditsLoadsTheRoutingCell) {
    Open(test::LadderCell(test::LadderVariant::Plain));
    context.SetRoadEditDisplay(0);
    EXPECT_EQ(context.GetLoadedRoutingChart(), nullptr);
    EXPECT_EQ(context.redrawRequests, 1);
    context.SetRoadEditDisplay(1);
    EXPECT_NE(context.GetLoadedRoutingChart(), nullptr);
    EXPECT_EQ(context.roadEditBits, 1u);
    EXPECT_TRUE(context.redraw);
}

// On the sample map, from the Landstrasse in Vaduz: a start course along the first line and one
// against it start the route in those directions.
TEST(SampleMapRouteStart, TheStartCourseChoosesTheWayAlongTheFirstLine) {
    platform::PowerNotifications power;
    test::RoutingContext context{power};
    const auto map = platform::ProgramFolder() / "liechtenstein.qmf";
    ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
    jCtxChart* routing = context.LoadRoutingChart();
    ASSERT_NE(routing, nullptr);
    jRouter* router = context.GetChartRouter(*routing);
    const GeoPoint start{47.1400 * kRadiansPerDegree, 9.5203 * kRadiansPerDegree};
    const GeoPoint finish{47.1650 * kRadiansPerDegree, 9.5100 * kRadiansPerDegree};
    ASSERT_TRUE(context.CalculateRoute(*routing, start, finish, kNoHeading));
    const RouteView free(*router);
    const i32 line = free.Steps().back().line;
    const f64 heading = free.RouteHeading();
    ASSERT_NE(heading, kNoHeading);
    // Turned around on the first line: it is driven the other way.
    const f64 reverse = heading > 0 ? heading - 180 : heading + 180;
    ASSERT_TRUE(context.CalculateRoute(*routing, start, finish, reverse));
    const RouteView turned(*router);
    EXPECT_EQ(std::abs(turned.Steps().back().line), std::abs(line));
    EXPECT_EQ(turned.Steps().back().line, -line);
    ASSERT_TRUE(context.CalculateRoute(*routing, start, finish, heading));
    EXPECT_EQ(RouteView(*router).Steps().back().line, line);
}

}  // namespace
}  // namespace mv

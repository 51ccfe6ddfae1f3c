#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_records.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::Along;

// Ten units a metre. A: line 1 runs east along y = 0, line 2 crosses it heading 115 degrees
// (30 m north of (5000,-100)). B: line 3 one-way eastwards, line 4 two-way 20 m north of it.
// C: line 5 one-way eastwards alone. D: lines 6 and 7 one road eastwards.
enum : u32 { kEast = 1, kSlant, kOneWay, kBeside, kLonely, kFirst, kSecond };
cellwriter::RoadCell MatchingCell() {
    cellwriter::RoadCell cell;
    cell.AddRoad({Along(cell.AddLine({{0, 0}, {10000, 0}}))}, 1, 50, false, u"East");
    cell.AddRoad({Along(cell.AddLine({{2282, -1669}, {7718, 869}}))}, 1, 50, false, u"Slant");
    cell.AddRoad({Along(cell.AddLine({{20000, 0}, {30000, 0}}))}, 2, 50);
    cell.AddRoad({Along(cell.AddLine({{20000, -200}, {30000, -200}}))}, 1, 50);
    cell.AddRoad({Along(cell.AddLine({{40000, 0}, {50000, 0}}))}, 2, 50);
    cell.AddRoad({Along(cell.AddLine({{60000, 0}, {61000, 0}})),
                  Along(cell.AddLine({{61000, 0}, {62000, 0}}))},
                 1, 50);
    return cell;
}

class EdgeChoiceTest : public ::testing::Test {
protected:
    EdgeChoiceTest() {
        const auto map = test::WriteRoadArchive(dir.path(), MatchingCell());
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        routing = context.LoadRoutingChart();
        EXPECT_NE(routing, nullptr);
        context.EnableJamSuspicion(true);
    }

    // A processed fix at (x, y) cell units, predicted where it is.
    u32 Choose(f64 x, f64 y, f64 course, f64 speed, EdgeChoice* choice = nullptr) {
        GeoPoint at;
        routing->Geo()->Inverse(x, y, at);
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.fix = at;
        context.navigation.position.predicted = at;
        context.navigation.position.course = course;
        context.navigation.position.speed = speed;
        context.navigation.position.fixTick = clock.ticks;
        return context.ChooseRoadEdge(routing, choice);
    }

    const test::ErrorLogCapture log;
    test::ManualClock clock;
    test::TempDir dir;
    platform::PowerNotifications power;
    test::RoutingContext context{power};
    jCtxChart* routing = nullptr;
};

TEST_F(EdgeChoiceTest, TheCourseChoosesAmongTheCandidates) {
    struct Case {
        const char* what;
        f64 x, y, course, speed;
        u32 line;
        i32 travel;
    };
    const Case cases[] = {
        {"along the nearest", 5000, -100, 90, 10, kEast, 1},
        {"against the nearest", 5000, -100, 270, 10, kEast, -1},
        {"29 degrees off", 5000, -100, 119, 10, kEast, 1},
        // 30 degrees is outside the window: the slant line 5 degrees off is taken.
        {"30 degrees off", 5000, -100, 120, 10, kSlant, 1},
        // 35 degrees off the nearest, 10 off the farther one.
        {"35 against 10", 5000, -100, 125, 10, kSlant, 1},
        {"the slant backwards", 5000, -100, 300, 10, kSlant, -1},
        {"across everything", 5000, -100, 0, 10, 0, 0},
        // At the course-trust speed itself the course is not trusted: the nearest line.
        {"untrusted course", 5000, -100, 0, 1.0, kEast, 0},
        {"unknown course", 5000, -100, kNoHeading, 10, kEast, 0},
        {"one-way driven along", 25000, -50, 90, 10, kOneWay, 1},
        // Against a one-way line the next candidate is taken, or none.
        {"one-way driven against", 25000, -50, 270, 10, kBeside, -1},
        {"lonely one-way driven against", 45000, -50, 270, 10, 0, 0},
        {"no road within 50 m", 15000, 0, 90, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.navigation.matchedEdge = 0;
        EdgeChoice choice;
        EXPECT_EQ(Choose(c.x, c.y, c.course, c.speed, &choice), c.line);
        EXPECT_EQ(context.navigation.matchedEdge, static_cast<i32>(c.line));
        if (c.line != 0) {
            EXPECT_EQ(choice.travel, c.travel);
        }
    }
}

TEST_F(EdgeChoiceTest, PedestriansAreMatchedWithoutACourse) {
    context.routeOption1 = context.routeOption2 = context.routeOption3 = 1;
    EXPECT_EQ(Choose(5000, -100, 125, 10), kEast);
}

TEST_F(EdgeChoiceTest, TheMatchMovesTheDisplayedPositionOntoTheLine) {
    const test::HeldContextLock position(context.PositionLock());
    EdgeChoice choice;
    ASSERT_EQ(Choose(4000, -123, 90, 10, &choice), kEast);
    EXPECT_DOUBLE_EQ(choice.point.x, 4000);
    EXPECT_DOUBLE_EQ(choice.point.y, 0);
    EXPECT_EQ(choice.offset, 4000);
    DoublePoint shown;
    routing->Geo()->Forward(context.navigation.position.displayed.latitude,
                            context.navigation.position.displayed.longitude, shown);
    EXPECT_NEAR(shown.x, 4000, 0.01);
    EXPECT_NEAR(shown.y, 0, 0.01);
}

TEST_F(EdgeChoiceTest, StandingStillKeepsTheEdgeWhileItIsWithinTheTolerance) {
    ASSERT_EQ(Choose(5000, -100, 90, 10), kEast);
    // 4.5 m from the slant line, 35 m from the current one.
    EXPECT_EQ(Choose(5000, -350, 0, 0.5), kEast);
    // 70 m off the current edge: the nearest that projects.
    EXPECT_EQ(Choose(5000, -700, 0, 0.5), kSlant);
    context.navigation.matchedEdge = 0;
    EXPECT_EQ(Choose(5000, -350, 0, 0.5), kSlant);
}

TEST_F(EdgeChoiceTest, EnteringTheNextEdgeRecordsTheTransitAndStartsTheSlowWindow) {
    const test::HeldContextLock position(context.PositionLock());
    const test::HeldContextLock transits(context.TransitsLock());
    clock.ticks = 1000;
    ASSERT_EQ(Choose(60500, -20, 90, 10), kFirst);
    EXPECT_EQ(context.navigation.slowMovementCount, 0);
    clock.ticks = 2000;
    ASSERT_EQ(Choose(61500, -20, 90, 10), kSecond);
    EXPECT_EQ(context.navigation.slowMovementEdge, static_cast<i32>(kSecond));
    EXPECT_EQ(context.navigation.slowMovementCount, 1);
    EXPECT_EQ((*context.navigation.slowMovement)[0].time, 2000u);
    EXPECT_FALSE(context.navigation.edgeTransits.empty());
    // Staying on the edge runs the window on.
    clock.ticks = 3000;
    ASSERT_EQ(Choose(61600, -20, 90, 10), kSecond);
    EXPECT_EQ(context.navigation.slowMovementCount, 2);
    // Driven the other way, the window runs on the negated edge.
    ASSERT_EQ(Choose(60500, -20, 270, 10), kFirst);
    ASSERT_EQ(Choose(61500, -20, 270, 10), kSecond);
    ASSERT_EQ(Choose(60500, -20, 270, 10), kFirst);
    EXPECT_EQ(context.navigation.slowMovementEdge, -static_cast<i32>(kFirst));
}

TEST_F(EdgeChoiceTest, AnotherChartStartsWithoutAnEdgeOrATransit) {
    const test::HeldContextLock position(context.PositionLock());
    const test::HeldContextLock transits(context.TransitsLock());
    ASSERT_EQ(Choose(60500, -20, 90, 10), kFirst);
    context.navigation.slowMovementCount = 5;
    // The edge belongs to a chart that is gone.
    context.navigation.slowMovementChart = nullptr;
    ASSERT_EQ(Choose(61500, -20, 90, 10), kSecond);
    EXPECT_TRUE(context.navigation.edgeTransits.empty());
    EXPECT_EQ(context.navigation.slowMovementCount, 0);
    EXPECT_EQ(context.navigation.slowMovementChart, routing);
}

TEST_F(EdgeChoiceTest, NothingIsMatchedWithoutARoutableChart) {
    const test::HeldContextLock position(context.PositionLock());
    EXPECT_EQ(context.ChooseRoadEdge(nullptr), 0u);
    routing->flags &= static_cast<u16>(~jCtxChart::kFlagRoutable);
    EXPECT_EQ(Choose(5000, -100, 90, 10), 0u);
    EXPECT_EQ(context.navigation.slowMovementChart, nullptr);
}

}  // namespace
}  // namespace mv

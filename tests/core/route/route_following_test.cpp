#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cellwriter/road_cell.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

using test::Along;

constexpr f64 kEast = 90.0;
constexpr f64 kSouth = 180.0;
constexpr f64 kWest = 270.0;
constexpr f64 kKmh = 1.0 / 3.6;

std::u16string Text(const std::array<char16_t, jContext::kStreetNameSize>& text) {
    return text.data();
}

// Four lines in a row from west to east; the second is 100 units short.
cellwriter::RoadCell RowCell() {
    cellwriter::RoadCell cell;
    const u32 first = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 shortLine = cell.AddLine({{1000, 0}, {1100, 0}});
    const u32 third = cell.AddLine({{1100, 0}, {2000, 0}});
    const u32 last = cell.AddLine({{2000, 0}, {3000, 0}});
    cell.AddRoad({Along(first)}, 1, 50, false, u"First");
    cell.AddRoad({Along(shortLine)}, 1, 50, false, u"Short");
    cell.AddRoad({Along(third)}, 1, 50, false, u"Third");
    cell.AddRoad({Along(last)}, 1, 50, false, u"Last");
    return cell;
}

class RouteFollowing : public ::testing::Test {
protected:
    // A route found on `cell` from the middle of line `from` to the middle of line `to`.
    void Route(const cellwriter::RoadCell& cell, u32 from, u32 to, i32 mode) {
        chart = test::LoadRoadCell(cell);
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        const RouteType type = RouteType::FromMode(mode);
        context.routeOption1 = type.ignoreSpeed;
        context.routeOption2 = type.ignoreNoTurn;
        context.routeOption3 = type.ignoreOneWay;
        const i32 middle = router.GetLineLength(to) / 2;
        ASSERT_EQ(router.AttachStart(from, router.GetLineLength(from) / 2, 0, type), 1);
        ASSERT_EQ(router.AttachFinish(to, middle), 1);
        ASSERT_GT(router.FindRoute(type), 0);
        router.ResetGuidance();
        metres = router.MetresPerUnit();
        tolerance = 30.0 / metres;
    }

    void Place(f64 x, f64 y, f64 course) {
        ASSERT_TRUE(router.UpdateGuidance(context, nullptr, x, y, course, tolerance));
    }

    i32 Metres(f64 units) const { return RoundToInt(units * metres); }
    i32 Seconds(f64 units, f64 kmh) const { return RoundToInt(units * metres / (kmh * kKmh)); }

    std::unique_ptr<jChart> chart;
    jRouter router;
    jContext context{4.0};
    f64 metres = 0.0;
    f64 tolerance = 0.0;
};

TEST_F(RouteFollowing, DistancesAndTimesOnLinesOfKnownLengthsAndClasses) {
    // Shortest: 500 units at 50 km/h, 2000 at 5 km/h, 500 at 50 km/h.
    Route(test::LadderCell(test::LadderVariant::Plain), test::kLadderStart, test::kLadderFinish, 1);
    const RouteView view(router);
    ASSERT_EQ(view.Steps().size(), 3u);
    ASSERT_GT(metres, 0.0);

    Place(500, 0, kEast);
    EXPECT_EQ(view.CurrentStep(), 2);
    EXPECT_EQ(Text(context.currentStreet), u"Start Road");
    ASSERT_EQ(view.Junctions().size(), 3u);
    const Maneuver& first = view.Junctions()[0];
    const Maneuver& second = view.Junctions()[1];
    EXPECT_EQ(first.step, 2);
    EXPECT_EQ(first.continuation, static_cast<u32>(Metres(2000)));
    EXPECT_EQ(second.step, 1);
    EXPECT_EQ(second.continuation, static_cast<u32>(Metres(500)));
    EXPECT_TRUE(view.Junctions()[2].IsFinishMarker());
    EXPECT_EQ(second.toFinish, static_cast<u32>(Metres(500)));
    EXPECT_EQ(second.timeToFinish, static_cast<u32>(Seconds(500, 50)));
    EXPECT_EQ(first.toFinish, static_cast<u32>(Metres(500) + Metres(2000)));
    EXPECT_EQ(first.timeToFinish, static_cast<u32>(Seconds(500, 50) + Seconds(2000, 5)));
    EXPECT_EQ(view.DistanceToFinish(), Metres(500) + Metres(2000) + Metres(500));
    EXPECT_EQ(view.TimeToFinish(), Seconds(500, 50) + Seconds(2000, 5) + Seconds(500, 50));
    EXPECT_NEAR(view.RouteHeading(), kEast, 0.1);

    // On the direct line: the passed junction is dropped and the rest is appended.
    Place(1500, 0, kEast);
    EXPECT_EQ(view.CurrentStep(), 1);
    EXPECT_EQ(Text(context.currentStreet), u"Direct Lane");
    ASSERT_EQ(view.Junctions().size(), 2u);
    EXPECT_EQ(view.Junctions()[0].step, 1);
    EXPECT_EQ(view.DistanceToFinish(), Metres(500) + Metres(1500));
    EXPECT_EQ(view.TimeToFinish(), Seconds(500, 50) + Seconds(1500, 5));

    // On the finish line: no junction is left.
    Place(3200, 0, kEast);
    EXPECT_EQ(view.CurrentStep(), 0);
    EXPECT_TRUE(view.Junctions().empty());
    EXPECT_EQ(Text(context.currentStreet), u"Finish Street");
    EXPECT_EQ(view.DistanceToFinish(), Metres(300));
    EXPECT_EQ(view.TimeToFinish(), Seconds(300, 50));
}

TEST_F(RouteFollowing, JunctionRecordsHoldTheAnglesOfTheRouteAndOfTheOtherRoads) {
    Route(test::LadderCell(test::LadderVariant::OneWay), test::kLadderStart, test::kLadderFinish,
          0);
    const RouteView view(router);
    // The detour: right down line 3, left along line 4, left up line 5, right onto the finish.
    ASSERT_EQ(view.Steps().size(), 5u);
    Place(500, 0, kEast);
    ASSERT_EQ(view.Junctions().size(), 5u);
    const Maneuver& down = view.Junctions()[0];
    EXPECT_EQ(down.routeAngle, 90);
    // Straight on along the direct line, which is one-way against the travel here.
    EXPECT_EQ(down.OpenCount(), 0);
    ASSERT_EQ(down.ClosedCount(), 1);
    EXPECT_EQ(down.closedBranches[0], 0);
    EXPECT_EQ(view.Junctions()[1].routeAngle, -90);
    EXPECT_EQ(view.Junctions()[1].OpenCount() + view.Junctions()[1].ClosedCount(), 0);
    EXPECT_EQ(view.Junctions()[2].routeAngle, -90);
    const Maneuver& onto = view.Junctions()[3];
    EXPECT_EQ(onto.routeAngle, 90);
    // Left back along the direct line, open in its own direction.
    ASSERT_EQ(onto.OpenCount(), 1);
    EXPECT_EQ(onto.openBranches[0], -90);
    EXPECT_TRUE(view.Junctions()[4].IsFinishMarker());
    // The road kind of the line arriving at each junction: the start road, then the side
    // passage; the finish marker has the finish line's.
    const i32 kinds[] = {0, 2, 2, 2, 0};
    for (std::size_t j = 0; j < 5; ++j)
        EXPECT_EQ(view.Junctions()[j].RoadKind(), kinds[j]) << j;
}

TEST_F(RouteFollowing, ANoWayBranchIsAClosedBranch) {
    // Straight on from line 1 to line 2; south a road of speed class 0, north an open one.
    cellwriter::RoadCell cell;
    const u32 west = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 east = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 noWay = cell.AddLine({{1000, 0}, {1000, 1000}});
    const u32 north = cell.AddLine({{1000, 0}, {1000, -1000}});
    cell.AddRoad({Along(west), Along(east), Along(north)}, 1, 50);
    cell.AddRoad({Along(noWay)}, 1, 0);
    Route(cell, west, east, 0);
    Place(500, 0, kEast);
    const RouteView view(router);
    ASSERT_EQ(view.Junctions().size(), 2u);
    const Maneuver& junction = view.Junctions()[0];
    EXPECT_EQ(junction.routeAngle, 0);
    ASSERT_EQ(junction.OpenCount(), 1);
    EXPECT_EQ(junction.openBranches[0], -90);
    ASSERT_EQ(junction.ClosedCount(), 1);
    EXPECT_EQ(junction.closedBranches[0], 90);
}

// The vehicle, still heading along line 1, passes the junction onto line 2, which bends away by
// `bend` degrees: it moves on to line 2 only when the bend is below 30 degrees, either way.
TEST_F(RouteFollowing, TheVehicleMovesOnToALineBendingLessThan30DegreesWhateverItsCourse) {
    for (const f64 bend : {29.5, 30.5, -29.5, -30.5}) {
        SCOPED_TRACE(bend);
        cellwriter::RoadCell cell;
        const u32 first = cell.AddLine({{0, 0}, {10000, 0}});
        const auto at = [&](f64 distance) {
            return IntPoint{10000 + RoundToInt(distance * std::cos(bend * kRadiansPerDegree)),
                            RoundToInt(distance * std::sin(bend * kRadiansPerDegree))};
        };
        const u32 second = cell.AddLine({{10000, 0}, at(10000)});
        cell.AddRoad({Along(first), Along(second)}, 1, 50);
        Route(cell, first, second, 0);
        const RouteView view(router);
        Place(5000, 0, kEast);
        ASSERT_EQ(view.CurrentStep(), 1);
        const IntPoint past = at(100);
        Place(past.x, past.y, kEast);
        EXPECT_EQ(view.CurrentStep(), std::abs(bend) < 30 ? 0 : 1);
    }
}

TEST_F(RouteFollowing, MoreBranchesThanARecordCountsKeepTheFirstFifteen) {
    Maneuver record;
    for (i16 angle = 0; angle < 20; ++angle) {
        record.AddOpenBranch(angle);
        record.AddClosedBranch(static_cast<i16>(-angle));
    }
    EXPECT_EQ(record.OpenCount(), 15);
    EXPECT_EQ(record.ClosedCount(), 15);
    EXPECT_EQ(record.openBranches[14], 14);
    EXPECT_EQ(record.closedBranches[14], -14);
    EXPECT_EQ(record.openBranches[15], 0);
    record.SetRoadKind(1);
    EXPECT_EQ(record.RoadKind(), 1);
    EXPECT_EQ(record.OpenCount(), 15);
}

TEST_F(RouteFollowing, PlacementRules) {
    Route(test::LadderCell(test::LadderVariant::OneWay), test::kLadderStart, test::kLadderFinish,
          0);
    const RouteView view(router);
    struct Case {
        const char* what;
        f64 x, y, course;
        i32 step;
    };
    const Case cases[] = {
        {"on the start line", 500, 10, kEast, 4},
        {"heading against the line", 500, 10, kWest, -1},
        {"no course: no heading test", 500, 10, kNoHeading, 4},
        {"beside the route", 500, -500, kEast, -1},
        {"at the turn, still heading east", 1005, 20, kEast, 4},
        {"at the turn, heading south", 1005, 20, kSouth, 3},
        {"further down", 1000, 600, kSouth, 3},
        // Line 4 is nearer than line 3 and the course fits it better.
        {"around the corner", 1050, 1000, kEast, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.step == 4) {
            router.ResetGuidance();
            router.LocateOnRoute(500, 0, kEast, tolerance);
        }
        Place(c.x, c.y, c.course);
        EXPECT_EQ(view.CurrentStep(), c.step);
        if (c.step < 0) {
            EXPECT_EQ(Text(context.currentStreet), u"");
            EXPECT_EQ(Text(context.nextStreet), u"");
            EXPECT_EQ(view.Junctions().size(), 0u);
            EXPECT_EQ(view.RouteHeading(), kNoHeading);
        }
    }
}

TEST_F(RouteFollowing, SegmentsOfNoLengthGiveHeadingZero) {
    cellwriter::RoadCell cell;
    cell.AddRoad({Along(cell.AddLine({{0, 0}, {0, 0}, {100, 0}}))}, 1, 50);
    chart = test::LoadRoadCell(cell);
    f64 best = 1e12;
    DoublePoint point;
    f64 heading = -1;
    i32 segment = -1;
    ASSERT_TRUE(ProjectOnRouteEdge(-10, 0, kNoHeading, best, -1, chart->GetLine(1), point, heading,
                                   segment));
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(heading, 0.0);
    EXPECT_EQ(point, (DoublePoint{0, 0}));
    // Along the points the segment runs east, against them west.
    ASSERT_TRUE(ProjectOnRouteEdge(50, 5, kNoHeading, best, -1, chart->GetLine(1), point, heading,
                                   segment));
    EXPECT_EQ(segment, 1);
    EXPECT_NEAR(heading, 90.0, 0.1);
    best = 1e12;
    ASSERT_TRUE(
        ProjectOnRouteEdge(50, 5, kNoHeading, best, 1, chart->GetLine(1), point, heading, segment));
    EXPECT_NEAR(heading, -90.0, 0.1);
}

TEST_F(RouteFollowing, NextStreetAfterAShortContinuationIsTheOneAfter) {
    Route(RowCell(), 1, 4, 0);
    const RouteView view(router);
    ASSERT_EQ(view.Steps().size(), 4u);
    Place(500, 0, kEast);
    ASSERT_EQ(view.CurrentStep(), 3);
    ASSERT_EQ(view.Junctions()[0].continuation, static_cast<u32>(Metres(100)));
    ASSERT_LT(Metres(100), 25);
    struct Case {
        i32 maneuverStep;
        std::u16string street;
    };
    const Case cases[] = {
        // The manoeuvre's continuation is shorter than 25 m: the street after it.
        {3, u"Third"},
        {2, u"Third"},
        {1, u"Last"},
        {0, u"Last"},
    };
    for (const Case& c : cases) {
        router.Guidance().maneuverStep = c.maneuverStep;
        router.GetNextStreetName(context);
        EXPECT_EQ(Text(context.nextStreet), c.street) << "manoeuvre step " << c.maneuverStep;
    }
}

TEST_F(RouteFollowing, SpeedsOfZeroAndDivisorsThatAreNoNumberGiveNoDivisionByZero) {
    Route(test::LadderCell(test::LadderVariant::StoppedDirect), test::kLadderStart,
          test::kLadderFinish, 1);
    const RouteView view(router);
    ASSERT_EQ(view.Steps().size(), 3u);
    for (const f64 divisor : {0.0, -2.0, std::nan("")}) {
        context.speedDivisor = divisor;
        router.ResetGuidance();
        Place(1500, 0, kEast);
        ASSERT_EQ(view.CurrentStep(), 1);
        // The direct line's class 0 goes at the default speed, divided by 1.
        EXPECT_EQ(view.TimeToFinish(), Seconds(500, 50) + Seconds(1500, 30)) << divisor;
    }
    context.speedDivisor = 1.0;
    context.defaultSpeed = 0.0;
    router.ResetGuidance();
    Place(1500, 0, kEast);
    EXPECT_EQ(view.TimeToFinish(), Seconds(500, 50));
    EXPECT_EQ(view.DistanceToFinish(), Metres(500) + Metres(1500));
}

TEST_F(RouteFollowing, AlongOneLineTheLinesOwnClassGivesTheSpeedAndNoJunctionIsRecorded) {
    chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    ASSERT_EQ(router.AttachStart(2, 200, 1, {}), 1);
    ASSERT_EQ(router.AttachFinish(2, 1700), 1);
    ASSERT_EQ(router.StoreSameLineRoute(1), 2);
    router.ResetGuidance();
    metres = router.MetresPerUnit();
    tolerance = 30.0 / metres;
    const RouteView view(router);
    Place(1200, 0, kEast);
    EXPECT_EQ(view.CurrentStep(), 0);
    EXPECT_TRUE(view.Junctions().empty());
    EXPECT_EQ(Text(context.currentStreet), u"Direct Lane");
    // The direct line's class, 5 km/h.
    EXPECT_EQ(view.DistanceToFinish(), Metres(1500));
    EXPECT_EQ(view.TimeToFinish(), Seconds(1500, 5));
}

TEST(StreetNames, CutAtTheFirstParenthesisAndAt127Units) {
    std::array<char16_t, jContext::kStreetNameSize> text{};
    CopyStreetName(u"Landstrasse (Vaduz) (alt)", text);
    EXPECT_EQ(std::u16string(text.data()), u"Landstrasse");
    CopyStreetName(u"Im Gapetsch(Nord)", text);
    EXPECT_EQ(std::u16string(text.data()), u"Im Gapetsch(Nord)");
    CopyStreetName(std::u16string(300, u'x'), text);
    EXPECT_EQ(std::u16string(text.data()).size(), 127u);
}

}  // namespace
}  // namespace mv

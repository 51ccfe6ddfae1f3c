#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/no_turn_pairs.h"
#include "core/route/road_edits.h"
#include "core/route/router.h"
#include "support/road_edit_map.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

using test::kBowLine;
using test::kOneWayLine;
using test::kSlowLine;
using test::kStoppedLine;
using test::kStraightLine;

using test::GraphState;
using test::TurnClosed;

std::vector<u32> Speeds(jContext& context) {
    EngineVector<u32> out{MV_ALLOC_TAG};
    EXPECT_TRUE(CollectSpeedEdits(context, out));
    return {out.begin(), out.end()};
}
std::vector<u32> OneWays(jContext& context) {
    EngineVector<u32> out{MV_ALLOC_TAG};
    EXPECT_TRUE(CollectOneWayEdits(context, out));
    return {out.begin(), out.end()};
}
struct NoTurns {
    std::vector<u32> entries;
    u32 removed = 0;
    friend bool operator==(const NoTurns&, const NoTurns&) = default;
};
NoTurns NoTurnEdits(jContext& context) {
    EngineVector<u32> out{MV_ALLOC_TAG};
    NoTurns result;
    EXPECT_TRUE(CollectNoTurnEdits(context, out, result.removed));
    result.entries.assign(out.begin(), out.end());
    return result;
}

// The edges entering `line`, along or against its points.
std::vector<u32> EdgesInto(const jRouter& router, u32 line, bool reversed) {
    std::vector<u32> edges;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        if (router.Edge(e).Line() == line && router.Edge(e).Reversed() == reversed) {
            edges.push_back(e);
        }
    }
    return edges;
}

class RoadEdits : public ::testing::Test {
protected:
    test::RoadEditMap map;
    jContext& context = *map.context;
    jRouter& router = *map.router;
};

TEST_F(RoadEdits, SpeedsPerDirection) {
    i32 forward = -1, backward = -1;
    // Two edges from B's arrivals, three from E's.
    EXPECT_EQ(GetRoadSpeedClasses(context, kSlowLine, forward, backward), 5);
    EXPECT_EQ(forward, 30);
    EXPECT_EQ(backward, 30);
    // The one-way line's edges exist both ways; the closure is a flag.
    EXPECT_EQ(GetRoadSpeedClasses(context, kOneWayLine, forward, backward), 3);

    context.redraw = false;
    const struct {
        u32 line;
        i32 forward, backward;
        i32 result;
    } cases[] = {
        {kSlowLine, 30, -1, 0},   // the class it has: nothing changes
        {kSlowLine, 70, -1, 1},   // forward only
        {kSlowLine, 70, 20, 2},   // forward as it is, backward changes
        {kSlowLine, 128, 10, 0},  // a class beyond the edge's 7 bits is refused whole
        {0, 10, 10, 0},           // line 0 and a line beyond the chart's are no lines
        {router.LineCount(), 10, 10, 0},
        {kStoppedLine, 90, 90, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.forward << " " << c.backward);
        EXPECT_EQ(SetRoadSpeedClasses(context, c.line, c.forward, c.backward), c.result);
    }
    EXPECT_TRUE(context.redraw);
    EXPECT_EQ(GetRoadSpeedClasses(context, kSlowLine, forward, backward), 5);
    EXPECT_EQ(forward, 70);
    EXPECT_EQ(backward, 20);
    EXPECT_EQ(router.ForwardSpeedClass(kSlowLine), 70);
    EXPECT_EQ(router.BackwardSpeedClass(kSlowLine), 20);

    // "No way" keeps the road in the graph at the largest cost.
    EXPECT_EQ(SetRoadSpeedClasses(context, kSlowLine, 0, -1), 1);
    for (const u32 e : EdgesInto(router, kSlowLine, false)) {
        EXPECT_EQ(router.Edge(e).Cost(), kMaxEdgeCost);
    }
}

TEST_F(RoadEdits, OneWayCodesCycleAndCloseTheirEdges) {
    EXPECT_EQ(GetRoadOneWay(context, kOneWayLine), 1);
    for (const i32 expected : {2, 3, 1, 2}) {
        EXPECT_EQ(SetRoadOneWay(context, kOneWayLine, 0), 1);
        EXPECT_EQ(GetRoadOneWay(context, kOneWayLine), expected);
        for (const bool reversed : {false, true}) {
            const bool closed = (expected == 1 && reversed) || (expected == 2 && !reversed);
            for (const u32 e : EdgesInto(router, kOneWayLine, reversed))
                EXPECT_EQ(router.Edge(e).OneWayClosed(), closed) << expected << reversed;
        }
    }
    EXPECT_EQ(SetRoadOneWay(context, kOneWayLine, 4), 0);
    EXPECT_EQ(SetRoadOneWay(context, 0, 1), 0);
    EXPECT_EQ(SetRoadOneWay(context, router.LineCount(), 1), 0);
    EXPECT_EQ(GetRoadOneWay(context, kOneWayLine), 2);
    EXPECT_EQ(GetRoadOneWay(context, router.LineCount()), 0);
}

TEST_F(RoadEdits, ToggleNoTurnFlipsTheTurnsAtTheNamedJunction) {
    // From 4 onto 7 at E is restricted by the map.
    EXPECT_TRUE(TurnClosed(router, kSlowLine, kStraightLine));
    EXPECT_EQ(ToggleNoTurn(context, kSlowLine, kStraightLine), 1);
    EXPECT_FALSE(TurnClosed(router, kSlowLine, kStraightLine));
    EXPECT_EQ(ToggleNoTurn(context, kSlowLine, kStraightLine), 1);
    EXPECT_TRUE(TurnClosed(router, kSlowLine, kStraightLine));

    // Lines 7 and 8 share both ends: the far-end mark names the junction at F.
    const i32 straight = static_cast<i32>(kStraightLine), bow = static_cast<i32>(kBowLine);
    EXPECT_TRUE(TurnClosed(router, straight, -bow));
    EXPECT_FALSE(TurnClosed(router, -straight, bow));
    EXPECT_EQ(ToggleNoTurn(context, kStraightLine, kBowLine), 1);
    EXPECT_TRUE(TurnClosed(router, -straight, bow));
    EXPECT_TRUE(TurnClosed(router, straight, -bow));
    EXPECT_EQ(ToggleNoTurn(context, kStraightLine, kBowLine + kFarEndMark), 1);
    EXPECT_FALSE(TurnClosed(router, straight, -bow));

    // Roads that do not meet, and lines that are none.
    EXPECT_EQ(ToggleNoTurn(context, 1, kStraightLine), 0);
    EXPECT_EQ(ToggleNoTurn(context, 0, kStraightLine), 0);
    EXPECT_EQ(ToggleNoTurn(context, kSlowLine, router.LineCount()), 0);
    EXPECT_EQ(ToggleNoTurn(context, kSlowLine, kStraightLine + 2 * kFarEndMark), 0);
}

TEST_F(RoadEdits, TheThreeResetsGiveBackAFreshBuild) {
    const std::vector<u8> fresh = GraphState(router);
    SetRoadSpeedClasses(context, kSlowLine, 90, 5);
    SetRoadSpeedClasses(context, kStoppedLine, 40, -1);
    SetRoadOneWay(context, kOneWayLine, 3);
    SetRoadOneWay(context, 1, 2);
    ToggleNoTurn(context, kSlowLine, kStraightLine);
    ToggleNoTurn(context, kStraightLine, kBowLine);
    ToggleNoTurn(context, 1, kSlowLine);
    ASSERT_NE(GraphState(router), fresh);
    ResetSpeedEdits(context);
    ResetOneWayEdits(context);
    ResetNoTurnEdits(context);
    EXPECT_EQ(GraphState(router), fresh);
    EXPECT_TRUE(Speeds(context).empty());
    EXPECT_TRUE(OneWays(context).empty());
    EXPECT_EQ(NoTurnEdits(context), NoTurns{});
}

TEST_F(RoadEdits, CollectionsGiveTheDifferenceFromTheMap) {
    // The map's restriction listed twice is no edit.
    EXPECT_EQ(NoTurnEdits(context), NoTurns{});

    SetRoadSpeedClasses(context, kSlowLine, 60, 60);     // both ways alike: one entry
    SetRoadSpeedClasses(context, 1, 70, -1);             // forward only
    SetRoadSpeedClasses(context, kStoppedLine, 10, 20);  // two entries
    std::vector<u32> speeds = Speeds(context);
    std::vector<u32> expected = {kSlowLine << 8 | 60, 1 << 8 | 70 | kSpeedForwardOnly,
                                 kStoppedLine << 8 | 10 | kSpeedForwardOnly,
                                 kStoppedLine << 8 | 20 | kSpeedBackwardOnly};
    std::sort(speeds.begin(), speeds.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(speeds, expected);

    SetRoadOneWay(context, kOneWayLine, 3);
    SetRoadOneWay(context, kSlowLine, 2);
    EXPECT_EQ(OneWays(context), (std::vector<u32>{kOneWayLine << 8 | 3, kSlowLine << 8 | 2}));

    // Every turn onto 7 at E closed (the one from 4 by the map): 7's own onward restriction at F
    // stays the map's.
    ToggleNoTurn(context, kStoppedLine, kStraightLine);
    ToggleNoTurn(context, kBowLine, kStraightLine);
    EXPECT_EQ(NoTurnEdits(context),
              (NoTurns{{kStoppedLine, kStraightLine, kBowLine, kStraightLine}, 0}));
    // The map's restriction from 4 opened: removed, ahead of the added ones.
    ToggleNoTurn(context, kSlowLine, kStraightLine);
    EXPECT_EQ(
        NoTurnEdits(context),
        (NoTurns{{kSlowLine, kStraightLine, kStoppedLine, kStraightLine, kBowLine, kStraightLine},
                 2}));
}

TEST_F(RoadEdits, EditModeKeepsTheSplitRoadAndAsksForARedraw) {
    context.redraw = false;
    SetEditMode(context, 0);
    EXPECT_FALSE(context.redraw);
    SetEditMode(context, kSlowLine);
    EXPECT_EQ(context.splitRoad, kSlowLine);
    EXPECT_TRUE(context.redraw);
    context.redraw = false;
    SetEditMode(context, kSlowLine);
    EXPECT_FALSE(context.redraw);
}

TEST_F(RoadEdits, FindRoadAtPointGivesTheNearestLineSigned) {
    ASSERT_TRUE(context.SetScreenSize(480, 640));
    GeoPoint middle;
    // Line 7 runs east from E; the plane's y grows downwards.
    map.chart->Geo()->Inverse(1500, 1000, middle);
    ASSERT_TRUE(context.SetView(2000, middle, IntPoint{240, 320}));
    const i32 above = FindRoadAtPoint(context, 240, 318);
    const i32 below = FindRoadAtPoint(context, 240, 322);
    EXPECT_EQ(std::abs(above), static_cast<i32>(kStraightLine));
    EXPECT_EQ(above, -below);
    // Far from every road.
    map.chart->Geo()->Inverse(500, 500, middle);
    ASSERT_TRUE(context.SetView(200, middle, IntPoint{240, 320}));
    EXPECT_EQ(FindRoadAtPoint(context, 240, 320), 0);
}

TEST(RoadEditsWithoutChart, DoNothing) {
    platform::PowerNotifications power;
    test::RoutingContext context(power);
    i32 forward = -1, backward = -1;
    EXPECT_EQ(GetRoadSpeedClasses(context, 1, forward, backward), 0);
    EXPECT_EQ(SetRoadSpeedClasses(context, 1, 1, 1), 0);
    EXPECT_EQ(SetRoadOneWay(context, 1, 1), 0);
    EXPECT_EQ(ToggleNoTurn(context, 1, 2), 0);
    EXPECT_EQ(FindRoadAtPoint(context, 0, 0), 0);
    EngineVector<u32> out{MV_ALLOC_TAG};
    EXPECT_TRUE(CollectSpeedEdits(context, out));
    EXPECT_TRUE(out.empty());
}

TEST(CompareEditEntries, OrdersByLine) {
    EXPECT_LT(CompareEditEntries(1 << 8 | 99, 2 << 8), 0);
    EXPECT_EQ(CompareEditEntries(3 << 8 | 1, 3 << 8 | kSpeedForwardOnly), -(1 << 23));
    EXPECT_GT(CompareEditEntries(5 << 8, 4 << 8 | 127), 0);
}

}  // namespace
}  // namespace mv

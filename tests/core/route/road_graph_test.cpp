#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/route/router.h"
#include "support/error_log_capture.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using cellwriter::GeoRef;
using cellwriter::kRefLine;
using cellwriter::kRefReversed;

using test::Along;
constexpr u32 Against(u32 line) {
    return GeoRef(line, kRefLine | kRefReversed);
}

struct EdgeView {
    u32 target;
    i32 signedLine;
    u32 cost;
    u32 speed;
    u8 weight;
    bool operator==(const EdgeView&) const = default;
};

std::vector<EdgeView> EdgesOf(const jRouter& router, u32 node) {
    std::vector<EdgeView> edges;
    const ConstRoadNode record = router.Node(node);
    for (u32 i = 0; i < record.EdgeCount(); ++i) {
        const ConstRoadEdge edge = router.Edge(record.FirstEdge() + i);
        edges.push_back(
            {edge.Target(), edge.SignedLine(), edge.Cost(), edge.SpeedClass(), edge.TurnWeight()});
    }
    return edges;
}

struct TJunction {
    cellwriter::RoadCell cell = test::TJunctionCell();
};

TEST(RoadGraph, TJunctionNodesEdgesCostsAndWeightsWorkedOutByHand) {
    const TJunction fixture;
    const auto chart = test::LoadRoadCell(fixture.cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, TurnWeights{6, 2, 1}));

    // The end points sorted as 8-byte strings (x's low byte first): W (0,0), E (2000 = d0 07),
    // J (1000 = e8 03, y 0), S (1000, 1000). Arrivals per point, lines appended from 3 down:
    // W: -1; E: +2; J: -3, -2, +1; S: +3.
    ASSERT_EQ(router.NodeCount(), 6u);
    ASSERT_EQ(router.EdgeCount(), 9u);
    constexpr u8 kLeft = 6, kRight = 2, kForward = 1;
    // A U-turn turns by pi, to the left or the right as the arctangent rounds: not straight on.
    constexpr u8 uTurn = 0;
    const std::vector<std::vector<EdgeView>> expected = {
        // Dead ends keep their U-turn edge.
        {{4, 1, 1000, 50, uTurn}},
        {{3, -2, 1000, 50, uTurn}},
        // From S going up (north): right onto line 2, left back west along line 1.
        {{1, 2, 1000, 50, kRight}, {0, -1, 1000, 50, kLeft}},
        // From E going west: left down line 3, straight on along line 1.
        {{5, 3, 2000, 25, kLeft}, {0, -1, 1000, 50, kForward}},
        // From W going east: right down line 3, straight on along line 2.
        {{5, 3, 2000, 25, kRight}, {1, 2, 1000, 50, kForward}},
        {{2, -3, 2000, 25, uTurn}},
    };
    for (u32 node = 0; node < 6; ++node) {
        std::vector<EdgeView> edges = EdgesOf(router, node);
        // The dead ends' single edges are their U-turns.
        if (edges.size() == 1) {
            EXPECT_TRUE(edges[0].weight == kLeft || edges[0].weight == kRight) << "node " << node;
            edges[0].weight = uTurn;
        }
        EXPECT_EQ(edges, expected[node]) << "node " << node;
    }
    // Each node's edges follow the previous node's.
    const u32 firstEdges[] = {0, 1, 2, 4, 6, 8};
    for (u32 node = 0; node < 6; ++node)
        EXPECT_EQ(router.Node(node).FirstEdge(), firstEdges[node]);

    // The route start, finish and search target.
    EXPECT_EQ(router.Node(6).FirstEdge(), 9u);
    EXPECT_EQ(router.Node(6).EdgeCount(), 0u);
    EXPECT_EQ(router.Node(7).FirstEdge(), 9u + 128);
    EXPECT_EQ(router.Node(7).EdgeCount(), 1u);
    EXPECT_EQ(router.Edge(9 + 128).Target(), 8u);
    EXPECT_EQ(router.Node(8).FirstEdge(), 9u + 128);
    EXPECT_EQ(router.Node(8).EdgeCount(), 0u);

    EXPECT_EQ(router.StoredLineLength(3), 1000);
    EXPECT_EQ(router.FeatureOf(1), 1u);
    EXPECT_EQ(router.FeatureOf(3), 2u);
    EXPECT_EQ(router.BackwardSpeedClass(3), 25);

    // 30 metres in map units at the middle of the chart's system.
    f64 north, west, south, east;
    chart->Geo()->GetBounds(north, west, south, east);
    DoublePoint centre, above;
    chart->Geo()->Forward((north + south) / 2, (west + east) / 2, centre);
    chart->Geo()->Forward((north + south) / 2 + 0.1 * kRadiansPerDegree, (west + east) / 2, above);
    const f64 unitsPerMetre = std::abs(above.y - centre.y) / (0.1 * 60 * 1852);
    EXPECT_GT(router.TurnPenalty(), 0);
    EXPECT_NEAR(router.TurnPenalty(), 30 * unitsPerMetre, 0.5);
    EXPECT_EQ(router.Storage(), GraphStorage::Heap);
}

TEST(RoadGraph, TurnsOfExactlyTwentyDegreesGoStraightOn) {
    constexpr f64 k20 = 0.3490658503988659;
    const TurnWeights weights{6, 2, 1};
    EXPECT_EQ(TurnWeightFor(k20, weights), 1);
    EXPECT_EQ(TurnWeightFor(-k20, weights), 1);
    EXPECT_EQ(TurnWeightFor(std::nextafter(k20, 1.0), weights), 2);
    EXPECT_EQ(TurnWeightFor(std::nextafter(-k20, -1.0), weights), 6);
    // Weights outside a byte are clamped, not wrapped.
    EXPECT_EQ(TurnWeightFor(-1.0, TurnWeights{300, -5, 1}), 255);
    EXPECT_EQ(TurnWeightFor(1.0, TurnWeights{300, -5, 1}), 0);
}

TEST(RoadGraph, EdgeCostIsLengthScaledToFiftyKilometresAnHour) {
    const TJunction fixture;
    const auto chart = test::LoadRoadCell(fixture.cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    router.Edge(0).SetFlag(RoadEdge::kNoTurnClosed, true);
    struct Case {
        f64 length;
        i32 speed;
        u32 cost;
        u32 speedClass;
    };
    const Case cases[] = {
        {1000, 50, 1000, 50},        {1000, 100, 500, 100},       {3, 40, 4, 40},  // 3.75
        {1000, 0, 0x3fffff, 0},      {1e7, 50, 0x3fffff, 50},     {4194302, 50, 4194302, 50},
        {4194303, 50, 0x3fffff, 50}, {4194304, 50, 0x3fffff, 50}, {1000, 300, 394, 127},
        {1000, -4, 0x3fffff, 0},
    };
    for (const Case& c : cases) {
        router.SetEdgeSpeedClass(0, c.length, c.speed);
        EXPECT_EQ(router.Edge(0).Cost(), c.cost) << c.length << " " << c.speed;
        EXPECT_EQ(router.Edge(0).SpeedClass(), c.speedClass);
        EXPECT_TRUE(router.Edge(0).NoTurnClosed()) << "the other bits stay";
    }
}

// One line of (0,0)-(1000,0); its two edges are the U-turns at its dead ends: edge 0 enters it
// along its points, edge 1 against them.
struct OneWayCase {
    const char* what;
    i32 linkType;
    bool reversed;
    std::vector<u32> edits;
    u8 direction;
    bool alongClosed;
    bool againstClosed;
};

TEST(RoadGraph, LinkTypesOrientationAndEditCodesSetDirectionsAndClosures) {
    const OneWayCase cases[] = {
        {"two-way", 1, false, {}, 3, false, false},
        {"one-way", 2, false, {}, 1, false, true},
        {"one-way, line reversed", 2, true, {}, 2, true, false},
        {"one-way against", 3, false, {}, 2, true, false},
        {"one-way against, line reversed", 3, true, {}, 1, false, true},
        {"edit 121", 1, false, {1 << 8 | 121}, 1, false, true},
        {"edit 122", 1, false, {1 << 8 | 122}, 2, true, false},
        {"edit 123", 2, false, {1 << 8 | 123}, 3, false, false},
        {"edit of line 0 skipped", 1, false, {0 << 8 | 121}, 3, false, false},
        {"edit of a line beyond the chart skipped", 1, false, {9 << 8 | 121}, 3, false, false},
        {"not a road", 5, false, {}, 0, false, false},
    };
    for (const OneWayCase& c : cases) {
        cellwriter::RoadCell cell;
        const u32 line = cell.AddLine({{0, 0}, {1000, 0}});
        cell.AddRoad({c.reversed ? Against(line) : Along(line)}, c.linkType, 50);
        const auto chart = test::LoadRoadCell(cell);
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, c.edits, {})) << c.what;
        EXPECT_EQ(router.DirectionCode(1), c.direction) << c.what;
        if (c.direction == 0) {
            EXPECT_EQ(router.EdgeCount(), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(router.EdgeCount(), 2u) << c.what;
        const u32 along = router.Edge(0).Reversed() ? 1 : 0;
        EXPECT_EQ(router.Edge(along).OneWayClosed(), c.alongClosed) << c.what;
        EXPECT_EQ(router.Edge(1 - along).OneWayClosed(), c.againstClosed) << c.what;

        // The edits of the road-attribute commands close the same edges again.
        router.Edge(0).SetFlag(RoadEdge::kOneWayClosed, true);
        router.Edge(1).SetFlag(RoadEdge::kOneWayClosed, true);
        router.ApplyOneWayEdits();
        EXPECT_EQ(router.Edge(along).OneWayClosed(), c.alongClosed) << c.what;
        EXPECT_EQ(router.Edge(1 - along).OneWayClosed(), c.againstClosed) << c.what;
    }
}

TEST(RoadGraph, SpeedClassesComeFromAttributesAndEditsWithinSevenBits) {
    struct Case {
        const char* what;
        std::optional<i32> speed;
        bool wide;
        std::vector<u32> edits;
        u8 speedClass;
    };
    const Case cases[] = {
        {"1699", 80, false, {}, 80},
        {"no 1699, no 1653", std::nullopt, false, {}, 50},
        {"1699 of 0 stays in the graph", 0, false, {}, 0},
        {"negative 1699 byte", -5, false, {}, 50},
        {"1699 byte 0xff", 255, false, {}, 50},
        {"1653", 30, true, {}, 30},
        {"1653 above the field", 200, true, {}, 127},
        {"1653 with no speed in its low byte", 0x1ff, true, {}, 50},
        {"1653 negative", -1, true, {}, 50},
        {"edit code", 80, false, {1 << 8 | 30}, 30},
        {"edit code above the field", 80, false, {1 << 8 | 200}, 127},
        {"edit code 255", 80, false, {1 << 8 | 255}, 50},
    };
    for (const Case& c : cases) {
        cellwriter::RoadCell cell;
        const u32 line = cell.AddLine({{0, 0}, {1000, 0}});
        cell.AddRoad({Along(line)}, 1, c.speed, c.wide);
        const auto chart = test::LoadRoadCell(cell);
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, c.edits, {})) << c.what;
        EXPECT_EQ(router.ForwardSpeedClass(1), c.speedClass) << c.what;
        EXPECT_EQ(router.BackwardSpeedClass(1), c.speedClass) << c.what;
        EXPECT_EQ(router.Edge(0).SpeedClass(), c.speedClass) << c.what;
        const u32 cost = c.speedClass == 0 ? 0x3fffff : RoundToInt(1000.0 * 50 / c.speedClass);
        EXPECT_EQ(router.Edge(0).Cost(), cost) << c.what;
    }
}

// Line 1 straight from A (0,0) to B (1000,0), line 2 from A over (500,400) to B: two junctions
// joined by both lines. From line 1 onto line 2 is a turn at B (line 2 entered against its
// points) and one at A (line 1 travelled backwards, line 2 entered along).
struct TwoJunctions {
    cellwriter::RoadCell cell;
    TwoJunctions(std::vector<u32> restriction) {
        const u32 straight = cell.AddLine({{0, 0}, {1000, 0}});
        const u32 bent = cell.AddLine({{0, 0}, {500, 400}, {1000, 0}});
        const u32 spur = cell.AddLine({{1000, 0}, {2000, 0}});
        cell.AddRoad({Along(straight), Along(bent), Along(spur)}, 1, 50);
        if (!restriction.empty()) cell.AddRestriction(std::move(restriction));
    }
};

// The edge that enters `entered` from the node that arrived over `arrival`, with its closure.
std::optional<bool> NoTurnClosed(const jRouter& router, i32 arrival, i32 entered) {
    for (u32 node = 0; node < router.NodeCount(); ++node) {
        const ConstRoadNode record = router.Node(node);
        for (u32 i = 0; i < record.EdgeCount(); ++i) {
            const ConstRoadEdge edge = router.Edge(record.FirstEdge() + i);
            if (edge.SignedLine() != entered) continue;
            // The arrival line of `node` is that of any edge leading to it.
            for (u32 e = 0; e < router.EdgeCount(); ++e) {
                if (router.Edge(e).Target() == node && router.Edge(e).SignedLine() == arrival) {
                    return edge.NoTurnClosed();
                }
            }
        }
    }
    return std::nullopt;
}

TEST(RoadGraph, RestrictionsCloseOnlyTheJunctionTheyName) {
    struct Case {
        const char* what;
        std::vector<u32> restriction;
        std::vector<u32> edits;
        bool closedAtB;  // +1 then -2
        bool closedAtA;  // -1 then +2
    };
    const Case cases[] = {
        {"none", {}, {}, false, false},
        {"at B", {Along(1), Against(2)}, {}, true, false},
        {"at A", {Against(1), Along(2)}, {}, false, true},
        {"edits 124, 125 name B", {}, {1 << 8 | 124, 2 << 8 | 125}, true, false},
        {"edits 124, 124 name A", {}, {1 << 8 | 124, 2 << 8 | 124}, false, true},
        {"an odd last edit is ignored", {}, {1 << 8 | 124}, false, false},
        {"an odd last reference is ignored", {Along(1), Against(2), Along(3)}, {}, true, false},
        {"a pair naming line 0 is skipped", {Along(0), Against(2)}, {}, false, false},
    };
    for (const Case& c : cases) {
        const TwoJunctions fixture(c.restriction);
        const auto chart = test::LoadRoadCell(fixture.cell);
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, c.edits, {})) << c.what;
        EXPECT_EQ(NoTurnClosed(router, 1, -2), std::optional(c.closedAtB)) << c.what;
        EXPECT_EQ(NoTurnClosed(router, -1, 2), std::optional(c.closedAtA)) << c.what;
        EXPECT_EQ(NoTurnClosed(router, 1, 3), std::optional(false)) << c.what;
    }
}

TEST(RoadGraph, MoreRestrictionPairsThanLinesAreAllKept) {
    cellwriter::RoadCell cell;
    const u32 a = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 b = cell.AddLine({{1000, 0}, {2000, 0}});
    cell.AddRoad({Along(a), Along(b)}, 1, 50);
    // Five pairs for two lines; the last is the one that matters.
    cell.AddRestriction({Along(b), Along(a), Along(b), Along(a), Along(b), Along(a), Along(b),
                         Along(a), Along(a), Along(b)});
    const auto chart = test::LoadRoadCell(cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    EXPECT_EQ(NoTurnClosed(router, 1, 2), std::optional(true));
}

TEST(RoadGraph, ANodeKeepsAtMostSixtyThreeEdges) {
    cellwriter::RoadCell cell;
    std::vector<u32> spokes;
    for (i32 i = 0; i < 70; ++i)
        spokes.push_back(Along(cell.AddLine({{0, 0}, {1000 + i, 1000 - i}})));
    cell.AddRoad(spokes, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    const test::ErrorLogCapture log;
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    u32 fullest = 0;
    for (u32 node = 0; node < router.NodeCount(); ++node)
        fullest = std::max(fullest, router.Node(node).EdgeCount());
    EXPECT_EQ(fullest, 63u);
    EXPECT_NE(log.Contents().find("keeps 63"), std::string::npos);
}

TEST(RoadGraph, LinesWithoutTwoPointsAreNoRoads) {
    cellwriter::RoadCell cell;
    const u32 dot = cell.AddLine({{5, 5}});
    const u32 road = cell.AddLine({{0, 0}, {1000, 0}});
    cell.AddRoad({Along(dot), Along(road)}, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    EXPECT_EQ(router.DirectionCode(dot), 0);
    EXPECT_EQ(router.NodeCount(), 2u);
}

TEST(RoadGraph, TooManyNodesFailTheBuildWithNothingKept) {
    // 262143 separate lines have 524286 arrival nodes: with the three extra ones two more than
    // the 19-bit node numbers hold beside the mark of no predecessor.
    cellwriter::RoadCell cell;
    std::vector<u32> lines;
    constexpr i32 kLines = 262143;
    for (i32 i = 0; i < kLines; ++i)
        lines.push_back(Along(cell.AddLine({{i * 4, 0}, {i * 4 + 2, 0}})));
    cell.AddRoad(lines, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    const test::ErrorLogCapture log;
    jRouter router;
    EXPECT_FALSE(router.BuildGraph(*chart, {}, {}));
    EXPECT_FALSE(router.HasGraph());
    EXPECT_EQ(router.NodeCount(), 0u);
    EXPECT_EQ(router.EdgeCount(), 0u);
    EXPECT_NE(log.Contents().find("nodes are more"), std::string::npos);
}

TEST(RoadGraph, OutOfMemoryFreesEverything) {
    const TJunction fixture;
    const auto chart = test::LoadRoadCell(fixture.cell);
    const test::ErrorLogCapture log;
    for (int allowed = 0; allowed < 40; ++allowed) {
        jRouter router;
        bool built = false;
        {
            const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, allowed);
            built = router.BuildGraph(*chart, {}, {});
        }
        SetOutOfMemory(false);
        if (built) {
            EXPECT_EQ(router.EdgeCount(), 9u);
            break;
        }
        EXPECT_FALSE(router.HasGraph()) << allowed;
        EXPECT_EQ(router.NodeCount(), 0u) << allowed;
    }
}

TEST(RoadGraph, LineLengthsAreComputedOnDemand) {
    const TJunction fixture;
    const auto chart = test::LoadRoadCell(fixture.cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    EXPECT_EQ(router.GetLineLength(2), 1000);
    EXPECT_EQ(router.GetLineLength(99), 0);
}

}  // namespace
}  // namespace mv

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

using test::Along;

std::vector<i32> StepLines(const jRouter& router) {
    std::vector<i32> lines;
    for (const RouteStep& step : RouteView(router).Steps())
        lines.push_back(step.line);
    return lines;
}

u32 TargetCost(const jRouter& router) {
    return router.Node(router.NodeCount() + 2).Cost();
}

// A search from the middle of the start line to the middle of the finish line.
i32 Search(jRouter& router, RouteType type, i32 direction = 0) {
    if (router.AttachStart(test::kLadderStart, 500, direction, type) == 0) return 0;
    if (router.AttachFinish(test::kLadderFinish, 500) == 0) return 0;
    return router.FindRoute(type);
}

const std::vector<i32> kDirect = {-6, -2, -1};
const std::vector<i32> kDetour = {-6, -5, -4, -3, -1};

struct TypeCase {
    test::LadderVariant variant;
    i32 mode;
    std::vector<i32> route;
};

TEST(RouteSearch, RouteTypesCloseAndCostEdgesAsTheirFlagsSay) {
    using enum test::LadderVariant;
    const TypeCase cases[] = {
        // The direct line is slow: only the route types that ignore speed take it.
        {Plain, 0, kDetour},
        {Plain, 1, kDirect},
        {Plain, 3, kDirect},
        {Plain, 7, kDirect},
        // No turn from the start line onto the direct line.
        {NoTurn, 0, kDetour},
        {NoTurn, 1, kDetour},
        {NoTurn, 3, kDirect},
        {NoTurn, 7, kDirect},
        // The direct line is one-way towards the start.
        {OneWay, 0, kDetour},
        {OneWay, 1, kDetour},
        {OneWay, 3, kDetour},
        {OneWay, 7, kDirect},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "variant " << static_cast<int>(c.variant) << " mode " << c.mode);
        const auto chart = test::LoadRoadCell(test::LadderCell(c.variant));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        const RouteType type = RouteType::FromMode(c.mode);
        ASSERT_EQ(Search(router, type), static_cast<i32>(c.route.size()));
        EXPECT_EQ(StepLines(router), c.route);
        const u32 cost = TargetCost(router);
        if (type.Optimal()) {
            // The lines' costs (the end lines cut in half) and a turn penalty per turn weight.
            u32 weights = 0;
            for (const RouteStep& step : RouteView(router).Steps())
                weights += router.Edge(step.edge).TurnWeight();
            EXPECT_EQ(cost, 500u + 1000 + 2000 + 1000 + 500 + weights * router.TurnPenalty());
        } else {
            // Speed ignored: each edge costs the length of line it covers, the ends' lines their
            // halves.
            EXPECT_EQ(cost,
                      c.route == kDirect ? 500u + 2000 + 500 : 500u + 1000 + 2000 + 1000 + 500);
        }
    }
}

// From the slow start line's junction J (1000,0) one line runs on to A (3000,0), one down to B
// (1000,1000), and the finish line from A round to B is 3000 long; a diagonal joins the start
// line's dead end to B:
//
//   1 start (0,0)-(1000,0) at 10 km/h, 2 (1000,0)-(3000,0), 3 (1000,0)-(1000,1000),
//   4 finish (3000,0)-(3000,1000)-(1000,1000), 5 (0,0)-(1000,1000).
constexpr u32 kEitherEndFinish = 4;
cellwriter::RoadCell EitherEndCell() {
    cellwriter::RoadCell cell;
    const u32 start = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 toA = cell.AddLine({{1000, 0}, {3000, 0}});
    const u32 toB = cell.AddLine({{1000, 0}, {1000, 1000}});
    const u32 finish = cell.AddLine({{3000, 0}, {3000, 1000}, {1000, 1000}});
    const u32 diagonal = cell.AddLine({{0, 0}, {1000, 1000}});
    cell.AddRoad({Along(start)}, 1, 10);
    cell.AddRoad({Along(toA), Along(toB), Along(finish), Along(diagonal)}, 1, 50);
    return cell;
}

TEST(RouteSearch, WithSpeedIgnoredTheEndsCostThePartsOfTheirLinesTheRouteCovers) {
    const auto chart = test::LoadRoadCell(EitherEndCell());
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    struct Case {
        i32 mode, from, to;
        std::vector<i32> route;
        u32 cost;
    };
    const Case cases[] = {
        // Near A: through A, though B is reached sooner.
        {1, 300, 100, {-4, -2, -1}, 700 + 2000 + 100},
        // Near B: on from J rather than back over the slow line's dead end and the diagonal.
        {3, 300, 2900, {4, -3, -1}, 700 + 1000 + 100},
        // Near the dead end: back that way.
        {7, 100, 2900, {4, -5, 1}, 100 + 1414 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " from " << c.from << " to " << c.to);
        const RouteType type = RouteType::FromMode(c.mode);
        ASSERT_EQ(router.AttachStart(1, c.from, 0, type), 1);
        ASSERT_EQ(router.AttachFinish(kEitherEndFinish, c.to), 1);
        ASSERT_EQ(router.FindRoute(type), static_cast<i32>(c.route.size()));
        EXPECT_EQ(StepLines(router), c.route);
        EXPECT_EQ(TargetCost(router), c.cost);
    }
}

// Two lines of one length from the junction J to K, one bending up (line 2), one down (line 3):
// J's edges come in descending line order, so line 3 is put in the open list first and line 2
// after it, at the same cost.
TEST(RouteSearch, AmongEqualCostsTheNewestOpenEntryIsTakenFirst) {
    cellwriter::RoadCell cell;
    const u32 start = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 up = cell.AddLine({{1000, 0}, {1500, -500}, {2000, 0}});
    const u32 down = cell.AddLine({{1000, 0}, {1500, 500}, {2000, 0}});
    const u32 finish = cell.AddLine({{2000, 0}, {3000, 0}});
    cell.AddRoad({Along(start), Along(up), Along(down), Along(finish)}, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    ASSERT_EQ(router.GetLineLength(up), router.GetLineLength(down));
    const RouteType shortest = RouteType::FromMode(1);
    ASSERT_EQ(router.AttachStart(start, 500, 0, shortest), 1);
    ASSERT_EQ(router.AttachFinish(finish, 500), 1);
    ASSERT_EQ(router.FindRoute(shortest), 3);
    EXPECT_EQ(StepLines(router), (std::vector<i32>{-4, -2, -1}));
}

TEST(RouteSearch, TheGraphIsAsItWasAfterEverySearch) {
    const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::NoTurn));
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    const std::vector<u8> before = test::GraphDigestBytes(router);
    for (const i32 mode : {0, 1, 3, 7}) {
        ASSERT_GT(Search(router, RouteType::FromMode(mode)), 0);
        EXPECT_EQ(test::GraphDigestBytes(router), before) << "mode " << mode;
    }
    // Attached but not searched: the caller's own clean-up undoes it.
    ASSERT_EQ(router.AttachStart(test::kLadderStart, 300, 0, {}), 1);
    ASSERT_EQ(router.AttachFinish(test::kLadderFinish, 300), 1);
    EXPECT_NE(test::GraphDigestBytes(router), before);
    router.ClearTemporaryMarks();
    router.RestoreAttachedEdges();
    EXPECT_EQ(test::GraphDigestBytes(router), before);
}

TEST(RouteSearch, OptimalLeavesTheStartOnlyThroughItsCopies) {
    const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    ASSERT_EQ(router.AttachStart(test::kLadderStart, 500, 0, {}), 1);
    const ConstRoadNode start = router.Node(router.NodeCount());
    EXPECT_EQ(start.FirstEdge(), router.EdgeCount());
    // Three edges enter the start line: the U-turn at its dead end and one from each line back
    // into the junction.
    ASSERT_EQ(start.EdgeCount(), 3u);
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        EXPECT_EQ(router.Edge(e).RouteMark(), router.Edge(e).Line() == test::kLadderStart);
    }
    for (u32 i = 0; i < 3; ++i) {
        const ConstRoadEdge copy = router.Edge(start.FirstEdge() + i);
        EXPECT_FALSE(copy.RouteMark());
        EXPECT_EQ(copy.Line(), test::kLadderStart);
        // Either way the copy costs the half of the line that is left.
        EXPECT_EQ(copy.Cost(), 500u);
    }
    // Leaving along the line only: one copy.
    ASSERT_EQ(router.AttachStart(test::kLadderStart, 200, 1, {}), 1);
    ASSERT_EQ(router.Node(router.NodeCount()).EdgeCount(), 1u);
    EXPECT_FALSE(router.Edge(router.EdgeCount()).Reversed());
    EXPECT_EQ(router.Edge(router.EdgeCount()).Cost(), 800u);
    router.ClearTemporaryMarks();
}

TEST(RouteSearch, EdgeCases) {
    // A start that may only leave against a one-way line: no edge leaves it.
    {
        const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::OneWayStart));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        ASSERT_EQ(router.AttachStart(test::kLadderStart, 500, -1, {}), 1);
        EXPECT_EQ(router.Node(router.NodeCount()).EdgeCount(), 0u);
        ASSERT_EQ(router.AttachFinish(test::kLadderFinish, 500), 1);
        EXPECT_EQ(router.FindRoute({}), 0);
        EXPECT_EQ(router.RouteStepCount(), 0);
    }
    // A finish where the finish line's travel begins: the route ends with the line before.
    {
        const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        const RouteType shortest = RouteType::FromMode(1);
        ASSERT_EQ(router.AttachStart(test::kLadderStart, 500, 0, shortest), 1);
        ASSERT_EQ(router.AttachFinish(test::kLadderFinish, 0), 1);
        ASSERT_EQ(router.FindRoute(shortest), 2);
        EXPECT_EQ(StepLines(router), (std::vector<i32>{-2, -1}));
        const RouteView view(router);
        EXPECT_EQ(view.FinishLine(), 2u);
        EXPECT_EQ(view.FinishPosition(), 2000);
        // Two steps left: the finish is the start line's end, and no edge is named.
        ASSERT_EQ(router.AttachStart(test::kLadderStart, 500, 1, shortest), 1);
        ASSERT_EQ(router.AttachFinish(2, 0), 1);
        ASSERT_EQ(router.FindRoute(shortest), 2);
        EXPECT_EQ(StepLines(router), (std::vector<i32>{1, -1}));
        EXPECT_EQ(view.FinishLine(), test::kLadderStart);
        EXPECT_EQ(view.FinishPosition(), 1000);
        EXPECT_EQ(view.Steps()[0].edge, 0u);
        EXPECT_EQ(view.Steps()[1].edge, 0u);
    }
    // A line of speed class 0 is still passable at the highest cost, also with speed ignored.
    {
        const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::StoppedDirect));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        const RouteType shortest = RouteType::FromMode(1);
        ASSERT_EQ(Search(router, shortest), 3);
        EXPECT_EQ(StepLines(router), kDirect);
        EXPECT_EQ(TargetCost(router), 500u + kMaxEdgeCost + 500);
    }
    // Positions beyond the line are taken at its ends.
    {
        const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        ASSERT_EQ(router.AttachStart(test::kLadderStart, 5000, 1, {}), 1);
        ASSERT_EQ(router.AttachFinish(test::kLadderFinish, -70), 1);
        EXPECT_EQ(RouteView(router).StartPosition(), 1000);
        EXPECT_EQ(RouteView(router).FinishPosition(), 0);
        EXPECT_EQ(router.Edge(router.EdgeCount()).Cost(), 0u);
        router.ClearTemporaryMarks();
        router.RestoreAttachedEdges();
    }
}

TEST(RouteSearch, ATripAlongOneLineIsTwoStepsWithoutEdges) {
    const auto chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    const std::vector<u8> before = test::GraphDigestBytes(router);
    struct Case {
        i32 direction, from, to;
        std::vector<i32> steps;
    };
    const Case cases[] = {
        // Step 0 says how the line is travelled, step 1 the other way.
        {1, 200, 700, {-2, 2}},
        {-1, 700, 200, {2, -2}},
        // Without a direction the positions decide.
        {0, 200, 700, {-2, 2}},
        {0, 700, 200, {2, -2}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(router.AttachStart(2, c.from, c.direction, {}), 1);
        ASSERT_EQ(router.AttachFinish(2, c.to), 1);
        ASSERT_EQ(router.StoreSameLineRoute(c.direction), 2);
        EXPECT_EQ(StepLines(router), c.steps) << c.direction << " " << c.from;
        for (const RouteStep& step : RouteView(router).Steps())
            EXPECT_EQ(step.edge, 0u);
        EXPECT_EQ(test::GraphDigestBytes(router), before);
    }
}

TEST(RouteSearch, ANodeReachedMoreCheaplyIsTakenAtItsNewCost) {
    const auto chart = test::LoadRoadCell(test::CheaperLaterCell());
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    const u32 penalty = router.TurnPenalty();
    // The fixture's design: the line into the junction X that is taken first turns left onto
    // the next line, the later one goes straight on and is cheaper in the end; the line around
    // lands between the two.
    ASSERT_GT(penalty, 200u);
    ASSERT_LT(penalty, 400u);
    ASSERT_EQ(router.AttachStart(1, 500, 0, {}), 1);
    ASSERT_EQ(router.AttachFinish(test::kCheaperLaterFinish, 500), 1);
    ASSERT_EQ(router.FindRoute({}), 4);
    EXPECT_EQ(StepLines(router), (std::vector<i32>{-6, -5, -3, -1}));
}

TEST(RouteSearch, ALineEnteredByMoreEdgesThanTheStacksHoldIsRefused) {
    const auto chart = test::LoadRoadCell(test::DoubleStarCell(35));
    jRouter router;
    ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
    const std::vector<u8> before = test::GraphDigestBytes(router);
    // Line 1 is entered from the 35 spokes at each of its ends.
    EXPECT_EQ(router.AttachStart(1, 10, 0, {}), 0);
    EXPECT_EQ(router.Node(router.NodeCount()).EdgeCount(), 0u);
    EXPECT_EQ(router.AttachFinish(1, 10), 0);
    EXPECT_EQ(test::GraphDigestBytes(router), before);
}

}  // namespace
}  // namespace mv

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "core/draw/context/win_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"

namespace mv {
namespace {

using test::RoutingContext;

class SampleMapRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = (platform::ProgramFolder() / "liechtenstein.qmf").string();
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(path)), 0);
        chart = context.LoadRoutingChart();
        ASSERT_NE(chart, nullptr);
        router = context.GetChartRouter(*chart);
        ASSERT_NE(router, nullptr);
        ASSERT_TRUE(router->HasGraph());
    }

    // The route's polyline from the start to the finish, in cell units.
    std::vector<DoublePoint> Polyline() {
        auto* presentation = dynamic_cast<jPresInform*>(chart->presentation.get());
        EXPECT_NE(presentation, nullptr);
        i32 count = 0;
        const OwnedBlock<IntPoint> points = presentation->GetRoutePolyline(count);
        std::vector<DoublePoint> route;
        for (i32 i = count; i-- > 0;)
            route.push_back({f64(points[i].x), f64(points[i].y)});
        return route;
    }

    platform::PowerNotifications power;
    RoutingContext context{power};
    jCtxChart* chart = nullptr;
    jRouter* router = nullptr;
};

// Textbook Dijkstra over the attached graph with the search's closing rules and the Optimal
// route type's costs: the cost of the cheapest way from the start node to the search target, or
// nothing. (Routes that ignore speed are measured against the roads' geometry instead.)
std::optional<u64> TextbookCost(jRouter& router, RouteType type) {
    const u32 nodes = router.NodeCount() + kExtraNodes;
    std::vector<u64> best(nodes, UINT64_MAX);
    using Entry = std::pair<u64, u32>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[router.NodeCount()] = 0;
    open.push({0, router.NodeCount()});
    while (!open.empty()) {
        const auto [cost, node] = open.top();
        open.pop();
        if (cost != best[node]) continue;
        const ConstRoadNode record = router.Node(node);
        for (u32 i = 0; i < record.EdgeCount(); ++i) {
            const u32 index = record.FirstEdge() + i;
            const ConstRoadEdge edge = router.Edge(index);
            if ((edge.CostWord() & type.ClosingBits()) != 0) continue;
            const u64 step = edge.Cost() + u64{edge.TurnWeight()} * router.TurnPenalty();
            if (cost + step < best[edge.Target()]) {
                best[edge.Target()] = cost + step;
                open.push({cost + step, edge.Target()});
            }
        }
    }
    const u64 target = best[router.NodeCount() + 2];
    return target == UINT64_MAX ? std::nullopt : std::optional<u64>(target);
}

TEST_F(SampleMapRoutes, OptimalSearchAgreesWithTextbookDijkstraAndLeavesTheGraphAsItWas) {
    std::vector<u32> roads;
    for (u32 line = 1; line < router->LineCount(); ++line) {
        if (router->DirectionCode(line) != kNotRoad) roads.push_back(line);
    }
    ASSERT_GT(roads.size(), 1000u);
    const std::vector<u8> before = test::GraphDigestBytes(*router);
    std::mt19937 random(20261212);
    i32 routes = 0;
    for (i32 pair = 0; pair < 300; ++pair) {
        const u32 from = roads[random() % roads.size()];
        const u32 to = roads[random() % roads.size()];
        if (from == to) continue;
        const RouteType type = RouteType::FromMode(pair % 3 == 0 ? 1 : pair % 7 == 0 ? 7 : 0);
        const i32 direction = static_cast<i32>(random() % 3) - 1;
        const i32 startAt = static_cast<i32>(random() % (router->GetLineLength(from) + 1));
        const i32 finishAt = static_cast<i32>(random() % (router->GetLineLength(to) + 1));
        ASSERT_EQ(router->AttachStart(from, startAt, direction, type), 1);
        ASSERT_EQ(router->AttachFinish(to, finishAt), 1);
        const std::optional<u64> expected = TextbookCost(*router, type);
        const i32 steps = router->FindRoute(type);
        SCOPED_TRACE(testing::Message() << "pair " << pair << ": " << from << " to " << to);
        ASSERT_EQ(steps > 0, expected.has_value());
        if (expected) {
            ++routes;
            if (type.Optimal()) {
                EXPECT_EQ(router->Node(router->NodeCount() + 2).Cost(), *expected);
            }
        }
        ASSERT_EQ(test::GraphDigestBytes(*router), before);
    }
    EXPECT_GT(routes, 200);
}

TEST_F(SampleMapRoutes, WalkingRuggellToBalzers) {
    const GeoPoint ruggell{47.2380 * kRadiansPerDegree, 9.5250 * kRadiansPerDegree};
    const GeoPoint balzers{47.0660 * kRadiansPerDegree, 9.5030 * kRadiansPerDegree};
    ASSERT_TRUE(context.CalculateRoute(*chart, ruggell, balzers, kNoHeading));
    const RouteView view(*router);
    const std::vector<DoublePoint> route = Polyline();
    ASSERT_GT(route.size(), 10u);
    const f64 metres = router->MetresPerUnit();
    ASSERT_GT(metres, 0.0);
    f64 total = 0.0;
    for (std::size_t i = 1; i < route.size(); ++i)
        total += std::sqrt(DistanceSquared(route[i - 1], route[i]));
    EXPECT_NEAR(total * metres, 21040, 21040 * 0.05);

    const f64 tolerance = 30.0 / metres;
    const f64 step = 10.0 / metres;
    i32 lastStep = view.Steps().size();
    i64 lastDistance = INT32_MAX, lastTime = INT32_MAX;
    f64 walked = 0.0, next = 0.0;
    i32 placed = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const DoublePoint a = route[i - 1], b = route[i];
        const f64 length = std::sqrt(DistanceSquared(a, b));
        if (length == 0.0) continue;
        const f64 course = SegmentHeading(a, b);
        for (; next < walked + length; next += step) {
            const f64 t = (next - walked) / length;
            const DoublePoint at{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            ASSERT_TRUE(router->UpdateGuidance(*chart, at.x, at.y, course, tolerance));
            SCOPED_TRACE(testing::Message() << "at " << next * metres << " m");
            ASSERT_GE(view.CurrentStep(), 0);
            EXPECT_LE(view.CurrentStep(), lastStep);
            EXPECT_LE(view.DistanceToFinish(), lastDistance + 1);
            EXPECT_LE(view.TimeToFinish(), lastTime + 1);
            const f64 remaining = (total - next) * metres;
            EXPECT_NEAR(view.DistanceToFinish(), remaining, 1.0 + view.Junctions().size());
            // The current street is the name of the line under the position.
            const i32 line = std::abs(view.Steps()[view.CurrentStep()].line);
            const ChartLine record = chart->GetLine(static_cast<u32>(line));
            f64 nearest = 1e300;
            for (u32 k = 1; k < GetLinePointCount(record); ++k) {
                const IntPoint p = GetLinePoint(record, k - 1), q = GetLinePoint(record, k);
                nearest = std::min(nearest,
                                   ProjectOnSegment({f64(p.x), f64(p.y)}, {f64(q.x), f64(q.y)}, at)
                                       .distanceSquared);
            }
            EXPECT_LT(std::sqrt(nearest), 1.0);
            std::array<char16_t, jContext::kStreetNameSize> name{};
            const u32 feature = router->FeatureOf(static_cast<u32>(line));
            if (const auto object = GetFeatureObject(chart->GetFeature(feature))) {
                CopyStreetName(chart->ObjectName(*object), name);
            }
            EXPECT_EQ(std::u16string(context.currentStreet.data()), std::u16string(name.data()));
            lastStep = view.CurrentStep();
            lastDistance = view.DistanceToFinish();
            lastTime = view.TimeToFinish();
            ++placed;
        }
        walked += length;
    }
    EXPECT_GT(placed, 2000);

    // 100 m beside the route, square to a segment in its middle.
    const DoublePoint a = route[route.size() / 2], b = route[route.size() / 2 + 1];
    const f64 length = std::sqrt(DistanceSquared(a, b));
    ASSERT_GT(length, 0.0);
    const f64 side = 100.0 / metres;
    router->UpdateGuidance(*chart, (a.x + b.x) / 2 - (b.y - a.y) / length * side,
                           (a.y + b.y) / 2 + (b.x - a.x) / length * side, SegmentHeading(a, b),
                           tolerance);
    EXPECT_EQ(view.CurrentStep(), -1);
    EXPECT_EQ(context.currentStreet[0], u'\0');
    EXPECT_EQ(context.nextStreet[0], u'\0');
    EXPECT_EQ(view.DistanceToFinish(), 0);
}

TEST_F(SampleMapRoutes, AJumpPastMoreJunctionsThanTheListHoldsRebuildsIt) {
    const GeoPoint ruggell{47.2380 * kRadiansPerDegree, 9.5250 * kRadiansPerDegree};
    const GeoPoint balzers{47.0660 * kRadiansPerDegree, 9.5030 * kRadiansPerDegree};
    ASSERT_TRUE(context.CalculateRoute(*chart, ruggell, balzers, kNoHeading));
    const RouteView view(*router);
    ASSERT_GT(view.CurrentStep(), 2 * kMaxJunctionRecords);
    ASSERT_EQ(view.Junctions().size(), static_cast<std::size_t>(kMaxJunctionRecords));
    const std::vector<DoublePoint> route = Polyline();
    // Three quarters along, far beyond the 64 junctions of the list.
    const std::size_t at = route.size() * 3 / 4;
    const DoublePoint a = route[at], b = route[at + 1];
    ASSERT_NE(a, b);
    ASSERT_TRUE(router->UpdateGuidance(*chart, (a.x + b.x) / 2, (a.y + b.y) / 2,
                                       SegmentHeading(a, b), 30.0 / router->MetresPerUnit()));
    const i32 current = view.CurrentStep();
    ASSERT_GT(current, 0);
    ASSERT_LT(current, kMaxJunctionRecords);
    // The junctions from the current step down to the finish, and the finish marker.
    ASSERT_EQ(view.Junctions().size(), static_cast<std::size_t>(current + 1));
    EXPECT_EQ(view.Junctions()[0].step, current);
    EXPECT_EQ(view.Junctions().back().step, 0);
    for (i32 j = 0; j < current; ++j) {
        EXPECT_EQ(view.Junctions()[j].step, current - j);
        EXPECT_GE(view.Junctions()[j].toFinish, view.Junctions()[j + 1].toFinish);
    }
}

}  // namespace
}  // namespace mv

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/match_candidates.h"
#include "core/route/nearest_lines.h"
#include "core/route/road_index.h"
#include "core/route/router.h"
#include "platform/files/program_folder.h"

namespace mv {
namespace {

// The road graph of the sample map as its "Router.ndx" holds it.
class SampleGraph : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(catalog.ParseCatalog(platform::ProgramFolder() / "liechtenstein.qmf"),
                  kCatalogParsed);
        std::string_view member;
        for (const CatalogCell& cell : catalog.cells) {
            if (cell.IsRoutingCell()) member = cell.GetMemberName();
        }
        ASSERT_EQ(chart.LoadFromArchive(catalog.Archive(), member), kChartLoaded);
        std::string index;
        ASSERT_EQ(ReadArchiveMember(catalog.Archive(), "Router.ndx", index), kMemberRead);
        MemoryIndexSource source(
            std::span(reinterpret_cast<const u8*>(index.data()), index.size()));
        ASSERT_TRUE(ReadRoadIndex(router, chart, RoadIndexHeaderOf(catalog), source, u"*",
                                  RoadIndexKind::ArchiveMember));
    }

    // The nodes reached over the edges that are open to cars from the node that arrives over
    // the road line nearest to the point.
    std::vector<bool> ReachableFrom(f64 latitude, f64 longitude) const {
        DoublePoint at;
        chart.Geo()->Forward(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree, at);
        u32 line = 0;
        i32 segment = 0;
        f64 t = 0.0;
        std::vector<bool> reached(router.NodeCount(), false);
        if (CollectRoadCandidates(chart, at.x, at.y, 1, {&line, 1}, {&segment, 1}, {&t, 1}, 1e6) !=
            1) {
            return reached;
        }
        std::deque<u32> queue;
        for (u32 e = 0; e < router.EdgeCount(); ++e) {
            const ConstRoadEdge edge = router.Edge(e);
            if (edge.Line() == line && !reached[edge.Target()]) {
                reached[edge.Target()] = true;
                queue.push_back(edge.Target());
            }
        }
        while (!queue.empty()) {
            const ConstRoadNode node = router.Node(queue.front());
            queue.pop_front();
            for (u32 i = 0; i < node.EdgeCount(); ++i) {
                const ConstRoadEdge edge = router.Edge(node.FirstEdge() + i);
                if (edge.OneWayClosed() || edge.NoTurnClosed() || reached[edge.Target()]) continue;
                reached[edge.Target()] = true;
                queue.push_back(edge.Target());
            }
        }
        return reached;
    }

    MapCatalog catalog;
    jChart chart;
    jRouter router;
};

TEST_F(SampleGraph, AlmostEveryArrivalIsReachableFromVaduz) {
    const std::vector<bool> reached = ReachableFrom(47.1410, 9.5215);
    const auto count = std::count(reached.begin(), reached.end(), true);
    EXPECT_GE(static_cast<f64>(count), 0.95 * router.NodeCount())
        << count << " of " << router.NodeCount();
}

TEST_F(SampleGraph, TheRoadLineBoxesFindWhatAScanOfTheFeaturesFinds) {
    ASSERT_FALSE(router.LineBoxes().Empty());
    std::mt19937 random(11);
    for (int i = 0; i < 300; ++i) {
        const ChartLine line = chart.GetLine(1 + random() % (chart.LineCount() - 1));
        const IntPoint p = GetLinePoint(line, 0);
        const f64 x = p.x + static_cast<f64>(random() % 4000) - 2000;
        const f64 y = p.y + static_cast<f64>(random() % 4000) - 2000;
        const i32 capacity = 1 + static_cast<i32>(random() % 32);
        const f64 radius = 100.0 + random() % 10000;
        std::array<u32, 32> scanLines{}, boxLines{};
        std::array<i32, 32> scanSegments{}, boxSegments{};
        std::array<f64, 32> scanParameters{}, boxParameters{};
        const i32 scanned = CollectRoadCandidates(chart, x, y, capacity, scanLines, scanSegments,
                                                  scanParameters, radius);
        const i32 boxed = CollectRoadCandidates(chart, x, y, capacity, boxLines, boxSegments,
                                                boxParameters, radius, &router.LineBoxes());
        ASSERT_EQ(boxed, scanned) << i;
        EXPECT_EQ(boxLines, scanLines) << i;
        EXPECT_EQ(boxSegments, scanSegments) << i;
        EXPECT_EQ(boxParameters, scanParameters) << i;
    }
}

// A route end takes the one nearest road line at any distance: the boxes give the same line,
// point, offset and heading as the scan of the features, all over the map and far beyond it.
TEST_F(SampleGraph, TheNearestRoadLineAtAnyDistanceIsTheSameFromTheBoxes) {
    const RoadLineBoxes& boxes = router.LineBoxes();
    ASSERT_GT(boxes.Span(), 0.0);
    IntPoint min{INT32_MAX, INT32_MAX}, max{INT32_MIN, INT32_MIN};
    for (const RoadLineBoxes::LineBox& box : boxes.RoadLines()) {
        min = {std::min(min.x, box.min.x), std::min(min.y, box.min.y)};
        max = {std::max(max.x, box.max.x), std::max(max.y, box.max.y)};
    }
    std::mt19937 random(29);
    // A third of the map's span around it on every side.
    const f64 margin = boxes.Span() / 3;
    std::uniform_real_distribution<f64> across(min.x - margin, max.x + margin);
    std::uniform_real_distribution<f64> down(min.y - margin, max.y + margin);
    for (int i = 0; i < 2000; ++i) {
        const f64 x = across(random);
        const f64 y = down(random);
        struct Nearest {
            u32 line = 0;
            DoublePoint point;
            i32 offset = 0;
            f64 heading = 0.0;
            i32 count = 0;
        } scanned, boxed;
        const auto collect = [&](Nearest& nearest, const RoadLineBoxes* lineBoxes) {
            nearest.count = CollectMatchCandidates(chart, x, y, 1, {&nearest.line, 1},
                                                   {&nearest.point, 1}, {&nearest.offset, 1},
                                                   {&nearest.heading, 1}, 1e10, lineBoxes);
        };
        collect(scanned, nullptr);
        collect(boxed, &boxes);
        ASSERT_EQ(scanned.count, 1) << i;
        ASSERT_EQ(boxed.count, 1) << i;
        EXPECT_EQ(boxed.line, scanned.line) << i;
        EXPECT_EQ(boxed.point.x, scanned.point.x) << i;
        EXPECT_EQ(boxed.point.y, scanned.point.y) << i;
        EXPECT_EQ(boxed.offset, scanned.offset) << i;
        EXPECT_EQ(boxed.heading, scanned.heading) << i;
    }
}

TEST_F(SampleGraph, EveryRoadLineHasAnArrivalAtEachEnd) {
    u32 roads = 0;
    for (u32 line = 0; line < router.LineCount(); ++line)
        roads += router.DirectionCode(line) != kNotRoad;
    EXPECT_GT(roads, 2000u);
    EXPECT_EQ(router.NodeCount(), 2 * roads);
}

TEST_F(SampleGraph, TheUsableRestrictionClosesItsTurn) {
    // Its object lists the line travelled and the line it forbids turning onto.
    std::vector<std::pair<u32, u32>> restricted;
    for (u32 feature = 1; feature < chart.FeatureCount(); ++feature) {
        const ChartFeature record = chart.GetFeature(feature);
        const auto object = GetFeatureObject(record);
        if (!object || GetRoadLinkType(*object) != kLinkNoTurn) continue;
        const ChartArea area = chart.GetArea(GeoRefIndex(GetFeatureGeoRef(record)));
        ASSERT_EQ(GetRefCount(area), 2u);
        restricted.emplace_back(GeoRefIndex(GetAreaRef(area, 0)), GeoRefIndex(GetAreaRef(area, 1)));
    }
    ASSERT_EQ(restricted.size(), 1u);
    std::vector<u32> closed;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        if (router.Edge(e).NoTurnClosed()) closed.push_back(e);
    }
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(router.Edge(closed[0]).Line(), restricted[0].second);
    // The closed edge leaves a node that is reached over the restriction's first line.
    bool fromFirstLine = false;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        const ConstRoadNode target = router.Node(edge.Target());
        if (edge.Line() == restricted[0].first && target.FirstEdge() <= closed[0] &&
            closed[0] < target.FirstEdge() + target.EdgeCount()) {
            fromFirstLine = true;
        }
    }
    EXPECT_TRUE(fromFirstLine);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// The manoeuvres read the road kind of attribute 1697: every roundabout of the sample map
// (13 ways, some cut into several roads) carries kind 1.
TEST_F(SampleGraph, RoundaboutsCarryRoadKindOne) {
    u32 roundaboutRoads = 0;
    for (u32 feature = 1; feature < chart.FeatureCount(); ++feature) {
        const auto object = GetFeatureObject(chart.GetFeature(feature));
        if (!object) continue;
        const auto kind = FindAttribute(*object, 1697);
        if (kind && (GetAttributeByte(*kind) & 0xf) == 1) ++roundaboutRoads;
    }
    EXPECT_GE(roundaboutRoads, 13u);
}

}  // namespace
}  // namespace mv

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/nearest_lines.h"
#include "support/road_chart.h"

namespace mv {
namespace {

using cellwriter::GeoRef;
using cellwriter::kRefLine;

struct Candidates {
    std::array<u32, 32> lines{};
    std::array<i32, 32> segments{};
    std::array<f64, 32> parameters{};
    i32 count = 0;

    Candidates(const jChart& chart, f64 x, f64 y, i32 capacity, f64 radius) {
        lines.fill(99);
        count = CollectRoadCandidates(chart, x, y, capacity, lines, segments, parameters, radius);
    }
    std::vector<u32> Lines() const { return {lines.begin(), lines.begin() + count}; }
};

// Three horizontal roads at y = 0, 100 and 300 from x = 0 to 1000 (line 2 bends at x = 500),
// one after the other in the feature table, and a restriction over two of them.
std::unique_ptr<jChart> ThreeRoads() {
    cellwriter::RoadCell cell;
    const u32 a = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 b = cell.AddLine({{0, 100}, {500, 100}, {1000, 100}});
    const u32 c = cell.AddLine({{0, 300}, {1000, 300}});
    cell.AddRoad({GeoRef(a, kRefLine)}, 1, 50);
    cell.AddRoad({GeoRef(b, kRefLine)}, 2, 50);
    cell.AddRoad({GeoRef(c, kRefLine)}, 3, 50);
    cell.AddRestriction({GeoRef(a, kRefLine), GeoRef(b, kRefLine)});
    return test::LoadRoadCell(cell);
}

TEST(NearestLines, NearestFirstWithThePlaceOnEachLine) {
    const auto chart = ThreeRoads();
    const Candidates found(*chart, 250, 40, 32, 1000);
    EXPECT_EQ(found.Lines(), (std::vector<u32>{1, 2, 3}));
    EXPECT_EQ(found.segments[0], -1);
    EXPECT_DOUBLE_EQ(found.parameters[0], 0.25);
    EXPECT_EQ(found.segments[1], -1);
    EXPECT_DOUBLE_EQ(found.parameters[1], 0.5);
    // Beyond the bend, on line 2's second segment; at its end, point 2 itself.
    const Candidates bend(*chart, 750, 110, 1, 1000);
    EXPECT_EQ(bend.Lines(), std::vector<u32>{2});
    EXPECT_EQ(bend.segments[0], -2);
    EXPECT_DOUBLE_EQ(bend.parameters[0], 0.5);
    const Candidates end(*chart, 1100, 300, 1, 1000);
    EXPECT_EQ(end.segments[0], -1);
    EXPECT_DOUBLE_EQ(end.parameters[0], 1.0);
    const Candidates start(*chart, -50, 300, 1, 1000);
    EXPECT_EQ(start.segments[0], 0);
    EXPECT_DOUBLE_EQ(start.parameters[0], 0.0);
}

TEST(NearestLines, RadiusCapacityAndTies) {
    const auto chart = ThreeRoads();
    // Only what lies within the radius.
    EXPECT_EQ(Candidates(*chart, 250, 40, 32, 50).Lines(), std::vector<u32>{1});
    EXPECT_EQ(Candidates(*chart, 250, 200, 32, 50).count, 0);
    // Capacity 1: the single nearest line within the radius.
    EXPECT_EQ(Candidates(*chart, 250, 260, 1, 1000).Lines(), std::vector<u32>{3});
    EXPECT_EQ(Candidates(*chart, 250, 160, 2, 1000).Lines(), (std::vector<u32>{2, 3}));
    // Equally near lines 1 and 2: line 1 is found later (features run from the last to the
    // first) and comes first.
    EXPECT_EQ(Candidates(*chart, 250, 50, 32, 1000).Lines(), (std::vector<u32>{1, 2, 3}));
    // A full array takes only lines nearer than its worst: the tie stays with line 2.
    EXPECT_EQ(Candidates(*chart, 250, 50, 1, 1000).Lines(), std::vector<u32>{2});
    // A capacity below 1 finds nothing and writes nothing; above 32 it is 32.
    const Candidates none(*chart, 250, 40, 0, 1000);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.lines[0], 99u);
    EXPECT_EQ(Candidates(*chart, 250, 40, -3, 1000).count, 0);
    EXPECT_EQ(Candidates(*chart, 250, 40, 1000, 1000).count, 3);
}

TEST(NearestLines, LinesWithoutPointsYieldNothing) {
    cellwriter::RoadCell cell;
    const u32 empty = cell.AddLine({});
    const u32 dot = cell.AddLine({{10, 10}});
    cell.AddRoad({GeoRef(empty, kRefLine), GeoRef(dot, kRefLine)}, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    const Candidates found(*chart, 0, 0, 32, 1000);
    EXPECT_EQ(found.Lines(), std::vector<u32>{dot});
    EXPECT_EQ(found.segments[0], 0);
}

TEST(SideOfBend, SidesOfABend) {
    const IntPoint a{0, 0}, b{100, 0}, c{200, 100};
    const struct {
        IntPoint p;
        i32 side;
    } cases[] = {
        {{50, 50}, Orientation(a, b, {50, 50})},
        {{50, -50}, Orientation(a, b, {50, -50})},
        {{50, 0}, 0},
        // On the extension of the first segment beyond b: the second segment decides.
        {{150, 0}, Orientation(b, c, {150, 0})},
    };
    for (const auto& c2 : cases)
        EXPECT_EQ(SideOfBend(a, b, c, c2.p), c2.side) << c2.p.x << "," << c2.p.y;
    EXPECT_NE(SideOfBend(a, b, c, {150, 0}), 0);
    EXPECT_TRUE(PointInSegmentBox({0, 0}, {0, 5}, {10, 5}));
    EXPECT_FALSE(PointInSegmentBox({0, 0}, {11, 5}, {10, 5}));
}

}  // namespace
}  // namespace mv

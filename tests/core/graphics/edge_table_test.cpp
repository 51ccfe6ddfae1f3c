#include "core/graphics/edge_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"
#include "reference_fill.h"

namespace mv {
namespace {

using test::Crossings;
using test::ReferenceEdge;

TEST(EdgeTable, ClosedFormWalksMatchTheStepwiseOnes) {
    std::mt19937 random(2024);
    const auto canvas = test::MakeCanvas(40, 30);
    const i32 rowLimit = 30 * 4 - 1;
    for (int polygon = 0; polygon < 400; ++polygon) {
        // Mostly near the canvas, some far outside, with long shallow and steep edges.
        const i32 reach = polygon % 4 == 0 ? 32000 : 300;
        std::uniform_int_distribution<i32> coordinate(-reach, reach);
        CanvasBeginPath(canvas.get());
        Crossings expected;
        const int corners = 3 + polygon % 5;
        std::vector<std::pair<i32, i32>> points;
        for (int i = 0; i < corners; ++i)
            points.emplace_back(coordinate(random), coordinate(random));
        points.push_back(points.front());
        for (std::size_t i = 0; i < points.size(); ++i) {
            AppendPathPoint(canvas.get(), points[i].first, points[i].second,
                            i == 0 ? kPointMove : kPointLine);
            if (i > 0) {
                ReferenceEdge(points[i - 1].first, points[i - 1].second, points[i].first,
                              points[i].second, rowLimit, expected);
            }
        }
        RowRange range;
        ASSERT_TRUE(BuildEdgeTable(canvas.get(), EdgeUnit::QuarterPixels, range));
        Crossings built;
        for (i32 row = range.low; row <= range.high; ++row) {
            EdgeRow& list = canvas->edgeRows[row];
            if (list.count > 0) built[row].assign(list.crossings, list.crossings + list.count);
            list.count = 0;
        }
        for (auto& [row, crossings] : expected)
            std::sort(crossings.begin(), crossings.end());
        ASSERT_EQ(built, expected) << "polygon " << polygon;
    }
}

// Edges one row high take their crossing without walking: every width, both directions and both
// ends on top, against the stepwise walk.
TEST(EdgeTable, EdgesOneRowHighCrossWhereTheWalkDoes) {
    const auto canvas = test::MakeCanvas(40, 30);
    for (i32 dx = -13; dx <= 13; ++dx) {
        for (const i32 dy : {1, -1}) {
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            const i32 x0 = 60, y0 = 50;
            CanvasBeginPath(canvas.get());
            AppendPathPoint(canvas.get(), x0, y0, kPointMove);
            AppendPathPoint(canvas.get(), x0 + dx, y0 + dy, kPointLine);
            Crossings expected;
            ReferenceEdge(x0, y0, x0 + dx, y0 + dy, 30 * 4 - 1, expected);
            RowRange range;
            ASSERT_TRUE(BuildEdgeTable(canvas.get(), EdgeUnit::QuarterPixels, range));
            ASSERT_EQ(range.low, range.high);
            EdgeRow& list = canvas->edgeRows[range.low];
            ASSERT_EQ(list.count, 1);
            EXPECT_EQ((Crossings{{range.low, {list.crossings[0]}}}), expected);
            list.count = 0;
        }
    }
}

TEST(EdgeTable, PackedWindingCrossingsTellPlaceAndStepWithoutUnpacking) {
    // Across the range, the canvas's left edge and values packed below 0 and above it.
    for (const i32 x : {-5, -1, 0, 1, 2, 16383, 16384, 16385, 32000, 32001, 40000}) {
        for (const bool down : {false, true}) {
            const auto packed = static_cast<i16>(PackWindingCrossing(x, down));
            const WindingCrossing unpacked = UnpackWindingCrossing(packed);
            EXPECT_EQ(WindingStep(packed), unpacked.down ? 1 : -1) << x;
            for (const i32 other : {x - 1, x, x + 1}) {
                for (const bool otherDown : {false, true}) {
                    const auto second = static_cast<i16>(PackWindingCrossing(other, otherDown));
                    EXPECT_EQ(SameWindingPlace(packed, second),
                              UnpackWindingCrossing(second).x == unpacked.x)
                        << x << " " << other;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mv

#include "core/graphics/edge_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"
#include "core/map/support/alloc.h"
#include "reference_fill.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using test::Crossings;
using test::ReferenceEdge;

// The table of whole pixels (for masks) walks the path's points shifted right by 2.
TEST(EdgeTable, ClosedFormWalksMatchTheStepwiseOnes) {
    std::mt19937 random(2024);
    const auto canvas = test::MakeCanvas(40, 30);
    const i32 rowLimit = 30 - 1;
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
                ReferenceEdge(points[i - 1].first >> 2, points[i - 1].second >> 2,
                              points[i].first >> 2, points[i].second >> 2, rowLimit, expected);
            }
        }
        RowRange range;
        ASSERT_TRUE(BuildEdgeTable(canvas.get(), range));
        Crossings built;
        for (i32 row = range.low; row <= range.high; ++row) {
            EdgeRow& list = canvas->edgeRows[row];
            if (list.count > 0)
                built[row].assign(list.crossings.begin(), list.crossings.begin() + list.count);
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
            const i32 x0 = 15, y0 = 12;
            CanvasBeginPath(canvas.get());
            AppendPathPoint(canvas.get(), 4 * x0, 4 * y0, kPointMove);
            AppendPathPoint(canvas.get(), 4 * (x0 + dx), 4 * (y0 + dy), kPointLine);
            Crossings expected;
            ReferenceEdge(x0, y0, x0 + dx, y0 + dy, 30 - 1, expected);
            RowRange range;
            ASSERT_TRUE(BuildEdgeTable(canvas.get(), range));
            ASSERT_EQ(range.low, range.high);
            EdgeRow& list = canvas->edgeRows[range.low];
            ASSERT_EQ(list.count, 1);
            EXPECT_EQ((Crossings{{range.low, {list.crossings[0]}}}), expected);
            list.count = 0;
        }
    }
}

// The winding table counts each row's crossings of either direction before walking: rows crossed
// once each way hold theirs in the side crossings, the downward one first, others in their lists,
// packed with their directions (x left of the canvas as -1). Closed and open figures, one to three
// of them, crossing themselves and each other, some reaching off the canvas, and combs whose
// teeth cross rows four times between rows crossed twice, in more stretches than the table keeps
// apart, against the stepwise walk.
TEST(EdgeTable, WindingTableKeepsEachRowsCrossingsWhereItsCountsSay) {
    using DirectedCrossings = std::map<i32, std::vector<std::pair<i32, bool>>>;
    std::mt19937 random(2025);
    const auto canvas = test::MakeCanvas(40, 30);
    const i32 rowCount = canvas->edgeRowCount;
    for (int path = 0; path < 300; ++path) {
        SCOPED_TRACE(path);
        std::uniform_int_distribution<i32> coordinate(path % 5 == 0 ? -200 : -20, 180);
        CanvasBeginPath(canvas.get());
        DirectedCrossings expected;
        for (int figure = 0; figure <= path % 3; ++figure) {
            std::vector<std::pair<i32, i32>> points;
            if (path % 6 == 3) {
                // A single figure. Each tooth runs down 2t sub-rows, back up t and straight down
                // 2t: t rows crossed four times between 2t crossed twice, 13 to 40 stretches.
                const i32 t = 1 + path / 6 % 3;
                const i32 right = 150 + path % 20;
                points.emplace_back(coordinate(random), -t);
                for (i32 y = 0; y < rowCount + t; y += 3 * t) {
                    points.emplace_back(right, y);
                    points.emplace_back(100 + path % 9, y + 2 * t);
                    points.emplace_back(right, y + t);
                }
                points.emplace_back(points.front().first, rowCount + t);
            }
            for (int i = 0; path % 6 != 3 && i < 3 + path % 7; ++i)
                points.emplace_back(coordinate(random), coordinate(random));
            if (path % 4 != 1) points.push_back(points.front());
            for (std::size_t i = 0; i < points.size(); ++i) {
                AppendPathPoint(canvas.get(), points[i].first, points[i].second,
                                i == 0 ? kPointMove : kPointLine);
                if (i == 0) continue;
                const auto [x0, y0] = points[i - 1];
                const auto [x1, y1] = points[i];
                Crossings edge;
                ReferenceEdge(x0, y0, x1, y1, rowCount - 1, edge);
                for (const auto& [row, xs] : edge) {
                    for (const i32 x : xs)
                        expected[row].emplace_back(x, y1 > y0);
                }
            }
        }
        RowRange range;
        ASSERT_TRUE(BuildWindingEdgeTable(canvas.get(), range));
        // The count past the last row is back to 0 too.
        EXPECT_EQ(canvas->windingCounts[rowCount], 0u);
        DirectedCrossings built;
        for (i32 row = 0; row < rowCount; ++row) {
            u64& counts = canvas->windingCounts[row];
            EdgeRow& list = canvas->edgeRows[row];
            if (counts == 0) {
                EXPECT_EQ(list.count, 0) << row;
                continue;
            }
            ASSERT_TRUE(row >= range.low && row <= range.high) << row;
            auto& crossings = built[row];
            if (counts == kCrossedOnceEachWay) {
                EXPECT_EQ(list.count, 0) << row;
                crossings = {{canvas->sideCrossings[row], true},
                             {canvas->sideCrossings[rowCount + row], false}};
            } else {
                for (i32 i = 0; i < list.count; ++i) {
                    const WindingCrossing crossing = UnpackWindingCrossing(list.crossings[i]);
                    crossings.emplace_back(crossing.x, crossing.down);
                }
                for (auto& [x, down] : expected[row])
                    x = std::max(x, -1);
            }
            const auto downs = std::count_if(crossings.begin(), crossings.end(),
                                             [](const auto& crossing) { return crossing.second; });
            EXPECT_EQ(counts, static_cast<u64>(downs) * kDownCrossing +
                                  static_cast<u64>(crossings.size() - downs) * kUpCrossing)
                << row;
            list.count = 0;
            counts = 0;
        }
        for (DirectedCrossings* rows : {&expected, &built}) {
            for (auto& [row, crossings] : *rows)
                std::sort(crossings.begin(), crossings.end());
        }
        ASSERT_EQ(built, expected);
    }
}

// A row whose list cannot grow fails the whole table: no count and no crossing is left for the
// next fill to take as its own.
TEST(EdgeTable, AWindingTableThatCannotGrowLeavesNothing) {
    test::ErrorLogCapture log;
    const auto canvas = test::MakeCanvas(40, 30);
    CanvasBeginPath(canvas.get());
    // Two slivers a quarter column wide across rows 8 to 100: four crossings a row; the rows of
    // a new canvas have no room in their lists.
    for (const i32 left : {10, 20}) {
        AppendPathPoint(canvas.get(), left, 7, kPointMove);
        AppendPathPoint(canvas.get(), left + 1, 7, kPointLine);
        AppendPathPoint(canvas.get(), left + 1, 100, kPointLine);
        AppendPathPoint(canvas.get(), left, 100, kPointLine);
        CanvasEndFigure(canvas.get());
    }
    RowRange range{0, 10};
    {
        test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_FALSE(BuildWindingEdgeTable(canvas.get(), range));
    }
    SetOutOfMemory(false);
    EXPECT_GT(range.low, range.high);
    for (i32 row = 0; row < canvas->edgeRowCount; ++row) {
        EXPECT_EQ(canvas->windingCounts[row], 0u) << row;
        EXPECT_EQ(canvas->edgeRows[row].count, 0) << row;
    }
    EXPECT_EQ(canvas->windingCounts[canvas->edgeRowCount], 0u);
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

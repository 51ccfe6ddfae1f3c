#include "core/graphics/edge_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"

namespace mv {
namespace {

using Crossings = std::map<i32, std::vector<i32>>;  // row -> sorted crossings

// The edge walk stepped one row or one column at a time, as the crossings are defined; the
// table jumps to the rows in range in closed form instead and must give the same crossings.
void ReferenceEdge(i32 x0, i32 y0, i32 x1, i32 y1, i32 rowLimit, Crossings& rows) {
    if (y0 == y1) return;
    const bool firstIsUpper = y0 < y1;
    const i32 ux = firstIsUpper ? x0 : x1, uy = firstIsUpper ? y0 : y1;
    const i32 lx = firstIsUpper ? x1 : x0, ly = firstIsUpper ? y1 : y0;
    if (uy + 1 > rowLimit || ly < 0) return;
    const i32 from = std::max(uy + 1, 0), to = std::min(ly, rowLimit);
    const auto record = [&](i32 row, i32 x) {
        if (row >= from && row <= to) rows[row].push_back(x);
    };
    const i32 dx = lx - ux, dy = ly - uy;
    if (dx / dy == 0) {
        i64 e = 0;
        i32 x = ux;
        for (i32 row = uy; row <= ly; ++row) {
            record(row, x);
            e += 2 * std::abs(dx);
            if (e >= dy) {
                x += dx < 0 ? -1 : 1;
                e -= 2 * dy;
            }
        }
        return;
    }
    const bool firstIsLeft = x0 < x1;
    const i32 leftX = firstIsLeft ? x0 : x1, leftY = firstIsLeft ? y0 : y1;
    const i32 rightX = firstIsLeft ? x1 : x0, rightY = firstIsLeft ? y1 : y0;
    const i64 adx = rightX - leftX, ady = std::abs(rightY - leftY);
    i64 e = 0;
    i32 runStart = leftX, y = leftY;
    for (i32 x = leftX; x <= rightX; ++x) {
        e += 2 * ady;
        if (e < adx && x != rightX) continue;
        if (y >= from && y <= to) {
            rows[y].push_back((x + runStart + 2) >> 1);
            runStart = x;
        }
        y += rightY < leftY ? -1 : 1;
        e -= 2 * adx;
    }
}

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

}  // namespace
}  // namespace mv

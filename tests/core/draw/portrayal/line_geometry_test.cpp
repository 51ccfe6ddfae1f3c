#include "core/window/portrayal/line_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kIntMax;
using test::kIntMin;
using test::kNaN;

TEST(IntersectLines, CrossingsAndParallels) {
    struct Case {
        const char* what;
        DoublePoint p1, p2, p3, p4;
        std::optional<DoublePoint> crossing;
    };
    const Case cases[] = {
        {"horizontal and vertical", {0, 5}, {100, 5}, {95, 0}, {95, 100}, DoublePoint{95, 5}},
        {"two diagonals", {0, 0}, {10, 10}, {0, 10}, {10, 0}, DoublePoint{5, 5}},
        {"a diagonal and a horizontal", {0, 0}, {10, 20}, {-5, 8}, {50, 8}, DoublePoint{4, 8}},
        {"exactly parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, std::nullopt},
        {"the same line twice", {0, 0}, {10, 10}, {20, 20}, {30, 30}, std::nullopt},
        // The threshold applies to the reciprocal coefficients: with a vertical line the
        // determinant is 1 / dy of the other line.
        {"determinant exactly at the threshold",
         {0, 0},
         {0, 10},
         {0, 0},
         {1, 1e7},
         DoublePoint{0, 0}},
        {"determinant just below the threshold", {0, 0}, {0, 10}, {0, 0}, {1, 2e7}, std::nullopt},
        // Perpendicular lines given by far-apart points have a determinant of 2e-8.
        {"perpendicular but far apart",
         {0, 0},
         {10000, 10000},
         {0, 10000},
         {10000, 0},
         std::nullopt},
        {"NaN counts as parallel", {0, 0}, {kNaN, 10}, {0, 10}, {10, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DoublePoint> crossing = IntersectLines(c.p1, c.p2, c.p3, c.p4);
        ASSERT_EQ(crossing.has_value(), c.crossing.has_value()) << c.what;
        if (!crossing) continue;
        EXPECT_NEAR(crossing->x, c.crossing->x, 1e-9) << c.what;
        EXPECT_NEAR(crossing->y, c.crossing->y, 1e-9) << c.what;
    }
}

TEST(PointAlongSegment, BeforeBetweenAndBeyond) {
    struct Case {
        DoublePoint a, p, b;
        i32 where;
    };
    const Case cases[] = {
        // Along x, a left of b; y does not matter.
        {{0, 0}, {-1, 5}, {10, 0}, -1},
        {{0, 0}, {11, 0}, {10, 0}, 1},
        {{0, 0}, {5, 99}, {10, 0}, 0},
        {{0, 0}, {0, 0}, {10, 0}, 0},
        {{0, 0}, {10, 0}, {10, 0}, 0},
        // Along x, a right of b.
        {{10, 0}, {-1, 0}, {0, 0}, 1},
        {{10, 0}, {11, 0}, {0, 0}, -1},
        {{10, 0}, {5, 0}, {0, 0}, 0},
        // Along y when a and b share x.
        {{3, 0}, {100, -1}, {3, 10}, -1},
        {{3, 0}, {3, 11}, {3, 10}, 1},
        {{3, 10}, {3, -1}, {3, 0}, 1},
        {{3, 10}, {3, 11}, {3, 0}, -1},
        {{3, 10}, {3, 4}, {3, 0}, 0},
        // Equal ends.
        {{3, 3}, {100, 100}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointAlongSegment(c.a, c.p, c.b), c.where)
            << c.a.x << "," << c.a.y << " " << c.p.x << "," << c.p.y << " " << c.b.x << ","
            << c.b.y;
    }
}

TEST(OffsetPolyline, JoinsAndDegenerateLines) {
    struct Case {
        const char* what;
        std::vector<DoublePoint> line;
        f64 distance;
        std::vector<DoublePoint> offset;
    };
    const Case cases[] = {
        {"right-angle turn, positive distance to the right",
         {{0, 0}, {100, 0}, {100, 100}},
         5,
         {{0, 5}, {95, 5}, {95, 100}}},
        {"all points equal", {{3, 3}, {3, 3}, {3, 3}}, 5, {}},
        {"one point", {{3, 3}}, 5, {}},
        {"no points", {}, 5, {}},
        {"one segment, negative distance to the left", {{0, 0}, {10, 0}}, -3, {{0, -3}, {10, -3}}},
        {"repeated points are passed over",
         {{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {100, 100}},
         5,
         {{0, 5}, {95, 5}, {95, 100}}},
        {"the outside of a right angle is mitred",
         {{0, 0}, {100, 0}, {100, -100}},
         5,
         {{0, 5}, {105, 5}, {105, -100}}},
        {"the outside of a sharp left turn is bevelled",
         {{0, 0}, {100, 0}, {0, -10}},
         5,
         {{0, 5}, {100, 5}, {100.522642, -4.972610}, {0.522642, -14.972610}}},
        {"the outside of a sharp right turn is bevelled",
         {{0, 0}, {100, 0}, {0, 10}},
         -5,
         {{0, -5}, {100, -5}, {100.522642, 4.972610}, {0.522642, 14.972610}}},
        {"a corner before the first segment's start is replaced by that start",
         {{0, 0}, {10, 0}, {-100, -20}},
         -5,
         {{0, -5}, {0, -5}, {-100.868241, -15.075961}}},
        {"a corner beyond the next segment's end adds that end",
         {{0, 0}, {100, 0}, {95, -2}},
         -5,
         {{0, -5}, {74.037169, -5}, {93.126967, 2.635919}, {93.126967, 2.635919}}},
        {"segments to a NaN point are passed over",
         {{0, 0}, {100, 0}, {kNaN, 5}, {100, 100}},
         5,
         {{0, 5}, {100, 5}}},
        {"a NaN distance gives nothing", {{0, 0}, {10, 0}}, kNaN, {}},
    };
    for (const Case& c : cases) {
        std::vector<DoublePoint> out(c.line.size() < 2 ? 0 : 2 * c.line.size() - 2);
        const u32 count = OffsetPolyline(c.line, c.distance, out);
        ASSERT_EQ(count, c.offset.size()) << c.what;
        for (u32 i = 0; i < count; ++i) {
            EXPECT_NEAR(out[i].x, c.offset[i].x, 1e-5) << c.what << " " << i;
            EXPECT_NEAR(out[i].y, c.offset[i].y, 1e-5) << c.what << " " << i;
        }
    }
}

TEST(OffsetPolyline, RefusesAnOutputShorterThanTheBound) {
    const std::array<DoublePoint, 3> line{{{0, 0}, {100, 0}, {100, 100}}};
    std::array<DoublePoint, 3> out{};
    EXPECT_EQ(OffsetPolyline(line, 5, out), 0u);
    EXPECT_EQ(out[0], DoublePoint{});
}

TEST(LinePoints, ReversePoints) {
    struct Case {
        std::vector<IntPoint> points;
        std::vector<IntPoint> reversed;
    };
    for (Case c : {Case{{}, {}}, Case{{{1, 2}}, {{1, 2}}},
                   Case{{{1, 2}, {3, 4}, {5, 6}}, {{5, 6}, {3, 4}, {1, 2}}},
                   Case{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{7, 8}, {5, 6}, {3, 4}, {1, 2}}}}) {
        ReversePoints(c.points);
        EXPECT_EQ(c.points, c.reversed);
    }
}

TEST(LinePoints, RoundPointsToIntRoundsHalvesAwayAndSaturates) {
    const std::vector<DoublePoint> points{
        {1.5, -1.5}, {2.4999, -0.5}, {kNaN, 1e20}, {-1e20, 0.49}, {7.7, 7.7}};
    std::vector<IntPoint> out(4, IntPoint{-9, -9});
    RoundPointsToInt(points, out);
    const std::vector<IntPoint> expected{{2, -2}, {2, -1}, {0, kIntMax}, {kIntMin, 0}};
    EXPECT_EQ(out, expected);

    // The shorter span sets how many are written.
    std::vector<IntPoint> longer(7, IntPoint{-9, -9});
    RoundPointsToInt(std::span(points).first(2), longer);
    EXPECT_EQ(longer[1], (IntPoint{2, -1}));
    EXPECT_EQ(longer[2], (IntPoint{-9, -9}));
}

}  // namespace
}  // namespace mv

#include "core/map/geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kIntMax;
using test::kIntMin;
using test::kPi;

TEST(PlaneGeometry, OrientationIsExactForEveryCoordinate) {
    struct Case {
        IntPoint a, b, c;
        i32 expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, {1, 1}, 1},    // left turn
        {{0, 0}, {1, 0}, {1, -1}, -1},  // right turn
        {{0, 0}, {1, 0}, {5, 0}, 0},
        {{0, 0}, {5, 0}, {1, 0}, 0},  // folds back: still collinear
        {{kIntMin, kIntMin}, {kIntMax, kIntMax}, {0, 0}, 0},
        {{kIntMin, kIntMin}, {kIntMax, kIntMax}, {kIntMin, kIntMax}, 1},
        {{kIntMin, kIntMax}, {kIntMax, kIntMin}, {kIntMax, kIntMax}, 1},
        // Differences near 2^32 whose cross products differ by one: needs more than 64 bits.
        {{kIntMax, kIntMax - 1}, {kIntMin, kIntMin}, {kIntMax - 1, kIntMax - 2}, 1},
        {{kIntMax - 1, kIntMax - 2}, {kIntMin, kIntMin}, {kIntMax, kIntMax - 1}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Orientation(c.a, c.b, c.c), c.expected)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " " << c.c.x << ","
            << c.c.y;
        EXPECT_EQ(Orientation(c.c, c.b, c.a), -c.expected);
    }
}

TEST(PlaneGeometry, PointOnAndInsideSegment) {
    struct Case {
        IntPoint a, b, c;
        bool on;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, {5, 5}, {10, 10}, true, true},
        {{0, 0}, {0, 0}, {10, 10}, true, false},
        {{0, 0}, {10, 10}, {10, 10}, true, false},
        {{0, 0}, {11, 11}, {10, 10}, false, false},  // on the line, past the end
        {{0, 0}, {5, 6}, {10, 10}, false, false},
        {{3, 3}, {3, 3}, {3, 3}, true, false},
        {{kIntMin, 0}, {0, 0}, {kIntMax, 0}, true, true},
        {{kIntMin, kIntMin}, {0, 1}, {kIntMax, kIntMax}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y);
        EXPECT_EQ(IsPointOnSegment(c.a, c.b, c.c), c.on);
        EXPECT_EQ(IsPointOnSegment(c.c, c.b, c.a), c.on);
        EXPECT_EQ(IsPointInsideSegment(c.a, c.b, c.c), c.inside);
    }
}

TEST(PlaneGeometry, SegmentsIntersectClassifiesTheTouch) {
    struct Case {
        IntPoint a, b, c, d;
        u32 expected;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, 256},
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, 16},
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, 0},
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, 72},
        {{5, 0}, {5, 5}, {0, 0}, {10, 0}, 1},
        {{0, 0}, {5, 5}, {0, 0}, {10, 0}, 2},
        {{10, 0}, {10, 5}, {0, 0}, {10, 0}, 4},
        {{5, 5}, {5, 0}, {0, 0}, {10, 0}, 8},
        {{10, 5}, {10, 0}, {0, 0}, {10, 0}, 32},
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, 64},
        {{0, 0}, {10, 0}, {5, 5}, {5, 0}, 128},
        // Boxes overlap but the segments do not meet.
        {{0, 0}, {10, 10}, {0, 10}, {4, 6}, 0},
        {{0, 0}, {10, 10}, {10, 0}, {6, 4}, 0},
        // Collinear: every code that holds.
        {{0, 0}, {10, 0}, {0, 0}, {10, 0}, 2 | 32},
        {{0, 0}, {10, 0}, {10, 0}, {0, 0}, 4 | 16},
        {{0, 0}, {10, 0}, {2, 0}, {8, 0}, 64 | 128},
        {{2, 0}, {8, 0}, {0, 0}, {10, 0}, 1 | 8},
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}, 16},
        {{0, 0}, {10, 10}, {5, 5}, {20, 20}, 8 | 64},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, 0},
        {{0, 0}, {0, 10}, {0, 20}, {0, 30}, 0},
        // Differences beyond 32 bits.
        {{kIntMin, kIntMin}, {kIntMax, kIntMax}, {kIntMin, kIntMax}, {kIntMax, kIntMin}, 256},
        {{kIntMin, 0}, {kIntMax, 0}, {0, kIntMin}, {0, 0}, 128},
        {{kIntMin, kIntMin}, {kIntMax, kIntMax}, {kIntMin, kIntMin + 1}, {kIntMax - 1, kIntMax}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ") vs ("
                     << c.c.x << "," << c.c.y << ")-(" << c.d.x << "," << c.d.y << ")");
        EXPECT_EQ(SegmentsIntersect(c.a, c.b, c.c, c.d), c.expected);
        EXPECT_EQ(SegmentsIntersect(c.c, c.d, c.a, c.b) != 0, c.expected != 0);
    }
}

std::vector<IntPoint> Reversed(std::vector<IntPoint> ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

TEST(PlaneGeometry, PointInPolygonOfSquareAndConcaveRing) {
    const std::vector<IntPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // A U open at the top: the notch spans x 10..20, y 10..30.
    const std::vector<IntPoint> notched = {{0, 0},   {30, 0},  {30, 30}, {20, 30}, {20, 10},
                                           {10, 10}, {10, 30}, {0, 30},  {0, 0}};
    struct Case {
        const std::vector<IntPoint>* ring;
        IntPoint q;
        i32 expected;
    };
    const Case cases[] = {
        {&square, {5, 5}, 1},     {&square, {15, 5}, 0},    {&square, {10, 5}, -1},
        {&square, {0, 0}, -1},    {&square, {5, 0}, -1},    {&square, {5, 10}, -1},
        {&square, {10, 10}, -1},  {&square, {0, 5}, -1},    {&square, {-1, 5}, 0},
        {&square, {5, -1}, 0},    {&square, {10, 11}, 0},   {&square, {11, 10}, 0},
        {&notched, {15, 20}, 0},  {&notched, {15, 30}, 0},  {&notched, {5, 20}, 1},
        {&notched, {25, 25}, 1},  {&notched, {15, 5}, 1},   {&notched, {15, 10}, -1},
        {&notched, {20, 20}, -1}, {&notched, {5, 10}, 1},   {&notched, {35, 10}, 0},
        {&notched, {-5, 30}, 0},  {&notched, {20, 30}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q.x << "," << c.q.y);
        EXPECT_EQ(PointInPolygon(*c.ring, c.q), c.expected);
        EXPECT_EQ(PointInPolygon(Reversed(*c.ring), c.q), c.expected);
    }
}

// Even-odd rule with a ray towards +x, in exact integer arithmetic: an independent answer for
// simple rings.
i32 ReferencePointInPolygon(const std::vector<IntPoint>& ring, IntPoint q) {
    bool inside = false;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const IntPoint p = ring[i];
        const IntPoint r = ring[i + 1];
        if (IsPointOnSegment(p, q, r)) return -1;
        if ((p.y > q.y) == (r.y > q.y)) continue;
        // q.x < p.x + (q.y - p.y) * (r.x - p.x) / (r.y - p.y), multiplied out.
        const i64 lhs = (i64{q.x} - p.x) * (i64{r.y} - p.y);
        const i64 rhs = (i64{q.y} - p.y) * (i64{r.x} - p.x);
        if (r.y > p.y ? lhs < rhs : lhs > rhs) inside = !inside;
    }
    return inside ? 1 : 0;
}

TEST(PlaneGeometry, PointInPolygonAgreesWithEvenOddOnEveryGridPoint) {
    const std::vector<std::vector<IntPoint>> rings = {
        {{0, 0}, {12, 3}, {6, 12}, {0, 0}},
        {{0, 6}, {4, 4}, {6, 0}, {8, 4}, {12, 6}, {8, 8}, {6, 12}, {4, 8}, {0, 6}},  // star
        {{0, 0}, {4, 8}, {8, 0}, {12, 8}, {12, 12}, {0, 12}, {0, 0}},                // zigzag
        {{0, 0}, {6, 0}, {6, 0}, {6, 6}, {3, 3}, {0, 6}, {0, 0}},  // repeated point, dent
    };
    for (std::size_t r = 0; r < rings.size(); ++r) {
        for (i32 x = -2; x <= 14; ++x) {
            for (i32 y = -2; y <= 14; ++y) {
                const IntPoint q{x, y};
                const i32 expected = ReferencePointInPolygon(rings[r], q);
                ASSERT_EQ(PointInPolygon(rings[r], q), expected)
                    << "ring " << r << " at " << x << "," << y;
                ASSERT_EQ(PointInPolygon(Reversed(rings[r]), q), expected)
                    << "reversed ring " << r << " at " << x << "," << y;
            }
        }
    }
}

TEST(PlaneGeometry, PointInPolygonOfTooFewPoints) {
    const IntPoint single[] = {{3, 3}};
    EXPECT_EQ(PointInPolygon({}, {3, 3}), 0);
    EXPECT_EQ(PointInPolygon(single, {3, 3}), 0);
}

TEST(PlaneGeometry, ProjectOnSegment) {
    struct Case {
        DoublePoint a, b, p;
        f64 t;
        f64 distanceSquared;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {4, 3}, 0.4, 9},
        {{0, 0}, {10, 0}, {-3, 4}, -0.3, 25},  // before a: t is not clamped
        {{0, 0}, {10, 0}, {13, 4}, 1.3, 25},
        {{0, 0}, {2, 2}, {2, 0}, 0.5, 2},
        {{1, 1}, {1, 1}, {4, 5}, 0, 25},
    };
    for (const Case& c : cases) {
        const SegmentProjection projection = ProjectOnSegment(c.a, c.b, c.p);
        EXPECT_NEAR(projection.t, c.t, 1e-12);
        EXPECT_NEAR(projection.distanceSquared, c.distanceSquared, 1e-9);
    }
}

TEST(PlaneGeometry, TurnAngleStaysWithinHalfATurn) {
    const f64 slight = 2 * std::atan2(1.0, 10.0);
    struct Case {
        IntPoint a, b, c;
        f64 expected;
    };
    const Case cases[] = {
        {{0, 0}, {5, 0}, {9, 0}, 0},
        {{0, 0}, {1, 0}, {1, 1}, kPi / 2},
        {{0, 0}, {1, 0}, {1, -1}, -kPi / 2},
        {{0, 0}, {10, -1}, {20, 0}, slight},
        // Heading just below +pi, then just above -pi: a slight left turn, not almost a full one.
        {{0, 0}, {-10, 1}, {-20, 0}, slight},
        {{0, 0}, {-10, -1}, {-20, 0}, -slight},
        {{kIntMin, 0}, {kIntMax, 0}, {kIntMax, kIntMax}, kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.b.x << "," << c.b.y << " -> " << c.c.x << "," << c.c.y);
        const auto toDouble = [](IntPoint p) { return DoublePoint{f64(p.x), f64(p.y)}; };
        EXPECT_NEAR(TurnAngleInt(c.a, c.b, c.c), c.expected, 1e-6);
        EXPECT_NEAR(TurnAngleDouble(toDouble(c.a), toDouble(c.b), toDouble(c.c)), c.expected, 1e-6);
    }
    const f64 uTurn = TurnAngleInt({0, 0}, {10, 0}, {0, 0});
    EXPECT_NEAR(std::fabs(uTurn), kPi, 1e-6);
}

TEST(PlaneGeometry, WrapAnglesGivesTheShortDifference) {
    struct Case {
        f64 a, b, half, expected;
    };
    const Case cases[] = {
        {170, -170, 180, -20},
        {-170, 170, 180, 20},
        {350, 10, 180, -20},
        {10, 350, 180, 20},
        {90, 45, 180, 45},
        {-90, 270, 180, 0},
        {1.5 * kPi, 0, kPi, -0.5 * kPi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WrapAngles(c.a, c.b, c.half), c.expected, 1e-12) << c.a << " - " << c.b;
    }
}

TEST(PlaneGeometry, PolylineLengthRoundsTheTotal) {
    struct Case {
        std::vector<IntPoint> points;
        i32 expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{{7, 7}}, 0},
        {{{0, 0}, {0, 0}}, 0},
        {{{0, 0}, {3, 4}}, 5},
        {{{0, 0}, {3, 4}, {3, 10}}, 11},
        {{{0, 0}, {1, 1}}, 1},
        {{{0, 0}, {1, 1}, {2, 2}}, 3},  // 2.83: rounded once, not per segment
        {{{kIntMin, 0}, {kIntMax, 0}}, kIntMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolylineLength(c.points), c.expected) << c.points.size() << " points";
    }
}

}  // namespace
}  // namespace mv

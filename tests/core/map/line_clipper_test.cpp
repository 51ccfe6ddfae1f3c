#include "core/map/geometry/line_clipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/map/geometry/plane_geometry.h"

namespace mv {
namespace {

std::vector<DoublePoint> Clip(const ClipRect& rect, const std::vector<DoublePoint>& line) {
    std::vector<DoublePoint> work(ClipWorkSize(line.size()));
    const u32 count = ClipLineToView(rect, line, work);
    return {work.begin() + 1, work.begin() + 1 + count};
}

TEST(LineClipper, Cases) {
    const ClipRect r{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::vector<DoublePoint> line;
        std::vector<DoublePoint> clipped;
    };
    const Case cases[] = {
        {"inside, repeats dropped",
         {{10, 10}, {20, 20}, {20, 20}, {30, 10}},
         {{10, 10}, {20, 20}, {30, 10}}},
        {"out to the right and back",
         {{50, 50}, {150, 50}, {150, 60}, {50, 60}},
         {{50, 50}, {100, 50}, {100, 60}, {100, 60}, {50, 60}}},
        {"a run left of the view keeps its ends",
         {{-10, 10}, {-20, 20}, {-30, 30}, {-5, 40}},
         {{0, 10}, {0, 40}}},
        {"all in one corner region", {{-10, -10}, {-20, -5}, {-5, -30}}, {{0, 0}}},
        {"from the top-left corner above the view to its right",
         {{-10, -50}, {200, 10}},
         {{0, 0}, {100, 0}, {100, 10}}},
        {"straight through", {{-50, 50}, {150, 50}}, {{0, 50}, {0, 50}, {100, 50}, {100, 50}}},
        {"in through the top", {{50, -50}, {50, 50}}, {{50, 0}, {50, 0}, {50, 50}}},
        {"out through the bottom-right corner region",
         {{50, 50}, {200, 150}},
         {{50, 50}, {100, 83.333333333333329}, {100, 100}}},
        {"from the bottom-left corner region in",
         {{-50, 150}, {50, 50}},
         {{0, 100}, {0, 100}, {50, 50}}},
        {"one point outside", {{500, -500}}, {{100, 0}}},
        // From above the view: down past its bottom, out left, left and past the bottom.
        {"from the top past the bottom",
         {{50, -50}, {70, 150}},
         {{50, 0}, {55, 0}, {65, 100}, {70, 100}}},
        {"from the top out through the left",
         {{50, -20}, {-50, 80}},
         {{50, 0}, {30, 0}, {0, 30}, {0, 80}}},
        {"from the top to the bottom-left corner region through the bottom",
         {{50, -50}, {-5, 150}},
         {{50, 0}, {36.25, 0}, {8.75, 100}, {0, 100}}},
        {"from the top to the bottom-left corner region through the left",
         {{50, -50}, {-20, 150}},
         {{50, 0}, {32.5, 0}, {0, 92.857142857142861}, {0, 100}}},
        // From below the view to the top-right corner region.
        {"from the bottom to the top-right corner region through the top",
         {{50, 150}, {105, -50}},
         {{50, 100}, {63.75, 100}, {91.25, 0}, {100, 0}}},
        {"from the bottom to the top-right corner region through the right",
         {{50, 150}, {120, -50}},
         {{50, 100}, {67.5, 100}, {100, 7.1428571428571388}, {100, 0}}},
        // From the top-left corner region to below the view.
        {"from the top-left corner region down beside the view",
         {{-10, -50}, {1, 150}},
         {{0, 0}, {0, 100}, {1, 100}}},
        {"from the top-left corner region in through the top",
         {{-10, -50}, {50, 150}},
         {{0, 0}, {5, 0}, {35, 100}, {50, 100}}},
        {"from the top-left corner region in through the left",
         {{-50, -10}, {50, 150}},
         {{0, 0}, {0, 70}, {18.75, 100}, {50, 100}}},
        // From the top-left corner region to the bottom-right one.
        {"to the bottom-right corner region, passing left of the view",
         {{-10, -50}, {110, 2000}},
         {{0, 0}, {0, 100}, {100, 100}}},
        {"to the bottom-right corner region, passing above the view",
         {{-10, -50}, {430, 150}},
         {{0, 0}, {100, 0}, {100, 100}}},
        {"to the bottom-right corner region, out through the right",
         {{-10, -10}, {210, 150}},
         {{0, 0}, {3.75, 0}, {100, 70}, {100, 100}}},
        {"to the bottom-right corner region, out through the bottom",
         {{-10, -10}, {110, 150}},
         {{0, 0}, {0, 3.3333333333333339}, {72.5, 100}, {100, 100}}},
    };
    for (const Case& c : cases) {
        const std::vector<DoublePoint> clipped = Clip(r, c.line);
        ASSERT_EQ(clipped.size(), c.clipped.size()) << c.what;
        for (std::size_t i = 0; i < clipped.size(); ++i) {
            EXPECT_DOUBLE_EQ(clipped[i].x, c.clipped[i].x) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(clipped[i].y, c.clipped[i].y) << c.what << " " << i;
        }
    }
}

TEST(LineClipper, WorkRoomTooSmallClipsNothing) {
    const std::vector<DoublePoint> line{{10, 10}, {20, 20}};
    std::vector<DoublePoint> work(ClipWorkSize(line.size()) - 1);
    EXPECT_EQ(ClipLineToView({0, 0, 100, 100}, line, work), 0u);
}

TEST(LineClipper, CornerClippersMirrorEachOther) {
    const ClipRect r{0, 0, 100, 100};
    // A segment from each corner region to the opposite side, passing beside the view.
    DoublePoint out[2];
    ASSERT_EQ(ClipFromTopRight(r, 1, {110, -50, -100, 10}, out), 1u);
    EXPECT_EQ(out[0], (DoublePoint{0, 0}));
    ASSERT_EQ(ClipFromBottomLeft(r, 4, {-10, 150, 200, 90}, out), 1u);
    EXPECT_EQ(out[0], (DoublePoint{100, 100}));
    ASSERT_EQ(ClipFromBottomRight(r, 0, {150, 150, 50, 50}, out), 1u);
    EXPECT_EQ(out[0], (DoublePoint{100, 100}));
    // Outcodes that cannot follow a corner write nothing.
    EXPECT_EQ(ClipFromTopLeft(r, 1, {-10, -10, -5, 50}, out), 0u);
}

// The part of segment a-b inside the rectangle, as parameters t0 < t1; false when none.
bool InsidePart(const ClipRect& r, const DoublePoint& a, const DoublePoint& b, f64& t0, f64& t1) {
    t0 = 0;
    t1 = 1;
    const f64 d[2] = {b.x - a.x, b.y - a.y};
    const f64 start[2] = {a.x, a.y};
    const f64 low[2] = {r.left, r.top}, high[2] = {r.right, r.bottom};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        f64 ta = (low[axis] - start[axis]) / d[axis];
        f64 tb = (high[axis] - start[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    return t1 - t0 > 1e-6;
}

TEST(LineClipper, RandomLinesStayInsideAndLoseNothing) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<f64> coordinate(-400.0, 700.0);
    for (int round = 0; round < 3000; ++round) {
        const f64 left = std::floor(coordinate(random) / 4),
                  top = std::floor(coordinate(random) / 4);
        const ClipRect r{left, top, left + 1 + std::floor(std::abs(coordinate(random))),
                         top + 1 + std::floor(std::abs(coordinate(random)))};
        std::vector<DoublePoint> line(1 + random() % 12);
        for (DoublePoint& p : line)
            p = {coordinate(random), coordinate(random)};
        const std::vector<DoublePoint> clipped = Clip(r, line);
        ASSERT_FALSE(clipped.empty());
        const f64 eps = 1e-7 * (1 + std::abs(r.right) + std::abs(r.bottom));
        for (const DoublePoint& p : clipped) {
            ASSERT_GE(p.x, r.left - eps) << round;
            ASSERT_LE(p.x, r.right + eps) << round;
            ASSERT_GE(p.y, r.top - eps) << round;
            ASSERT_LE(p.y, r.bottom + eps) << round;
        }
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            f64 t0, t1;
            if (!InsidePart(r, line[i], line[i + 1], t0, t1)) continue;
            const f64 t = (t0 + t1) / 2;
            const DoublePoint inside{line[i].x + t * (line[i + 1].x - line[i].x),
                                     line[i].y + t * (line[i + 1].y - line[i].y)};
            f64 nearest = clipped.size() == 1
                              ? std::hypot(inside.x - clipped[0].x, inside.y - clipped[0].y)
                              : 1e300;
            for (std::size_t k = 0; k + 1 < clipped.size(); ++k) {
                nearest = std::min(
                    nearest,
                    std::sqrt(
                        ProjectOnSegment(clipped[k], clipped[k + 1], inside).distanceSquared));
            }
            ASSERT_LT(nearest, 1e-6 * (1 + std::abs(inside.x) + std::abs(inside.y)))
                << "round " << round << " segment " << i;
        }
    }
}

}  // namespace
}  // namespace mv

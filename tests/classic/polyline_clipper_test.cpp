#include "classic/window/polyline_clipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "classic/pixel_pieces.h"

namespace mv::classic {
namespace {

PixelPieces Clip(PolylineClipper& clipper, const PixelPolyline& points, const ViewRect& rect) {
    PieceCollector collected;
    clipper.Clip(points, rect, collected);
    return collected.pieces;
}

PixelPieces Clip(const PixelPolyline& points, const ViewRect& rect) {
    PolylineClipper clipper;
    return Clip(clipper, points, rect);
}

constexpr ViewRect kSquare{0, 0, 100, 100};
constexpr i32 kLeast = std::numeric_limits<i32>::min();
constexpr i32 kMost = std::numeric_limits<i32>::max();

TEST(ClassicPolylineClipper, CutsPolylinesIntoThePiecesInsideTheRectangle) {
    struct Case {
        const char* what;
        PixelPolyline points;
        PixelPieces pieces;
        ViewRect rect = kSquare;
    };
    const Case cases[] = {
        {"wholly inside", {{10, 10}, {90, 20}, {50, 80}}, {{{10, 10}, {90, 20}, {50, 80}}}},
        {"on the edges", {{0, 0}, {100, 0}, {100, 100}}, {{{0, 0}, {100, 0}, {100, 100}}}},
        {"entering from the left", {{-10, 5}, {10, 5}}, {{{0, 5}, {10, 5}}}},
        {"leaving and coming back",
         {{50, 50}, {150, 50}, {150, 60}, {50, 60}},
         {{{50, 50}, {100, 50}}, {{100, 60}, {50, 60}}}},
        {"passing through", {{-10, 50}, {110, 50}}, {{{0, 50}, {100, 50}}}},
        {"through two corners' sides", {{50, -50}, {150, 50}}, {{{100, 0}, {100, 0}}}},
        {"wholly beyond one edge", {{-10, 5}, {-20, 50}, {-5, 200}}, {}},
        {"beyond one edge then another", {{-10, 5}, {-10, -10}, {50, -10}}, {}},
        // The segment misses the corner: both points stay outside, on the edges' lines.
        {"beside a corner", {{-10, 20}, {20, -10}}, {{{0, 10}, {10, 0}}}},
        // Beyond the top alone, the end stays where it is when the top crossing misses.
        {"beside a corner, missing it", {{-30, 20}, {20, -30}}, {{{0, -10}, {20, -30}}}},
        // From the top-left region: over the left edge below the top, so the left crossing
        // stands.
        {"from a corner region", {{-10, -5}, {10, 15}}, {{{0, 5}, {10, 15}}}},
        {"one point inside", {{3, 4}}, {{{3, 4}}}},
        {"one point outside", {{-3, 4}}, {}},
        {"no points", {}, {}},
        // Crossings round half away from zero: y 0.5 becomes 1, -0.5 becomes -1.
        {"rounding up", {{-1, 0}, {1, 1}}, {{{0, 1}, {1, 1}}}},
        {"rounding down", {{-1, 0}, {1, -1}}, {{{0, -1}, {1, -1}}}, {0, -100, 100, 100}},
        {"the whole integer range", {{kLeast, 50}, {kMost, 50}}, {{{0, 50}, {100, 50}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clip(c.points, c.rect), c.pieces) << c.what;
}

PixelPolyline RandomPolyline(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<i32> coordinate(-200, 300);
    PixelPolyline points(count);
    for (IntPoint& p : points)
        p = {coordinate(random), coordinate(random)};
    return points;
}

TEST(ClassicPolylineClipper, AReversedPolylineGivesTheReversedPieces) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const PixelPolyline points = RandomPolyline(random, 1 + round % 12);
        PixelPieces reversedPieces = Clip(PixelPolyline(points.rbegin(), points.rend()), kSquare);
        std::reverse(reversedPieces.begin(), reversedPieces.end());
        for (PixelPolyline& piece : reversedPieces)
            std::reverse(piece.begin(), piece.end());
        EXPECT_EQ(reversedPieces, Clip(points, kSquare)) << round;
    }
}

TEST(ClassicPolylineClipper, PiecesLieInsideWhenTheirSegmentsMeetTheRectangle) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        for (const PixelPolyline& piece : Clip(RandomPolyline(random, 20), kSquare)) {
            ASSERT_FALSE(piece.empty());
            // Only a two-point piece of a segment passing beside a corner lies outside.
            if (piece.size() == 2 &&
                (PixelOutcode(kSquare, piece[0]) != 0 || PixelOutcode(kSquare, piece[1]) != 0)) {
                continue;
            }
            for (const IntPoint p : piece)
                EXPECT_EQ(PixelOutcode(kSquare, p), 0u) << round << " " << p.x << "," << p.y;
        }
    }
}

TEST(ClassicPolylineClipper, KeepsItsBufferFromLongPolylinesToShortOnes) {
    std::mt19937 random(3);
    PolylineClipper reused;
    for (const std::size_t count : {500u, 3u, 1000u, 1u, 40u}) {
        const PixelPolyline points = RandomPolyline(random, count);
        EXPECT_EQ(Clip(reused, points, kSquare), Clip(points, kSquare)) << count;
    }
}

TEST(ClassicPolylineClipper, SegmentsCrossHeightsAndAbscissasRoundedHalfAwayFromZero) {
    struct Case {
        f64 at;
        IntPoint a;
        IntPoint b;
        i32 xAtY;
        i32 yAtX;
    };
    for (const Case& c :
         {Case{0.0, {-10, -10}, {10, 10}, 0, 0}, Case{1.0, {0, 0}, {3, 2}, 2, 1},  // 1.5 and 0.67
          Case{-1.0, {0, 0}, {3, 2}, -2, -1},                                      // -1.5 and -0.67
          Case{5.0, {0, 0}, {1, 4}, 1, 20}}) {                                     // 1.25 and 20
        EXPECT_EQ(SegmentXAtY(c.at, c.a, c.b), c.xAtY) << c.at;
        EXPECT_EQ(SegmentYAtX(c.at, c.a, c.b), c.yAtX) << c.at;
    }
}

}  // namespace
}  // namespace mv::classic

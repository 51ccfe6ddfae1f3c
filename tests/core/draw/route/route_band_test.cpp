// The route band's outline, filled once by the nonzero rule, against every segment drawn as a
// thick line of its own: the same band, without the seams where the lines overlapped.
#include "core/draw/route/route_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "support/test_colours.h"

namespace mv {
namespace {

constexpr i32 kSize = 96;
using test::kWhite;

// The green of a 5-6-5 pixel, white on black: 0 .. 63.
i32 Level(const RasterCanvas* canvas, i32 x, i32 y) {
    return (canvas->pixels[y * canvas->width + x] >> 5) & 63;
}

TEST(RouteBand, FillsWhatTheSegmentsDrawnOneByOneCover) {
    struct Case {
        std::string name;
        std::vector<DoublePoint> points;
    };
    const std::vector<Case> cases = {
        {"straight with points between", {{10, 48}, {30, 48}, {50, 48}, {85, 48}}},
        {"right angle both ways", {{10, 20}, {60, 20}, {60, 80}, {20, 80}}},
        {"sharp zigzag", {{10, 70}, {30, 20}, {45, 75}, {60, 25}, {85, 70}}},
        {"short steps round a bend",
         {{10, 60},
          {14, 58},
          {17, 55},
          {19, 51},
          {20, 47},
          {20, 43},
          {22, 40},
          {26, 38},
          {60, 38}}},
        {"hairpin", {{10, 30}, {70, 30}, {72, 34}, {10, 38}}},
        {"back on itself", {{20, 50}, {70, 50}, {40, 50}}},
        {"repeated point", {{20, 20}, {20, 20}, {70, 70}, {70, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const f64 width : {3.0, 9.0, 24.0}) {
            SCOPED_TRACE(width);
            const OwnedCanvas lines(CanvasCreate(nullptr, kSize, kSize));
            const OwnedCanvas band(CanvasCreate(nullptr, kSize, kSize));
            ASSERT_TRUE(lines && band);
            for (std::size_t i = 1; i < c.points.size(); ++i) {
                CanvasDrawLineF(lines.get(), c.points[i - 1].x, c.points[i - 1].y, c.points[i].x,
                                c.points[i].y, width, kWhite);
            }
            CanvasBeginPath(band.get());
            TraceRouteBand(c.points, 0.5 * width, kOctagonCap,
                           [&](std::span<DoublePoint> points, bool first) {
                               CanvasAddPoints(band.get(), points, first);
                           });
            CanvasEndFigure(band.get());
            CanvasFillPathNonZero(band.get(), kWhite);
            // Where the lines left a pixel untouched or filled it, the band covers it within two
            // thirds of a pixel: cap corners outside a turn join up a little fuller.
            i32 worst = 0;
            for (i32 y = 0; y < kSize; ++y) {
                for (i32 x = 0; x < kSize; ++x) {
                    const i32 was = Level(lines.get(), x, y);
                    const i32 now = Level(band.get(), x, y);
                    if (was == 0 || was == 63) worst = std::max(worst, std::abs(was - now));
                }
            }
            EXPECT_LE(worst, 40);
        }
    }
}

TEST(RouteBand, NothingForTooFewPointsOrNoWidth) {
    std::vector<DoublePoint> seen;
    const BandPointsCallback keep = [&](std::span<DoublePoint> points, bool) {
        seen.insert(seen.end(), points.begin(), points.end());
    };
    const DoublePoint one[] = {{1, 1}};
    const DoublePoint same[] = {{1, 1}, {1, 1}};
    const DoublePoint two[] = {{1, 1}, {5, 1}};
    TraceRouteBand(one, 2.0, kOctagonCap, keep);
    TraceRouteBand(same, 2.0, kOctagonCap, keep);
    TraceRouteBand(two, 0.0, kOctagonCap, keep);
    EXPECT_TRUE(seen.empty());
    TraceRouteBand(two, 2.0, kChamferedCap, keep);
    // Out along one side, four corners round the end, back, three corners round the start.
    EXPECT_EQ(seen, (std::vector<DoublePoint>{
                        {1, -1}, {5, -1}, {6, 0}, {6, 2}, {5, 3}, {1, 3}, {0, 2}, {0, 0}}));
}

// A long outline is handed on in several pieces, and only the first starts the figure.
TEST(RouteBand, ALongOutlineComesInPiecesOnlyTheFirstMarkedFirst) {
    std::vector<DoublePoint> round;
    for (i32 k = 0; k < 200; ++k)
        round.push_back({48.0 + 30.0 * std::cos(k * 0.03), 48.0 + 30.0 * std::sin(k * 0.03)});
    std::vector<bool> firsts;
    std::size_t total = 0;
    TraceRouteBand(round, 4.0, kOctagonCap, [&](std::span<DoublePoint> points, bool first) {
        firsts.push_back(first);
        total += points.size();
    });
    ASSERT_GT(firsts.size(), 1u);
    EXPECT_TRUE(firsts.front());
    EXPECT_EQ(std::ranges::count(firsts, true), 1);
    // Each of the 198 corners puts at least one point on either side.
    EXPECT_GT(total, 2u * 198u);
}

// Inside a turn the sides go through the point where they cross instead of each on to the corner,
// so that the band's outline does not loop there and cross those rows again.
TEST(RouteBand, InnerSidesMeetWhereTheyCross) {
    std::vector<DoublePoint> seen;
    const DoublePoint corner[] = {{0, 0}, {10, 0}, {10, 10}};
    TraceRouteBand(corner, 2.0, kChamferedCap, [&](std::span<DoublePoint> points, bool) {
        seen.insert(seen.end(), points.begin(), points.end());
    });
    const auto has = [&](DoublePoint p) { return std::ranges::find(seen, p) != seen.end(); };
    EXPECT_TRUE(has({8, 2}));
    EXPECT_FALSE(has({10, 2}));
    EXPECT_FALSE(has({8, 0}));
}

// Runs measured once give every width the outline that tracing the run alone gives it, piece by
// piece, whatever the runs before it and the widths traced before.
TEST(RouteBand, RunsMeasuredOnceTraceAsEachRunAlone) {
    const std::vector<std::vector<DoublePoint>> runs = {
        {{10, 20}, {60, 20}, {60, 80}, {20, 80}},
        {{5, 5}, {5, 5}},
        {{10, 70}, {30, 20}, {30, 20}, {45, 75}, {60, 25}, {85, 70}},
        {{10, 30}, {70, 30}, {72, 34}, {10, 38}},
    };
    struct BandPiece {
        std::vector<DoublePoint> points;
        bool first;
        bool operator==(const BandPiece&) const = default;
    };
    const auto collect = [](std::vector<BandPiece>& into) {
        return [&into](std::span<DoublePoint> points, bool first) {
            into.push_back({{points.begin(), points.end()}, first});
        };
    };
    BandRuns measured;
    ASSERT_TRUE(measured.Reserve(12));
    for (const std::vector<DoublePoint>& run : runs)
        ASSERT_TRUE(measured.Add(run));
    ASSERT_EQ(measured.Count(), runs.size());
    for (const BandCap cap : {BandCap(kOctagonCap), BandCap(kChamferedCap)}) {
        for (const f64 halfWidth : {3.0, 0.5, 12.0}) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "run " << i << " half width " << halfWidth);
                std::vector<BandPiece> alone;
                std::vector<BandPiece> shared;
                TraceRouteBand(runs[i], halfWidth, cap, collect(alone));
                measured.Trace(i, halfWidth, cap, collect(shared));
                EXPECT_EQ(shared, alone);
                EXPECT_EQ(alone.empty(), i == 1);
            }
        }
    }
}

}  // namespace
}  // namespace mv

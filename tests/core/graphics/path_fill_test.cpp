#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/thick_line.h"
#include "core/graphics/winding_spans.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "reference_fill.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "support/test_colours.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using platform::RgbColour;
using test::MakeCanvas;
using test::PathPoint;
using test::PathPoints;
using test::PixelAt;

using test::kInf;
using test::kWhite;

// A rectangle in whole pixels as one closed figure.
void AddRect(RasterCanvas* canvas, i32 left, i32 top, i32 right, i32 bottom) {
    CanvasAddPointInt(canvas, left, top, kPointMove);
    CanvasAddPointInt(canvas, right, top, kPointLine);
    CanvasAddPointInt(canvas, right, bottom, kPointLine);
    CanvasAddPointInt(canvas, left, bottom, kPointLine);
    CanvasEndFigure(canvas);
}

std::vector<u16> RowPixels(const RasterCanvas* canvas, i32 y) {
    return std::vector<u16>(canvas->pixels.data() + y * canvas->width,
                            canvas->pixels.data() + (y + 1) * canvas->width);
}

TEST(CanvasPath, PointsAreQuarterPixelsClampedAndNotRepeated) {
    const auto canvas = MakeCanvas(8, 8);
    CanvasAddPointInt(canvas.get(), 1, 2, kPointMove);
    CanvasAddPointInt(canvas.get(), 1, 2, kPointMove);  // the same point and kind: kept once
    CanvasAddPointInt(canvas.get(), 1, 2, kPointLine);
    CanvasAddPointInt(canvas.get(), 9000, -2147483647, kPointLine);
    CanvasAddPoint(canvas.get(), 1.3, -1.3, kPointLine);  // x 4 + 0.5, truncated toward zero
    CanvasAddPoint(canvas.get(), 1e300, -1e300, kPointLine);
    CanvasAddPoint(canvas.get(), std::nan(""), 1.0, kPointLine);
    CanvasAddPoint(canvas.get(), 1.0, -std::numeric_limits<f64>::infinity(), kPointLine);
    EXPECT_EQ(PathPoints(canvas.get()),
              (std::vector<PathPoint>{
                  {4, 8, 1}, {4, 8, 2}, {32000, -32000, 2}, {5, -4, 2}, {32000, -32000, 2}}));
    CanvasClosePath(canvas.get());
    EXPECT_EQ(PathPoints(canvas.get()).back(), (PathPoint{4, 8, 2}));
    CanvasBeginPath(canvas.get());
    EXPECT_TRUE(PathPoints(canvas.get()).empty());
}

// Points added at once land where adding them one by one puts them: rounding, clamping, refusing
// what is not finite, not repeating, with the path's storage growing or failing to.
TEST(CanvasPath, PointsAddedAtOnceAreThoseAddedOneByOne) {
    std::vector<DoublePoint> points = {{std::nan(""), 1.0}, {1.3, -1.3},       {1.3, -1.3},
                                       {-0.125, -0.2},      {-0.375, 0.375},   {1e300, -1e300},
                                       {kInf, 2.0},         {2.0, -kInf},      {8000.1, -8000.2},
                                       {7999.9, -7999.95},  {8000.1, -8000.2}, {0.0, 0.0}};
    std::mt19937 random(7);
    std::uniform_int_distribution<i32> eighths(-80000, 80000);
    for (i32 i = 0; i < 100; ++i)
        points.push_back({eighths(random) / 8.0, eighths(random) / 8.0});
    for (const bool heapFails : {false, true}) {
        SCOPED_TRACE(heapFails);
        test::ErrorLogCapture log;
        const auto one = MakeCanvas(8, 8);
        const auto all = MakeCanvas(8, 8);
        for (const bool move : {true, false}) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                CanvasAddPoint(one.get(), points[i].x, points[i].y,
                               move && i == 0 ? kPointMove : kPointLine);
            }
            std::optional<test::ScriptedHeap> heap;
            if (heapFails) heap.emplace(1, false);
            CanvasAddPoints(all.get(), points, move);
        }
        EXPECT_EQ(PathPoints(all.get()), PathPoints(one.get()));
        EXPECT_EQ(all->figure.index, one->figure.index);
        SetOutOfMemory(false);
    }
}

TEST(CanvasPath, EndFigureClosesFiguresOfThreePointsAndDropsSmallerOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<i32, i32>> figure;
        std::vector<PathPoint> after;
    };
    const Case cases[] = {
        {"two points", {{1, 1}, {3, 1}}, {{0, 0, 1}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}, {0, 0, 2}}},
        {"three points",
         {{1, 1}, {3, 1}, {3, 3}},
         {{0, 0, 1},
          {4, 0, 2},
          {4, 4, 2},
          {0, 4, 2},
          {0, 0, 2},
          {4, 4, 1},
          {12, 4, 2},
          {12, 12, 2},
          {4, 4, 2}}},
        {"already closed",
         {{1, 1}, {3, 1}, {3, 3}, {1, 1}},
         {{0, 0, 1},
          {4, 0, 2},
          {4, 4, 2},
          {0, 4, 2},
          {0, 0, 2},
          {4, 4, 1},
          {12, 4, 2},
          {12, 12, 2},
          {4, 4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canvas = MakeCanvas(8, 8);
        AddRect(canvas.get(), 0, 0, 1, 1);
        for (std::size_t i = 0; i < c.figure.size(); ++i) {
            CanvasAddPointInt(canvas.get(), c.figure[i].first, c.figure[i].second,
                              i == 0 ? kPointMove : kPointLine);
        }
        CanvasEndFigure(canvas.get());
        EXPECT_EQ(PathPoints(canvas.get()), c.after);
        EXPECT_EQ(canvas->figure.index, -1);
        CanvasEndFigure(canvas.get());  // no figure: nothing
        EXPECT_EQ(PathPoints(canvas.get()), c.after);
    }
}

TEST(CanvasPath, AStartLeftFromAnEmptiedPathIsNoFigure) {
    const auto canvas = MakeCanvas(8, 8);
    AddRect(canvas.get(), 0, 0, 1, 1);
    CanvasAddPointInt(canvas.get(), 5, 5, kPointMove);  // start at index 5
    CanvasBeginPath(canvas.get());
    CanvasAddPointInt(canvas.get(), 2, 2, kPointLine);
    CanvasEndFigure(canvas.get());
    EXPECT_EQ(PathPoints(canvas.get()), (std::vector<PathPoint>{{8, 8, 2}}));
}

TEST(CanvasPath, LostPointsLeaveTheCapacityToBeRegrown) {
    test::ErrorLogCapture log;
    const auto canvas = MakeCanvas(8, 8);
    for (i32 i = 0; i < 32; ++i)
        CanvasAddPointInt(canvas.get(), i, 0, kPointLine);
    {
        test::ScriptedHeap heap(1, false);
        CanvasAddPointInt(canvas.get(), 100, 0, kPointLine);
    }
    EXPECT_EQ(canvas->path.count, 32);
    EXPECT_EQ(canvas->path.capacity, 0);
    CanvasAddPointInt(canvas.get(), 101, 0, kPointLine);
    EXPECT_EQ(canvas->path.capacity, 64);
    ASSERT_EQ(canvas->path.count, 33);
    EXPECT_EQ(canvas->path.x[31], 31 * 4);
    EXPECT_EQ(canvas->path.x[32], 101 * 4);
    SetOutOfMemory(false);
}

TEST(PolygonFill, WholePixelRectangleIsSolidInsideAndBlendedAtItsEdgeRows) {
    const auto canvas = MakeCanvas(8, 8);
    AddRect(canvas.get(), 2, 2, 6, 5);
    CanvasFillPath(canvas.get(), kWhite);
    // Edges cover the sub-rows below their upper end down to their lower end, and a span's
    // last quarter column is not counted: the top row is 12/16 covered, the bottom row 4/16,
    // column 6 not at all.
    const u16 top = 0xBDF7, bottom = 0x39E7, full = 0xFFFF;
    EXPECT_EQ(RowPixels(canvas.get(), 1), std::vector<u16>(8, 0));
    EXPECT_EQ(RowPixels(canvas.get(), 2), (std::vector<u16>{0, 0, top, top, top, top, 0, 0}));
    EXPECT_EQ(RowPixels(canvas.get(), 3), (std::vector<u16>{0, 0, full, full, full, full, 0, 0}));
    EXPECT_EQ(RowPixels(canvas.get(), 4), (std::vector<u16>{0, 0, full, full, full, full, 0, 0}));
    EXPECT_EQ(RowPixels(canvas.get(), 5),
              (std::vector<u16>{0, 0, bottom, bottom, bottom, bottom, 0, 0}));
    EXPECT_EQ(RowPixels(canvas.get(), 6), std::vector<u16>(8, 0));
    for (i32 i = 0; i < canvas->width; ++i)
        EXPECT_EQ(canvas->coverage[i], 0) << "coverage is empty again";
}

// The filler against the fill as defined, pixel for pixel: random self-crossing polygons of a
// few to thousands of points, several figures to a path, reaching off the canvas, thin slivers
// and whole-canvas shapes, each filled over what the ones before left, in colours that blend.
TEST(PolygonFill, RandomPolygonsMatchTheFillAsDefinedPixelForPixel) {
    std::mt19937 random(1650);
    const auto fast = MakeCanvas(97, 61);
    const auto reference = MakeCanvas(97, 61);
    std::uniform_int_distribution<i32> channel(0, 255);
    for (int polygon = 0; polygon < 160; ++polygon) {
        SCOPED_TRACE(polygon);
        const i32 reach = polygon % 5 == 0 ? 2000 : 420;
        std::uniform_int_distribution<i32> x(-reach / 4, 97 * 4 + reach / 4);
        std::uniform_int_distribution<i32> y(-reach / 4, 61 * 4 + reach / 4);
        const int figures = 1 + polygon % 3;
        const int corners = polygon % 40 == 39 ? 3000 : 3 + polygon % 40;
        for (RasterCanvas* canvas : {fast.get(), reference.get()})
            CanvasBeginPath(canvas);
        for (int figure = 0; figure < figures; ++figure) {
            for (int i = 0; i < corners; ++i) {
                const i32 px = x(random), py = y(random);
                for (RasterCanvas* canvas : {fast.get(), reference.get()}) {
                    AppendPathPoint(canvas, px, py, i == 0 ? kPointMove : kPointLine);
                }
            }
            for (RasterCanvas* canvas : {fast.get(), reference.get()})
                CanvasEndFigure(canvas);
        }
        const ColourRef colour = RgbColour(channel(random), channel(random), channel(random));
        CanvasFillPath(fast.get(), colour);
        test::ReferenceFill(reference.get(), colour);
        ASSERT_TRUE(std::equal(fast->pixels.data(), fast->pixels.data() + 97 * 61,
                               reference->pixels.data()));
    }
}

// Paths that cross each row twice take their own way through the filler: thick lines of every
// width, direction and end, convex polygons and polygons that only go down and up once, some
// reaching off the canvas, again against the fill as defined.
TEST(PolygonFill, TwoCrossingPathsMatchTheFillAsDefinedPixelForPixel) {
    std::mt19937 random(2156);
    const auto fast = MakeCanvas(97, 61);
    const auto reference = MakeCanvas(97, 61);
    std::uniform_real_distribution<f64> x(-20.0, 117.0), y(-20.0, 81.0), width(1.5, 30.0),
        unit(0.0, 1.0);
    std::uniform_int_distribution<i32> channel(0, 255);
    for (int shape = 0; shape < 600; ++shape) {
        SCOPED_TRACE(shape);
        const ColourRef colour = RgbColour(channel(random), channel(random), channel(random));
        if (shape % 3 == 0) {
            // A thick line leaves its polygon in the path for the reference to fill; a line too
            // short to draw leaves the path empty.
            CanvasBeginPath(fast.get());
            const f64 x1 = x(random), y1 = y(random);
            const f64 length = shape % 2 == 0 ? 3.0 * unit(random) : 60.0 * unit(random);
            const f64 angle = 6.283 * unit(random);
            const f64 x2 = x1 + length * std::cos(angle), y2 = y1 + length * std::sin(angle);
            if (shape % 2 == 0) {
                CanvasDrawLineF(fast.get(), x1, y1, x2, y2, width(random), colour);
            } else {
                CanvasDrawFlatLineF(fast.get(), x1, y1, x2, y2, width(random), colour);
            }
            CanvasBeginPath(reference.get());
            for (const PathPoint& point : PathPoints(fast.get()))
                AppendPathPoint(reference.get(), point.x, point.y, point.kind);
        } else {
            // Corners around an ellipse in order of angle: convex; with radii drawn anew for each
            // corner, still crossed twice by every row when the angles stay within a half turn
            // on either side. Some paths hold two such figures, apart, overlapping or one inside
            // the other, as hollow arrows do.
            const bool convex = shape % 3 == 1;
            for (RasterCanvas* canvas : {fast.get(), reference.get()})
                CanvasBeginPath(canvas);
            for (int figure = 0; figure < (shape % 4 == 1 ? 2 : 1); ++figure) {
                const f64 cx = x(random), cy = y(random), rx = 40.0 * unit(random),
                          ry = 40.0 * unit(random);
                const int corners = 3 + shape % 17;
                for (int i = 0; i < corners; ++i) {
                    const f64 angle = 3.1416 * (i + unit(random)) / corners;
                    const f64 scale = convex ? 1.0 : unit(random);
                    const f64 px = cx + scale * rx * std::sin(angle);
                    const f64 py = cy - ry * std::cos(angle);
                    for (RasterCanvas* canvas : {fast.get(), reference.get()})
                        CanvasAddPoint(canvas, px, py, i == 0 ? kPointMove : kPointLine);
                }
                for (int i = 0; i < corners; ++i) {
                    const f64 angle = 3.1416 * (1.0 + (i + unit(random)) / corners);
                    const f64 scale = convex ? 1.0 : unit(random);
                    const f64 px = cx + scale * rx * std::sin(angle);
                    const f64 py = cy - ry * std::cos(angle);
                    for (RasterCanvas* canvas : {fast.get(), reference.get()})
                        CanvasAddPoint(canvas, px, py, kPointLine);
                }
                for (RasterCanvas* canvas : {fast.get(), reference.get()})
                    CanvasEndFigure(canvas);
            }
            CanvasFillPath(fast.get(), colour);
        }
        test::ReferenceFill(reference.get(), colour);
        ASSERT_TRUE(std::equal(fast->pixels.data(), fast->pixels.data() + 97 * 61,
                               reference->pixels.data()));
    }
}

// Thick lines go through their own way (two crossings a sub-row, edges one row high in closed
// form, pixel rows blended straight from the crossings); the same polygons with a figure above
// the canvas added, which makes them paths of two figures, go through the sorted crossing lists
// and the coverage row. Both must paint the same: lines of every width and direction, flat and
// chamfered, with end points between quarter pixels, short and long, cut by the canvas's edges.
// The lines' canvas keeps no crossings, so that each line leaves its polygon in the path.
TEST(PolygonFill, ThickLinesPaintAsTheGeneralFillerDoes) {
    std::mt19937 random(1313);
    const auto lines = MakeCanvas(97, 61);
    lines->lineShapeCacheRefused = true;
    const auto general = MakeCanvas(97, 61);
    std::uniform_real_distribution<f64> x(-30.0, 127.0), y(-30.0, 91.0), unit(0.0, 1.0);
    std::uniform_int_distribution<i32> channel(0, 255);
    for (int line = 0; line < 4000; ++line) {
        SCOPED_TRACE(line);
        const ColourRef colour = RgbColour(channel(random), channel(random), channel(random));
        const f64 width = line % 4 == 0 ? 1.2 + 3.0 * unit(random) : 1.2 + 40.0 * unit(random);
        const f64 x1 = x(random), y1 = y(random);
        const f64 length = line % 3 == 0 ? 2.0 * unit(random) : 80.0 * unit(random);
        const f64 angle = 6.2832 * unit(random);
        const f64 x2 = x1 + length * std::cos(angle), y2 = y1 + length * std::sin(angle);
        CanvasBeginPath(lines.get());
        if (line % 2 == 0) {
            CanvasDrawLineF(lines.get(), x1, y1, x2, y2, width, colour);
        } else {
            CanvasDrawFlatLineF(lines.get(), x1, y1, x2, y2, width, colour);
        }
        const std::vector<PathPoint> polygon = PathPoints(lines.get());
        if (polygon.empty()) continue;
        CanvasBeginPath(general.get());
        for (const PathPoint& point : polygon)
            AppendPathPoint(general.get(), point.x, point.y, point.kind);
        // Down and up twice: a second figure that no quicker way takes.
        const i32 zigzag[][2] = {{0, -40}, {10, -20}, {20, -40}, {30, -20}, {40, -40}, {0, -40}};
        for (std::size_t i = 0; i < std::size(zigzag); ++i) {
            AppendPathPoint(general.get(), zigzag[i][0], zigzag[i][1],
                            i == 0 ? kPointMove : kPointLine);
        }
        CanvasFillPath(general.get(), colour);
        ASSERT_TRUE(std::equal(lines->pixels.data(), lines->pixels.data() + 97 * 61,
                               general->pixels.data()));
    }
}

// Canvases too wide for the pixel rows to be blended in 16-bit lanes take the coverage row: thick
// lines, a convex figure across the whole width and a hollow one (two figures, one inside the
// other), against the fill as defined.
TEST(PolygonFill, TwoCrossingPathsOnVeryWideCanvasesMatchTheFillAsDefined) {
    const auto fast = MakeCanvas(8200, 6);
    const auto reference = MakeCanvas(8200, 6);
    const std::vector<PathPoint> figures[] = {
        {{-40, 2, 1}, {32790, 9, 2}, {20000, 21, 2}, {-40, 2, 2}},
        {{30, 1, 1},
         {32700, 12, 2},
         {9000, 23, 2},
         {30, 1, 2},
         {2000, 6, 1},
         {30000, 12, 2},
         {9000, 18, 2},
         {2000, 6, 2}}};
    for (const std::vector<PathPoint>& figure : figures) {
        CanvasBeginPath(fast.get());
        for (const PathPoint& point : figure)
            AppendPathPoint(fast.get(), point.x, point.y, point.kind);
        CanvasFillPath(fast.get(), RgbColour(200, 40, 90));
        CanvasBeginPath(reference.get());
        for (const PathPoint& point : figure)
            AppendPathPoint(reference.get(), point.x, point.y, point.kind);
        test::ReferenceFill(reference.get(), RgbColour(200, 40, 90));
    }
    for (const f64 x : {8.3, 4000.6, 7995.2}) {
        CanvasDrawLineF(fast.get(), x, 1.2, x + 3.7, 4.9, 2.6, kWhite);
        CanvasBeginPath(reference.get());
        for (const PathPoint& point : PathPoints(fast.get()))
            AppendPathPoint(reference.get(), point.x, point.y, point.kind);
        test::ReferenceFill(reference.get(), kWhite);
    }
    EXPECT_TRUE(
        std::equal(fast->pixels.data(), fast->pixels.data() + 8200 * 6, reference->pixels.data()));
}

TEST(PolygonFill, EvenOddInOnePathOverlapInTwo) {
    const auto onePath = MakeCanvas(12, 12);
    AddRect(onePath.get(), 1, 1, 7, 7);
    AddRect(onePath.get(), 4, 4, 10, 10);
    CanvasFillPath(onePath.get(), kWhite);
    const auto twoFills = MakeCanvas(12, 12);
    AddRect(twoFills.get(), 1, 1, 7, 7);
    CanvasFillPath(twoFills.get(), kWhite);
    CanvasBeginPath(twoFills.get());
    AddRect(twoFills.get(), 4, 4, 10, 10);
    CanvasFillPath(twoFills.get(), kWhite);
    EXPECT_EQ(PixelAt(onePath.get(), 5, 5), 0x0000);
    EXPECT_EQ(PixelAt(twoFills.get(), 5, 5), 0xFFFF);
    EXPECT_EQ(PixelAt(onePath.get(), 2, 3), 0xFFFF);
    EXPECT_EQ(PixelAt(onePath.get(), 8, 8), 0xFFFF);
}

// By the nonzero rule two squares going round the same way fill as the outline of their union
// does, pixel for pixel; one going round the other way cuts the overlap out as even-odd would.
TEST(PolygonFill, NonZeroFillsOverlapsOnceAndCancelsOppositeTurns) {
    const auto both = MakeCanvas(12, 12);
    AddRect(both.get(), 1, 1, 7, 7);
    AddRect(both.get(), 4, 4, 10, 10);
    CanvasFillPathNonZero(both.get(), kWhite);
    const auto outline = MakeCanvas(12, 12);
    const IntPoint corners[] = {{1, 1}, {7, 1}, {7, 4}, {10, 4}, {10, 10}, {4, 10}, {4, 7}, {1, 7}};
    for (const IntPoint& p : corners)
        CanvasAddPointInt(outline.get(), p.x, p.y, &p == corners ? kPointMove : kPointLine);
    CanvasEndFigure(outline.get());
    CanvasFillPath(outline.get(), kWhite);
    for (i32 y = 0; y < 12; ++y)
        EXPECT_EQ(RowPixels(both.get(), y), RowPixels(outline.get(), y)) << y;

    const auto opposite = MakeCanvas(12, 12);
    AddRect(opposite.get(), 1, 1, 7, 7);
    AddRect(opposite.get(), 4, 10, 10, 4);
    CanvasFillPathNonZero(opposite.get(), kWhite);
    EXPECT_EQ(PixelAt(opposite.get(), 5, 5), 0x0000);
    EXPECT_EQ(PixelAt(opposite.get(), 2, 3), 0xFFFF);
    EXPECT_EQ(PixelAt(opposite.get(), 8, 8), 0xFFFF);
}

// A figure that does not cross itself fills the same by either rule, also where it reaches
// beyond the canvas on either side.
TEST(PolygonFill, NonZeroMatchesEvenOddForSimpleFigures) {
    std::mt19937 random(1651);
    std::uniform_real_distribution<f64> unit(0.0, 1.0);
    const auto evenOdd = MakeCanvas(97, 61);
    const auto nonZero = MakeCanvas(97, 61);
    for (int shape = 0; shape < 200; ++shape) {
        SCOPED_TRACE(shape);
        const f64 cx = -40.0 + 180.0 * unit(random), cy = -20.0 + 100.0 * unit(random);
        const int corners = 3 + shape % 29;
        const bool clockwise = shape % 2 == 0;
        for (RasterCanvas* canvas : {evenOdd.get(), nonZero.get()}) {
            CanvasClear(canvas, 0);
            CanvasBeginPath(canvas);
        }
        // Corners at rising angles around a centre, at any distance: a star-shaped polygon.
        for (int i = 0; i < corners; ++i) {
            const f64 angle = 6.2831 * (i + unit(random)) / corners * (clockwise ? 1.0 : -1.0);
            const f64 radius = 70.0 * unit(random);
            for (RasterCanvas* canvas : {evenOdd.get(), nonZero.get()}) {
                CanvasAddPoint(canvas, cx + radius * std::cos(angle), cy + radius * std::sin(angle),
                               i == 0 ? kPointMove : kPointLine);
            }
        }
        for (RasterCanvas* canvas : {evenOdd.get(), nonZero.get()})
            CanvasEndFigure(canvas);
        CanvasFillPath(evenOdd.get(), kWhite);
        CanvasFillPathNonZero(nonZero.get(), kWhite);
        ASSERT_TRUE(std::equal(evenOdd->pixels.data(), evenOdd->pixels.data() + 97 * 61,
                               nonZero->pixels.data()));
    }
}

// By the nonzero rule the pixel rows whose sub-rows are all crossed twice are blended straight
// from their crossings; the rest, and every row of a masked canvas, go through the coverage row.
// Paths of one to three figures going either way round, crossing themselves or not, some
// reaching off the canvas, mix both kinds of rows and must paint the same either way.
TEST(PolygonFill, NonZeroRowsCrossedTwicePaintAsTheCoverageRowDoes) {
    std::mt19937 random(1652);
    std::uniform_real_distribution<f64> unit(0.0, 1.0);
    std::uniform_int_distribution<i32> channel(0, 255);
    const auto straight = MakeCanvas(97, 61);
    const auto masked = MakeCanvas(97, 61);
    CanvasClearMask(masked.get(), 1);
    CanvasSetMaskMode(masked.get(), 1);
    for (int shape = 0; shape < 300; ++shape) {
        SCOPED_TRACE(shape);
        for (RasterCanvas* canvas : {straight.get(), masked.get()})
            CanvasBeginPath(canvas);
        for (int figure = 0; figure <= shape % 3; ++figure) {
            const f64 cx = -20.0 + 137.0 * unit(random), cy = -20.0 + 101.0 * unit(random);
            const int corners = 3 + shape % 11;
            const f64 turns = shape % 4 == 0 ? 2.0 : 1.0;
            const f64 way = unit(random) < 0.5 ? 1.0 : -1.0;
            for (int i = 0; i < corners; ++i) {
                const f64 angle = way * 6.2831 * turns * (i + unit(random)) / corners;
                const f64 radius = 5.0 + 45.0 * unit(random);
                for (RasterCanvas* canvas : {straight.get(), masked.get()}) {
                    CanvasAddPoint(canvas, cx + radius * std::cos(angle),
                                   cy + radius * std::sin(angle), i == 0 ? kPointMove : kPointLine);
                }
            }
            for (RasterCanvas* canvas : {straight.get(), masked.get()})
                CanvasEndFigure(canvas);
        }
        const ColourRef colour = RgbColour(channel(random), channel(random), channel(random));
        CanvasFillPathNonZero(straight.get(), colour);
        CanvasFillPathNonZero(masked.get(), colour);
        ASSERT_TRUE(std::equal(straight->pixels.data(), straight->pixels.data() + 97 * 61,
                               masked->pixels.data()));
    }
}

// A row crossed more than twice whose crossings bound one span where the path winds round is
// blended straight from that span; one of two spans or more goes through the coverage row. Rows
// of three and four crossings, windings of 2, figures meeting at one quarter column, a figure
// crossing itself and open figures must paint as the coverage row has them.
TEST(PolygonFill, NonZeroRowsOfOneSpanPaintAsTheCoverageRowDoes) {
    struct Figure {
        std::vector<IntPoint> points;  // quarter pixels
        bool closed = true;
    };
    struct Case {
        const char* name;
        std::vector<Figure> figures;
    };
    const Case cases[] = {
        {"overlapping the same way round",
         {{{{4, 4}, {60, 4}, {60, 40}, {4, 40}}}, {{{30, 21}, {90, 21}, {90, 61}, {30, 61}}}}},
        {"one inside the other, the other way round",
         {{{{4, 4}, {90, 4}, {90, 61}, {4, 61}}}, {{{30, 21}, {30, 45}, {61, 45}, {61, 21}}}}},
        {"meeting at one quarter column",
         {{{{4, 4}, {33, 4}, {33, 61}, {4, 61}}}, {{{33, 10}, {77, 10}, {77, 50}, {33, 50}}}}},
        {"meeting at one quarter column, the other way round",
         {{{{4, 4}, {33, 4}, {33, 61}, {4, 61}}}, {{{33, 10}, {33, 50}, {77, 50}, {77, 10}}}}},
        {"a star crossing itself", {{{{50, 2}, {78, 62}, {6, 22}, {94, 22}, {22, 62}}}}},
        {"a band folding back over itself",
         {{{{5, 3}, {85, 30}, {20, 58}, {26, 61}, {93, 30}, {11, 1}}}}},
        {"open, three crossings a row",
         {{{{5, 3}, {85, 30}, {20, 58}, {26, 61}}, false}, {{{40, 2}, {42, 62}}, false}}},
    };
    const auto straight = MakeCanvas(26, 17);
    const auto masked = MakeCanvas(26, 17);
    CanvasClearMask(masked.get(), 1);
    CanvasSetMaskMode(masked.get(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (RasterCanvas* canvas : {straight.get(), masked.get()}) {
            CanvasClear(canvas, RgbColour(0, 64, 0));
            CanvasBeginPath(canvas);
            for (const Figure& figure : c.figures) {
                for (const IntPoint& p : figure.points) {
                    AppendPathPoint(canvas, p.x, p.y,
                                    &p == figure.points.data() ? kPointMove : kPointLine);
                }
                if (figure.closed) CanvasEndFigure(canvas);
            }
            CanvasFillPathNonZero(canvas, RgbColour(200, 120, 40));
        }
        for (i32 y = 0; y < 17; ++y)
            EXPECT_EQ(RowPixels(straight.get(), y), RowPixels(masked.get(), y)) << y;
    }
}

// The look at a row's unsorted crossings must agree with the walk over them whenever it answers:
// rows of three to ten crossings going either way at random, or as many down as up, at random
// places or as overlapping figures cross a row (downs left, ups right), with places drawn from
// narrow ranges so that crossings meet, some left of the canvas or at the far limit.
TEST(PolygonFill, LookForOneWindingSpanAgreesWithTheWalk) {
    std::mt19937 random(1733);
    std::uniform_int_distribution<i32> unit(0, 99);
    i32 answers[3] = {};
    for (int trial = 0; trial < 20000; ++trial) {
        SCOPED_TRACE(trial);
        const i32 count = 3 + trial % 8;
        const i32 spread = trial % 5 == 0 ? 6 : 400;
        const i32 base = trial % 7 == 0 ? -8 : (trial % 11 == 0 ? 32001 - spread : 100);
        std::uniform_int_distribution<i32> anywhere(base, base + spread);
        std::uniform_int_distribution<i32> left(base, base + spread * 3 / 5);
        std::uniform_int_distribution<i32> right(base + spread * 2 / 5, base + spread);
        EdgeRow looked, row;
        ASSERT_TRUE(looked.crossings.AllocateZeroed(32, MV_ALLOC_TAG));
        ASSERT_TRUE(row.crossings.AllocateZeroed(32, MV_ALLOC_TAG));
        for (i32 i = 0; i < count; ++i) {
            const bool down = trial % 3 == 0 ? unit(random) < 50 : i % 2 == 0;
            const i32 x = trial % 3 != 2 ? anywhere(random) : (down ? left(random) : right(random));
            looked.crossings[i] = static_cast<i16>(PackWindingCrossing(x, down));
        }
        std::shuffle(looked.crossings.begin(), looked.crossings.begin() + count, random);
        std::ranges::copy(looked.crossings, row.crossings.begin());
        looked.count = row.count = static_cast<i16>(count);
        const OneSpanLook walk = WalkForOneWindingSpan(row);
        const OneSpanLook look = LookForOneWindingSpan(looked);
        ++answers[static_cast<int>(look.answer)];
        if (look.answer == OneSpanAnswer::Yes) {
            ASSERT_EQ(walk.answer, OneSpanAnswer::Yes);
            ASSERT_EQ(look.start, walk.start);
            ASSERT_EQ(look.end, walk.end);
        } else if (look.answer == OneSpanAnswer::No) {
            ASSERT_EQ(walk.answer, OneSpanAnswer::No);
        }
    }
    // Every answer was given often.
    for (const i32 answered : answers)
        EXPECT_GT(answered, 1000);
}

// Crossings that meet the same way round, as a band's outline brings them where it folds, are
// answered by the look; only crossings meeting opposite ways are left to the walk.
TEST(PolygonFill, LookAnswersRowsWhoseCrossingsMeetTheSameWayRound) {
    struct Case {
        std::vector<std::pair<i32, bool>> crossings;  // x, down
        OneSpanAnswer answer;
        i32 start = 0;
        i32 end = 0;
    };
    const Case cases[] = {
        {{{30, false}, {10, true}, {30, false}, {10, true}}, OneSpanAnswer::Yes, 10, 30},
        {{{40, false}, {10, true}, {20, false}, {25, true}, {25, true}, {40, false}},
         OneSpanAnswer::No},
        {{{10, true}, {20, false}, {20, true}, {30, false}}, OneSpanAnswer::Unknown},
    };
    for (const Case& c : cases) {
        EdgeRow row;
        ASSERT_TRUE(row.crossings.AllocateZeroed(8, MV_ALLOC_TAG));
        for (std::size_t i = 0; i < c.crossings.size(); ++i)
            row.crossings[i] =
                static_cast<i16>(PackWindingCrossing(c.crossings[i].first, c.crossings[i].second));
        row.count = static_cast<i16>(c.crossings.size());
        const OneSpanLook look = LookForOneWindingSpan(row);
        EXPECT_EQ(look.answer, c.answer) << c.crossings.size();
        if (c.answer == OneSpanAnswer::Yes) {
            EXPECT_EQ(look.start, c.start);
            EXPECT_EQ(look.end, c.end);
        }
    }
}

TEST(PolygonFill, TwoPointFigureFillsNothing) {
    const auto canvas = MakeCanvas(8, 8);
    CanvasAddPointInt(canvas.get(), 1, 1, kPointMove);
    CanvasAddPointInt(canvas.get(), 6, 6, kPointLine);
    CanvasFillPath(canvas.get(), kWhite);
    for (i32 y = 0; y < 8; ++y)
        EXPECT_EQ(RowPixels(canvas.get(), y), std::vector<u16>(8, 0));
}

TEST(PolygonFill, MaskModePaintsOnlyMaskedPixels) {
    const auto canvas = MakeCanvas(8, 6);
    CanvasClearMask(canvas.get(), 0);
    AddRect(canvas.get(), 2, 1, 5, 3);
    CanvasMaskPath(canvas.get(), 1);
    // Pixel rows 2 and 3 from column 2 to 5: the rows below the upper edge, both ends inclusive.
    EXPECT_EQ(canvas->maskBits[2 * canvas->maskStride], 0b00111100);
    EXPECT_EQ(canvas->maskBits[3 * canvas->maskStride], 0b00111100);
    EXPECT_EQ(canvas->maskBits[1 * canvas->maskStride], 0);

    CanvasSetMaskMode(canvas.get(), 1);
    CanvasBeginPath(canvas.get());
    AddRect(canvas.get(), -1, -1, 9, 9);
    CanvasFillPath(canvas.get(), kWhite);
    EXPECT_EQ(RowPixels(canvas.get(), 1), std::vector<u16>(8, 0));
    EXPECT_EQ(RowPixels(canvas.get(), 2),
              (std::vector<u16>{0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0}));

    CanvasClearMask(canvas.get(), 0);
    CanvasClear(canvas.get(), 0);
    CanvasFillPath(canvas.get(), kWhite);
    for (i32 y = 0; y < 6; ++y)
        EXPECT_EQ(RowPixels(canvas.get(), y), std::vector<u16>(8, 0)) << "row " << y;
}

// Many thin slivers give one row more crossings than its list holds, so the list must grow.
void AddSlivers(RasterCanvas* canvas, int count) {
    for (int i = 0; i < count; ++i) {
        CanvasAddPoint(canvas, 1.0 + i * 0.5, 1.0, kPointMove);
        CanvasAddPoint(canvas, 1.25 + i * 0.5, 1.0, kPointLine);
        CanvasAddPoint(canvas, 1.25 + i * 0.5, 7.0, kPointLine);
        CanvasAddPoint(canvas, 1.0 + i * 0.5, 7.0, kPointLine);
        CanvasEndFigure(canvas);
    }
}

// By either rule, on a masked canvas too (the coverage row) or not.
TEST(PolygonFill, FailedGrowthLeavesNoCrossingsForTheNextFill) {
    test::ErrorLogCapture log;
    for (const auto fill : {CanvasFillPath, CanvasFillPathNonZero}) {
        for (const bool mask : {false, true}) {
            SCOPED_TRACE(testing::Message() << (fill == CanvasFillPath ? "even-odd" : "nonzero")
                                            << (mask ? ", masked" : ""));
            const auto failed = MakeCanvas(24, 8);
            const auto clean = MakeCanvas(24, 8);
            for (RasterCanvas* canvas : {failed.get(), clean.get()}) {
                CanvasClearMask(canvas, 1);
                CanvasSetMaskMode(canvas, mask ? 1 : 0);
                AddRect(canvas, 0, 0, 24, 8);  // every row's list gets room for 32 crossings
                AddRect(canvas, 1, 1, 23, 7);
                fill(canvas, RgbColour(0, 0, 128));
            }
            CanvasBeginPath(failed.get());
            AddSlivers(failed.get(), 20);
            {
                test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
                fill(failed.get(), kWhite);
            }
            SetOutOfMemory(false);
            for (RasterCanvas* canvas : {failed.get(), clean.get()}) {
                CanvasBeginPath(canvas);
                AddRect(canvas, 3, 2, 5, 6);
                AddRect(canvas, 4, 3, 9, 5);
                fill(canvas, RgbColour(255, 0, 0));
            }
            for (i32 y = 0; y < 8; ++y)
                EXPECT_EQ(RowPixels(failed.get(), y), RowPixels(clean.get(), y)) << "row " << y;
        }
    }
}

}  // namespace
}  // namespace mv

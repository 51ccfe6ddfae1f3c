#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/thick_line.h"
#include "core/graphics/thin_line.h"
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
using test::kNaN;
using test::kWhite;

// White blended on black by weight w of 16.
u16 Weight(u32 w) {
    return BlendPixelValue(PixelFormatFromScreen(platform::ScreenPixelFormat()), 0, w, 0xFFFF);
}

std::vector<u16> Pixels(const RasterCanvas* canvas) {
    return std::vector<u16>(canvas->pixels.data(),
                            canvas->pixels.data() + canvas->width * canvas->height);
}

TEST(ThinLine, WeightsSplitBetweenTheTwoPixelsAroundTheLine) {
    struct Case {
        const char* name;
        i32 x1, y1, x2, y2;
        bool vertical;
    };
    // The minor position starts 4/16 into the pixel: 4/16 to the pixel, 12/16 to the one before.
    const Case cases[] = {
        {"horizontal", 10, 10, 20, 10, false},
        {"horizontal, drawn backwards", 20, 10, 10, 10, false},
        {"vertical", 10, 10, 10, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canvas = MakeCanvas(30, 30);
        CanvasDrawThinLine(canvas.get(), c.x1, c.y1, c.x2, c.y2, kWhite);
        const auto at = [&](i32 along, i32 across) {
            return c.vertical ? PixelAt(canvas.get(), across, along)
                              : PixelAt(canvas.get(), along, across);
        };
        for (i32 along = 10; along < 20; ++along) {
            EXPECT_EQ(at(along, 10), Weight(4)) << along;
            EXPECT_EQ(at(along, 9), Weight(12)) << along;
            EXPECT_EQ(at(along, 11), 0) << along;
        }
        EXPECT_EQ(at(9, 10), 0);
        EXPECT_EQ(at(20, 10), 0);  // the end's fraction is 0
        EXPECT_EQ(at(20, 9), 0);
    }
}

TEST(ThinLine, LinesStartingInTheLastPixelLineDrawNothing) {
    struct Case {
        i32 x1, y1, x2, y2;
    };
    const Case cases[] = {{29, 5, 35, 6}, {5, 19, 6, 30}, {-10, 5, -1, 6}, {5, -9, 6, -1}};
    for (const Case& c : cases) {
        const auto canvas = MakeCanvas(30, 20);
        CanvasDrawThinLine(canvas.get(), c.x1, c.y1, c.x2, c.y2, kWhite);
        EXPECT_EQ(Pixels(canvas.get()), std::vector<u16>(600, 0));
    }
}

TEST(ThinLine, FarEndPointsKeepTheLine) {
    const auto canvas = MakeCanvas(30, 20);
    CanvasDrawThinLine(canvas.get(), std::numeric_limits<i32>::min(), 5,
                       std::numeric_limits<i32>::max(), 5, kWhite);
    // Up to the last whole pixel line before the canvas's last column.
    for (i32 x = 0; x < 28; ++x) {
        EXPECT_EQ(PixelAt(canvas.get(), x, 5), Weight(4)) << x;
        EXPECT_EQ(PixelAt(canvas.get(), x, 4), Weight(12)) << x;
    }
}

TEST(ThickLine, WidthsChooseTheLine) {
    struct Case {
        const char* name;
        i32 width;
        i32 sameAs;  // -2: nothing is drawn
    };
    const Case cases[] = {
        {"one pixel: the thin line", 1, 1},
        {"zero: nothing", 0, -2},
        {"201: nothing", 201, -2},
        {"pen: two pixels after creation", -1, 2},
        {"-2: nothing", -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drawn = MakeCanvas(20, 20);
        const auto expected = MakeCanvas(20, 20);
        CanvasDrawLine(drawn.get(), 3, 4, 15, 12, c.width, kWhite);
        if (c.sameAs == 1) CanvasDrawThinLine(expected.get(), 3, 4, 15, 12, kWhite);
        if (c.sameAs == 2) CanvasDrawLine(expected.get(), 3, 4, 15, 12, 2, kWhite);
        EXPECT_EQ(Pixels(drawn.get()), Pixels(expected.get()));
        EXPECT_NE(Pixels(drawn.get()) == std::vector<u16>(400, 0), c.sameAs != -2);
    }
}

TEST(ThickLine, FlatAndChamferedPolygons) {
    struct Case {
        const char* name;
        bool chamfered;
        i32 x1, y1, x2, y2, width;
        std::vector<PathPoint> path;
    };
    const Case cases[] = {
        {"flat",
         false,
         2,
         2,
         12,
         2,
         3,
         {{8, 2, 1}, {8, 14, 2}, {48, 14, 2}, {48, 2, 2}, {8, 2, 2}}},
        {"flat diagonal",
         false,
         0,
         0,
         3,
         4,
         5,
         {{8, -6, 1}, {-8, 6, 2}, {4, 22, 2}, {20, 10, 2}, {8, -6, 2}}},
        {"flat diagonal backwards",
         false,
         3,
         4,
         0,
         0,
         5,
         {{4, 22, 1}, {20, 10, 2}, {8, -6, 2}, {-8, 6, 2}, {4, 22, 2}}},
        {"chamfered",
         true,
         2,
         2,
         12,
         2,
         3,
         {{8, 2, 1},
          {4, 4, 2},
          {2, 8, 2},
          {4, 12, 2},
          {8, 14, 2},
          {48, 14, 2},
          {52, 12, 2},
          {54, 8, 2},
          {52, 4, 2},
          {48, 2, 2},
          {8, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canvas = MakeCanvas(20, 20);
        if (c.chamfered) {
            CanvasDrawChamferedLine(canvas.get(), c.x1, c.y1, c.x2, c.y2, c.width, kWhite);
        } else {
            CanvasDrawLine(canvas.get(), c.x1, c.y1, c.x2, c.y2, c.width, kWhite);
        }
        EXPECT_EQ(PathPoints(canvas.get()), c.path);
    }
}

TEST(ThickLine, ShortOrBrokenLinesDrawNothing) {
    const auto canvas = MakeCanvas(20, 20);
    CanvasDrawLine(canvas.get(), 5, 5, 5, 5, 3, kWhite);
    CanvasDrawLineF(canvas.get(), 5.0, 5.0, 5.1, 5.0, 3.0, kWhite);  // under a quarter pixel
    CanvasDrawLineF(canvas.get(), kNaN, 5.0, 10.0, 5.0, 3.0, kWhite);
    CanvasDrawFlatLineF(canvas.get(), 1.0, 5.0, kInf, 5.0, 3.0, kWhite);
    CanvasDrawFlatLineF(canvas.get(), 1.0, 5.0, 10.0, 5.0, kNaN, kWhite);
    CanvasDrawLineF(canvas.get(), 1.0, 5.0, 10.0, 5.0, 1.0, kWhite);  // the thin line
    const auto thin = MakeCanvas(20, 20);
    CanvasDrawThinLine(thin.get(), 1, 5, 10, 5, kWhite);
    EXPECT_EQ(Pixels(canvas.get()), Pixels(thin.get()));
}

TEST(ThickLine, FarEndPointsKeepTheDirection) {
    const auto canvas = MakeCanvas(20, 20);
    CanvasDrawLine(canvas.get(), std::numeric_limits<i32>::min(), 10,
                   std::numeric_limits<i32>::max(), 10, 4, kWhite);
    for (i32 x = 0; x < 19; ++x) {  // the span's last quarter column is not counted
        EXPECT_EQ(PixelAt(canvas.get(), x, 9), 0xFFFF) << x;
        EXPECT_EQ(PixelAt(canvas.get(), x, 5), 0) << x;
    }
}

TEST(IntSqrtBits, RootAndRemainder) {
    struct Case {
        u32 n;
        u16 root;
        u32 remainder;
    };
    const Case cases[] = {{0, 0, 0},
                          {1, 1, 0},
                          {2, 1, 1},
                          {15, 3, 6},
                          {16, 4, 0},
                          {999999, 999, 1998},
                          {1000000, 1000, 0},
                          {0xFFFE0001, 65535, 0},
                          {0xFFFFFFFF, 65535, 131070}};
    for (const Case& c : cases) {
        const IntRoot r = IntSqrtBits(c.n);
        EXPECT_EQ(r.root, c.root) << c.n;
        EXPECT_EQ(r.remainder, c.remainder) << c.n;
    }
}

TEST(Pen, WidthsInQuarterPixels) {
    const auto canvas = MakeCanvas(4, 4);
    struct Case {
        f64 pixels;
        i32 quarters;
    };
    const Case arguments[] = {{-1.0, 8},   {-1.9, 8},  {-0.5, -1}, {0.0, -1},
                              {0.1, 0},    {1.0, 4},   {1.1, 4},   {200.0, 800},
                              {200.1, -1}, {-2.0, -1}, {kNaN, -1}, {kInf, -1}};
    for (const Case& c : arguments)
        EXPECT_EQ(PenWidthToQuarters(canvas.get(), c.pixels), c.quarters) << c.pixels;

    struct PenCase {
        f64 pixels;
        bool asDouble;
        i16 pen;
    };
    const PenCase pens[] = {{0, false, 4},     {-5, false, 4},   {200, false, 800},
                            {201, false, 800}, {0.5, true, 4},   {2.6, true, 10},
                            {200.5, true, 10}, {kNaN, true, 10}, {-kInf, true, 4}};
    for (const PenCase& c : pens) {
        if (c.asDouble) {
            CanvasSetPenWidthF(canvas.get(), c.pixels);
        } else {
            CanvasSetPenWidth(canvas.get(), static_cast<i32>(c.pixels));
        }
        EXPECT_EQ(canvas->penWidth, c.pen) << c.pixels;
    }
}

}  // namespace
}  // namespace mv

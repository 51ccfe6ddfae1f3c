#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <utility>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/shape_cache.h"

namespace mv {
namespace {

using platform::RgbColour;
using test::CanvasPtr;
using test::MakeCanvas;

// A shape with steep and flat edges, a crossing and a second figure, in quarter pixels.
constexpr std::pair<i32, i32> kStar[] = {{0, 17}, {41, 0}, {23, 50}, {9, 3}, {37, 39}};
constexpr std::pair<i32, i32> kNotch[] = {{14, 20}, {19, 30}, {26, 21}};

void AddShape(RasterCanvas* canvas, i32 dx, i32 dy) {
    CanvasBeginPath(canvas);
    for (const auto& figure : {std::span<const std::pair<i32, i32>>(kStar),
                               std::span<const std::pair<i32, i32>>(kNotch)}) {
        u8 kind = kPointMove;
        for (const auto& [x, y] : figure) {
            AppendPathPoint(canvas, x + dx, y + dy, kind);
            kind = kPointLine;
        }
        AppendPathPoint(canvas, figure[0].first + dx, figure[0].second + dy, kPointLine);
    }
}

// A background that differs from pixel to pixel, so that every partial coverage shows.
void Stripe(RasterCanvas* canvas) {
    for (i32 i = 0; i < canvas->width * canvas->height; ++i)
        canvas->pixels[i] = static_cast<u16>(i * 2654435761u >> 16);
}

// Whole-pixel repeats at two phases, fresh phases, and places that cut the shape at the edges.
constexpr std::pair<i32, i32> kOffsets[] = {
    {40, 40},  {80, 40},  {40, 120}, {81, 42}, {121, 82}, {83, 43},   {-20, 60},
    {60, -30}, {190, 40}, {60, 220}, {2, 3},   {6, 7},    {160, 190},
};

TEST(ShapeCache, PaintsExactlyWhatAFillPaints) {
    for (const u32 maskMode : {0u, 1u}) {
        SCOPED_TRACE(maskMode);
        CanvasPtr cached = MakeCanvas(62, 60);
        CanvasPtr filled = MakeCanvas(62, 60);
        for (RasterCanvas* canvas : {cached.get(), filled.get()}) {
            Stripe(canvas);
            CanvasClearMask(canvas, 0);
            CanvasBeginPath(canvas);
            AppendPathPoint(canvas, 0, 0, kPointMove);
            AppendPathPoint(canvas, 240, 100, kPointLine);
            AppendPathPoint(canvas, 0, 200, kPointLine);
            CanvasMaskPath(canvas, 1);
            CanvasSetMaskMode(canvas, maskMode);
        }
        u8 shade = 0;
        for (const auto& [dx, dy] : kOffsets) {
            const ColourRef colour = RgbColour(shade, 255 - shade, 90);
            shade = static_cast<u8>(shade + 37);
            AddShape(cached.get(), dx, dy);
            CanvasFillRepeatedPath(cached.get(), colour);
            AddShape(filled.get(), dx, dy);
            CanvasFillPath(filled.get(), colour);
            ASSERT_EQ(std::memcmp(cached->pixels, filled->pixels, 62 * 60 * sizeof(u16)), 0)
                << "after the shape at " << dx << ", " << dy;
        }
    }
}

}  // namespace
}  // namespace mv

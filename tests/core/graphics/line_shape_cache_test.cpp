#include "core/graphics/line_shape_cache.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "core/graphics/pixel_format.h"
#include "core/graphics/thick_line.h"
#include "core/map/support/alloc.h"

namespace mv {
namespace {

using platform::RgbColour;
using test::LargestHeapRequest;
using test::MakeCanvas;
using test::MaskTriangle;
using test::SamePixels;
using test::Stripe;

constexpr i32 kWidth = 120;
constexpr i32 kHeight = 90;

enum class Drawn { Chamfered, Flat, Integer };

// Short and long lines of roads and borders as a small scale shows them, every way, thin and
// wide, a chamfered line of an even width in quarter pixels and a flat one a quarter wider of
// the same run and rise (two shapes, kept apart), and a line so tall that its polygon is not kept.
struct LineCase {
    f64 dx;
    f64 dy;
    f64 width;
    Drawn drawn;
};
constexpr LineCase kLines[] = {
    {1.25, 0.5, 6.0, Drawn::Chamfered},  {-0.75, 2.0, 4.25, Drawn::Chamfered},
    {3.0, -3.0, 1.25, Drawn::Chamfered}, {0.0, 2.5, 5.0, Drawn::Chamfered},
    {2.5, 0.0, 6.5, Drawn::Chamfered},   {0.25, 0.0, 3.0, Drawn::Chamfered},
    {-9.5, -4.25, 2.0, Drawn::Flat},     {7.0, 11.0, 3.5, Drawn::Flat},
    {4.0, -2.0, 3.0, Drawn::Integer},    {-3.0, 5.0, 7.0, Drawn::Integer},
    {5.0, 1.5, 1.5, Drawn::Chamfered},   {5.0, 1.5, 1.75, Drawn::Flat},
    {20.0, 70.0, 5.0, Drawn::Chamfered},
};

// The same line again by whole and by quarter pixels, at other phases, cut at each edge of the
// canvas, off it, and so far off that its ends are cut to the path's range.
struct Placement {
    f64 x;
    f64 y;
};
constexpr Placement kPlacements[] = {
    {20, 30},     {50, 30},     {20, 60},  {21.25, 31}, {51.5, 61.75}, {20.1, 30.05},
    {33.7, 44.9}, {63.7, 14.9}, {2, 40},   {117, 40},   {40, 1},       {40, 88},
    {-6, 40},     {140, 20},    {40, -30}, {-9000, 30}, {60, 45},      {20, 30},
};

void Draw(RasterCanvas* canvas, const LineCase& line, const Placement& at, ColourRef colour) {
    switch (line.drawn) {
        case Drawn::Chamfered:
            CanvasDrawLineF(canvas, at.x, at.y, at.x + line.dx, at.y + line.dy, line.width, colour);
            break;
        case Drawn::Flat:
            CanvasDrawFlatLineF(canvas, at.x, at.y, at.x + line.dx, at.y + line.dy, line.width,
                                colour);
            break;
        case Drawn::Integer:
            CanvasDrawChamferedLine(canvas, static_cast<i32>(at.x), static_cast<i32>(at.y),
                                    static_cast<i32>(at.x + line.dx),
                                    static_cast<i32>(at.y + line.dy), static_cast<i32>(line.width),
                                    colour);
            break;
    }
}

// A canvas that keeps the lines' crossings and one that keeps none and so fills every line: after
// each line both must hold the same pixels, on 5-6-5 and 5-5-5 pixels, in the mask mode too.
TEST(LineShapeCacheTest, PaintsExactlyWhatFillingPaints) {
    const PixelFormat formats[] = {
        PixelFormatFromScreen(platform::ScreenFormat{16, 0xF800, 0x07E0, 0x001F}),
        PixelFormatFromScreen(platform::ScreenFormat{16, 0x7C00, 0x03E0, 0x001F})};
    for (const PixelFormat& format : formats) {
        for (const u32 maskMode : {0u, 1u}) {
            SCOPED_TRACE(::testing::Message()
                         << "green mask " << format.greenMask << " mask mode " << maskMode);
            OwnedCanvas kept = MakeCanvas(kWidth, kHeight);
            OwnedCanvas filled = MakeCanvas(kWidth, kHeight);
            for (RasterCanvas* canvas : {kept.get(), filled.get()}) {
                canvas->format = format;
                Stripe(canvas);
                MaskTriangle(canvas, maskMode);
            }
            filled->lineShapeCacheRefused = true;
            u8 shade = 0;
            for (const LineCase& line : kLines) {
                for (const Placement& at : kPlacements) {
                    const ColourRef colour = RgbColour(shade, 255 - shade, 90);
                    shade = static_cast<u8>(shade + 37);
                    Draw(kept.get(), line, at, colour);
                    Draw(filled.get(), line, at, colour);
                    ASSERT_TRUE(SamePixels(kept.get(), filled.get()))
                        << "line " << (&line - kLines) << " at " << at.x << ", " << at.y;
                }
            }
            EXPECT_NE(kept->lineShapeCache, nullptr);
        }
    }
}

// Far more lines than the cache holds, each of its own shape, then the first of them again: what
// was kept before the cache started again empty is not painted from. The first line keeps what a
// few lines take, not room for the lines of a frame, and all of them no more than the bound.
TEST(LineShapeCacheTest, PaintsExactlyOnceItsStoreHasFilled) {
    OwnedCanvas kept = MakeCanvas(480, 640);
    OwnedCanvas filled = MakeCanvas(480, 640);
    filled->lineShapeCacheRefused = true;
    u32 largest = 0;
    for (RasterCanvas* canvas : {kept.get(), filled.get()}) {
        Stripe(canvas);
        const u32 firstLine = LargestHeapRequest(
            [&] { CanvasDrawLineF(canvas, 10.0, 10.0, 14.0, 30.0, 9.0, RgbColour(1, 2, 3)); });
        if (canvas == kept.get()) largest = firstLine;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3000; ++i) {
                const f64 x = 40.0 + (i % 37) * 11.0, y = 30.0 + (i % 29) * 19.0;
                CanvasDrawLineF(canvas, x, y, x + (i % 50) * 0.25, y + 20.0 + (i / 50) * 0.25, 9.0,
                                RgbColour(i % 256, 80, 200));
            }
        }
    }
    EXPECT_TRUE(SamePixels(kept.get(), filled.get()));
    EXPECT_LT(largest, u32{64} << 10);
    EXPECT_LE(LineShapeCacheBytes(kept.get()), std::size_t{512} << 10);
}

// Memory for the cache refused: the lines are filled directly, the same pixels come out, and the
// memory is not asked for again with every line.
TEST(LineShapeCacheTest, FillsDirectlyWhenTheCacheGetsNoMemory) {
    OwnedCanvas refused = MakeCanvas(kWidth, kHeight);
    OwnedCanvas kept = MakeCanvas(kWidth, kHeight);
    static int largeRequests = 0;
    largeRequests = 0;
    SetHeapRefusal([](u32 bytes) { return bytes >= (u32{16} << 10) && ++largeRequests > 0; });
    for (const Placement& at : kPlacements)
        Draw(refused.get(), kLines[0], at, RgbColour(10, 20, 30));
    SetHeapRefusal(nullptr);
    for (const Placement& at : kPlacements)
        Draw(kept.get(), kLines[0], at, RgbColour(10, 20, 30));
    SetOutOfMemory(false);
    EXPECT_EQ(refused->lineShapeCache, nullptr);
    EXPECT_TRUE(refused->lineShapeCacheRefused);
    EXPECT_LE(largeRequests, 2);  // one try, and one more after the system released memory
    EXPECT_NE(kept->lineShapeCache, nullptr);
    EXPECT_TRUE(SamePixels(refused.get(), kept.get()));
}

}  // namespace
}  // namespace mv

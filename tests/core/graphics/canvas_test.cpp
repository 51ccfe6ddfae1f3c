#include "core/graphics/raster_canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "core/graphics/canvas_rect.h"
#include "core/graphics/gradient.h"
#include "core/map/support/alloc.h"
#include "platform/device/memory_release.h"
#include "support/error_log_capture.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using platform::RgbColour;
using test::MakeCanvas;
using test::PixelAt;

using test::kBlack;
using test::kWhite;

// The pixels of a canvas as rows of characters: '.' for `background`, '#' for anything else.
std::vector<std::string> Picture(const RasterCanvas* canvas, u16 background = 0) {
    std::vector<std::string> rows;
    for (i32 y = 0; y < canvas->height; ++y) {
        std::string row;
        for (i32 x = 0; x < canvas->width; ++x)
            row += PixelAt(canvas, x, y) == background ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(CanvasCreate, SizesWithinTheLimitsOnly) {
    struct Case {
        i32 width, height;
        bool made;
        i32 madeWidth;
    };
    const Case cases[] = {
        {101, 10, true, 102}, {1, 1, true, 2},     {32766, 1, true, 32766}, {32765, 1, true, 32766},
        {32767, 1, false, 0}, {0, 5, false, 0},    {-1, 5, false, 0},       {5, 0, false, 0},
        {2, 8191, true, 2},   {2, 8192, false, 0}, {2, -8191, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const auto canvas = MakeCanvas(c.width, c.height);
        ASSERT_EQ(canvas != nullptr, c.made);
        if (!c.made) continue;
        EXPECT_EQ(canvas->width, c.madeWidth);
        EXPECT_EQ(canvas->height, c.height);
        EXPECT_EQ(canvas->edgeRowCount, c.height * 4);
        EXPECT_EQ(canvas->maskStride, static_cast<u32>((c.madeWidth + 7) / 8));
        EXPECT_EQ(canvas->penWidth, 8);
        EXPECT_EQ(canvas->figure.index, -1);
        EXPECT_EQ(CanvasGetBitmap(canvas.get())->pixels, canvas->pixels.data());
        EXPECT_EQ(CanvasGetDC(canvas.get())->SelectedBitmap(), &canvas->bitmap);
    }
}

TEST(CanvasCreate, EveryFailedAllocationLeavesNothing) {
    test::ErrorLogCapture log;
    platform::SetMemoryReleaseHook([](u32) { return false; });
    static int refuseAt = 0;
    static int attempts = 0;
    SetHeapRefusal([](u32) { return ++attempts == refuseAt; });
    int made = 0;
    for (refuseAt = 1; refuseAt <= 10; ++refuseAt) {
        attempts = 0;
        RasterCanvas* canvas = CanvasCreate(nullptr, 16, 16);
        made += canvas != nullptr;
        // Either the refusal hit an allocation of the canvas and nothing is left (ASan checks
        // for leaks), or all allocations came before it.
        EXPECT_EQ(canvas == nullptr, refuseAt <= attempts);
        CanvasDestroy(canvas);
    }
    SetHeapRefusal(nullptr);
    platform::SetMemoryReleaseHook(nullptr);
    SetOutOfMemory(false);
    EXPECT_GT(made, 0);
}

TEST(Canvas, PixelsAreRowsOfTheEvenWidth) {
    const auto canvas = MakeCanvas(101, 4);
    CanvasFillRect(canvas.get(), 3, 2, 3, 2, kWhite);
    EXPECT_EQ(canvas->pixels[2 * 102 + 3], 0xFFFF);
    EXPECT_EQ(canvas->pixels[2 * 101 + 3], 0x0000);
}

TEST(Canvas, RectanglesAreCutToTheCanvas) {
    struct Case {
        const char* name;
        void (*draw)(RasterCanvas*);
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"fill from outside",
         [](RasterCanvas* c) { CanvasFillRect(c, -5, -5, 2, 1, kWhite); },
         {"###...", "###...", "......", "......"}},
        {"corners in any order",
         [](RasterCanvas* c) { CanvasFillRect(c, 4, 3, 3, 2, kWhite); },
         {"......", "......", "...##.", "...##."}},
        {"frame",
         [](RasterCanvas* c) { CanvasFrameRect(c, 1, 0, 4, 3, kWhite); },
         {".####.", ".#..#.", ".#..#.", ".####."}},
        {"row beyond the right",
         [](RasterCanvas* c) { CanvasHLine(c, 9, 3, 1, kWhite); },
         {"......", "...###", "......", "......"}},
        {"row below the canvas",
         [](RasterCanvas* c) { CanvasHLine(c, 0, 5, 4, kWhite); },
         {"......", "......", "......", "......"}},
        {"column",
         [](RasterCanvas* c) { CanvasVLine(c, 5, 2, -7, kWhite); },
         {".....#", ".....#", ".....#", "......"}},
        {"column left of the canvas",
         [](RasterCanvas* c) { CanvasVLine(c, -1, 0, 3, kWhite); },
         {"......", "......", "......", "......"}},
        {"whole canvas",
         [](RasterCanvas* c) { CanvasFillRect(c, -100, 100, 100, -100, kWhite); },
         {"######", "######", "######", "######"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canvas = MakeCanvas(6, 4);
        c.draw(canvas.get());
        EXPECT_EQ(Picture(canvas.get()), c.picture);
    }
}

TEST(Canvas, FillFromNegativeCornerCoversTheVisiblePart) {
    const auto canvas = MakeCanvas(20, 20);
    CanvasFillRect(canvas.get(), -5, -5, 10, 10, kWhite);
    int filled = 0;
    for (u16 pixel : std::vector<u16>(canvas->pixels.data(), canvas->pixels.data() + 400))
        filled += pixel == 0xFFFF;
    EXPECT_EQ(filled, 121);
    EXPECT_EQ(PixelAt(canvas.get(), 10, 10), 0xFFFF);
    EXPECT_EQ(PixelAt(canvas.get(), 11, 10), 0x0000);
}

TEST(Canvas, AlphaBlendsAndOpaqueAlphaWrites) {
    const auto canvas = MakeCanvas(10, 3);
    CanvasHLineAlpha(canvas.get(), 0, 9, 0, kWhite, 128);
    CanvasHLineAlpha(canvas.get(), 0, 9, 1, kWhite, 256);
    CanvasFillRectAlpha(canvas.get(), 0, 2, 9, 2, kWhite, 300);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 0), 0x7BEF);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 1), 0xFFFF);
    EXPECT_EQ(PixelAt(canvas.get(), 4, 2), 0xFFFF);
    CanvasVLineAlpha(canvas.get(), 7, 0, 2, kBlack, 64);
    EXPECT_EQ(PixelAt(canvas.get(), 7, 1), 0xBDF7);
}

TEST(Canvas, FramedOneRowIsBlendedTwice) {
    const auto canvas = MakeCanvas(10, 3);
    CanvasFrameRectAlpha(canvas.get(), 2, 1, 8, 1, kWhite, 128);
    EXPECT_EQ(PixelAt(canvas.get(), 1, 1), 0x0000);
    EXPECT_EQ(PixelAt(canvas.get(), 2, 1), 0x7BEF);  // the columns once
    EXPECT_EQ(PixelAt(canvas.get(), 5, 1), 0xBDF7);  // the top and the bottom row: twice
    EXPECT_EQ(PixelAt(canvas.get(), 8, 1), 0x7BEF);
    EXPECT_EQ(PixelAt(canvas.get(), 9, 1), 0x0000);
    EXPECT_EQ(PixelAt(canvas.get(), 5, 0), 0x0000);
}

TEST(Gradient, ColoursBelongToTheirEdges) {
    const auto canvas = MakeCanvas(4, 10);
    CanvasGradientRect(canvas.get(), 0, 9, 3, 0, kBlack, kWhite);  // y2 above y1
    EXPECT_EQ(PixelAt(canvas.get(), 1, 0), 0xFFFF);
    EXPECT_EQ(PixelAt(canvas.get(), 1, 4), 0x8C51);  // weight (256 x 4 + 8) / 9 = 114 of black
    EXPECT_EQ(PixelAt(canvas.get(), 1, 9), 0x0000);
}

TEST(Gradient, OneRowDrawsOnlyWithEqualColours) {
    const auto canvas = MakeCanvas(4, 4);
    CanvasGradientRect(canvas.get(), 0, 1, 3, 1, kBlack, kWhite);
    CanvasGradientRect(canvas.get(), 0, 2, 3, 2, kWhite, kWhite);
    CanvasGradientRectAlpha(canvas.get(), 0, 3, 3, 3, kWhite, kWhite, 256, 256);
    EXPECT_EQ(Picture(canvas.get()), (std::vector<std::string>{"....", "....", "####", "...."}));
}

TEST(Gradient, AlphaRunsFromEdgeToEdge) {
    const auto canvas = MakeCanvas(2, 5);
    CanvasGradientRectAlpha(canvas.get(), 0, 0, 1, 4, kWhite, kWhite, 0, 256);
    const u16 expected[] = {0x0000, 0x39E7, 0x7BEF, 0xBDF7, 0xFFFF};  // alpha 0, 64, 128, 192, 256
    for (i32 y = 0; y < 5; ++y)
        EXPECT_EQ(PixelAt(canvas.get(), 1, y), expected[y]) << "row " << y;
}

TEST(Canvas, CopyOnlyBetweenEqualSizes) {
    const auto source = MakeCanvas(4, 4);
    const auto same = MakeCanvas(4, 4);
    const auto other = MakeCanvas(4, 5);
    CanvasClear(source.get(), kWhite);
    CanvasCopy(same.get(), source.get());
    CanvasCopy(other.get(), source.get());
    EXPECT_EQ(PixelAt(same.get(), 3, 3), 0xFFFF);
    EXPECT_EQ(PixelAt(other.get(), 0, 0), 0x0000);
}

TEST(Canvas, BlitIsCutToBothSurfaces) {
    const auto canvas = MakeCanvas(6, 6);
    for (i32 i = 0; i < 36; ++i)
        canvas->pixels[i] = static_cast<u16>(100 + i);
    std::vector<u16> screen(4 * 3, 0);
    platform::Bitmap16 bitmap{screen.data(), 4, 3, 0xF800, 0x07E0, 0x001F};
    platform::DeviceContext window;
    window.SelectBitmap(&bitmap);

    const platform::Rect inner{2, 1, 6, 6};
    CanvasBlit(canvas.get(), &window, &inner);
    EXPECT_EQ(screen, (std::vector<u16>{0, 0, 0, 0, 0, 0, 108, 109, 0, 0, 114, 115}));

    const platform::Rect everything{-2, -2, 1000000, 2147483647};
    CanvasBlit(canvas.get(), &window, &everything);
    EXPECT_EQ(screen,
              (std::vector<u16>{100, 101, 102, 103, 106, 107, 108, 109, 112, 113, 114, 115}));

    platform::DeviceContext noBitmap;
    CanvasBlit(canvas.get(), &noBitmap, &inner);
    CanvasBlit(canvas.get(), nullptr, &inner);
}

TEST(Canvas, MaskClearsToAllOrNothing) {
    const auto canvas = MakeCanvas(10, 3);
    CanvasClearMask(canvas.get(), 1);
    EXPECT_EQ(canvas->maskStride, 2u);
    for (u32 i = 0; i < canvas->maskStride * 4; ++i)
        EXPECT_EQ(canvas->maskBits[i], 0xFF);
    CanvasClearMask(canvas.get(), 0);
    EXPECT_EQ(canvas->maskBits[7], 0x00);
}

TEST(Canvas, AnythingButACanvasIsLeftAlone) {
    RasterCanvas notCanvas;
    notCanvas.tag = 287;
    for (RasterCanvas* c : {static_cast<RasterCanvas*>(nullptr), &notCanvas}) {
        CanvasFillRect(c, 0, 0, 5, 5, kWhite);
        CanvasGradientRect(c, 0, 0, 5, 5, kWhite, kBlack);
        CanvasClear(c, kWhite);
        CanvasClearMask(c, 1);
        CanvasSetColour(c, kWhite);
        EXPECT_EQ(CanvasGetDC(c), nullptr);
        EXPECT_EQ(CanvasGetBitmap(c), nullptr);
        EXPECT_EQ(ColourTo16(c, kWhite), 0);
        CanvasDestroy(c);
    }
    EXPECT_EQ(notCanvas.colour, 0u);
}

}  // namespace
}  // namespace mv

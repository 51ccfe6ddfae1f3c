#include "core/graphics/shape_cache.h"

#include <gtest/gtest.h>

#include <cstring>

#include "canvas_fixture.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/font_set.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_state.h"
#include "core/map/support/alloc.h"
#include "test_font.h"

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

// The same text again by whole pixels, at fresh quarter phases, at phases a few thousandths of a
// pixel apart (where a key too coarse paints a neighbour's coverage), cut at the edges, off the
// canvas, and so far off that the path's points are cut.
struct Placement {
    f64 x;
    f64 y;
};
constexpr Placement kPlacements[] = {
    {20, 30},           {50, 30},
    {20, 60},           {21.25, 31},
    {51.25, 61},        {20.1, 30.05},
    {20.13, 30.2},      {33.7, 44.9},
    {63.7, 14.9},       {-6, 40},
    {100, 40},          {40, -4},
    {40, 80},           {2, 3},
    {60.5, 45.5},       {90.5, 15.5},
    {20.0005, 30.001},  {50.001, 60.0005},
    {20.0015, 30.003},  {50.003, 60.002},
    {20.0043, 30.0061}, {-70, 40},
    {140, 20},          {40, -30},
    {40, 130},          {-70.25, 40},
    {140.25, 20},       {-7995, 30},
    {7995, 30},         {20, 30},
    {33.7, 44.9},       {30, -7995},
};

struct TextCase {
    const char16_t* font;
    f64 size;
    f64 angle;
    const char16_t* text;
    bool outlined;
};
constexpr TextCase kTexts[] = {
    {u"Tahoma", 11.0, 0.0, u"Vaduz ЁЖ", false},  {u"Tahoma", 13.0, 0.0, u"Landstrasse", true},
    {u"Tahoma", 12.0, 30.0, u"Rheinweg", false}, {u"Tahoma", 14.0, 90.0, u"Au", true},
    {u"Tahoma", 9.5, -17.0, u"Schaan", false},   {u"S52-C", 40.0, 0.0, u",.n", false},
    {u"S52-C", 30.0, 123.0, u"\"zF", true},
};

void Draw(RasterCanvas* canvas, const TextCase& text, const Placement& at, ColourRef colour) {
    CanvasSelectFont(canvas, text.font, 0, 0, 0, 0, text.size, text.angle, colour);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    if (text.outlined) {
        CanvasDrawOutlinedPlainText(canvas, static_cast<i32>(at.x), static_cast<i32>(at.y),
                                    text.text, -1, RgbColour(255, 255, 255), colour);
    } else {
        CanvasDrawTextF(canvas, at.x, at.y, text.text, -1);
    }
}

class ShapeCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(fonts_, nullptr) << "system.mvf beside the test program"; }

    OwnedFontSet fonts_{FontSetLoad(u"system.mvf")};
};

// One canvas keeps the glyphs' coverage, the other keeps none and so fills every glyph; after
// each text both must hold the same pixels, in the mask mode too.
TEST_F(ShapeCacheTest, PaintsExactlyWhatFillingPaints) {
    for (const u32 maskMode : {0u, 1u}) {
        SCOPED_TRACE(maskMode);
        OwnedCanvas cached = MakeCanvas(kWidth, kHeight, fonts_.get());
        OwnedCanvas filled = MakeCanvas(kWidth, kHeight, fonts_.get());
        for (RasterCanvas* canvas : {cached.get(), filled.get()}) {
            Stripe(canvas);
            MaskTriangle(canvas, maskMode);
        }
        filled->shapeCacheRefused = true;
        u8 shade = 0;
        for (const TextCase& text : kTexts) {
            for (const Placement& at : kPlacements) {
                const ColourRef colour = RgbColour(shade, 255 - shade, 90);
                shade = static_cast<u8>(shade + 37);
                Draw(cached.get(), text, at, colour);
                Draw(filled.get(), text, at, colour);
                ASSERT_EQ(std::memcmp(cached->pixels.data(), filled->pixels.data(),
                                      sizeof(u16) * kWidth * kHeight),
                          0)
                    << "text " << (&text - kTexts) << " at " << at.x << ", " << at.y;
            }
        }
    }
}

// Memory for the cache refused: the glyphs are filled directly, the same pixels come out, and
// the memory is not asked for again with every glyph.
TEST_F(ShapeCacheTest, FillsDirectlyWhenTheCacheGetsNoMemory) {
    OwnedCanvas refused = MakeCanvas(kWidth, kHeight, fonts_.get());
    OwnedCanvas cached = MakeCanvas(kWidth, kHeight, fonts_.get());
    static int largeRequests = 0;
    largeRequests = 0;
    SetHeapRefusal([](u32 bytes) { return bytes >= (u32{16} << 10) && ++largeRequests > 0; });
    for (const Placement& at : kPlacements)
        Draw(refused.get(), kTexts[1], at, RgbColour(10, 20, 30));
    SetHeapRefusal(nullptr);
    for (const Placement& at : kPlacements)
        Draw(cached.get(), kTexts[1], at, RgbColour(10, 20, 30));
    SetOutOfMemory(false);
    EXPECT_EQ(refused->shapeCache, nullptr);
    EXPECT_TRUE(refused->shapeCacheRefused);
    EXPECT_LE(largeRequests, 2);  // one try, and one more after the system released memory
    EXPECT_NE(cached->shapeCache, nullptr);
    EXPECT_EQ(
        std::memcmp(refused->pixels.data(), cached->pixels.data(), sizeof(u16) * kWidth * kHeight),
        0);
}

// A label keeps what its few glyphs take, not room for the glyphs of many frames; thousands of
// texts at fresh sizes, angles and phases keep no more than the bound, and still paint exactly
// what filling paints.
TEST_F(ShapeCacheTest, HoldsWhatItsGlyphsTakeUpToABound) {
    OwnedCanvas cached = MakeCanvas(480, 640, fonts_.get());
    OwnedCanvas filled = MakeCanvas(480, 640, fonts_.get());
    filled->shapeCacheRefused = true;
    const u32 largest = LargestHeapRequest([&] {
        Draw(cached.get(), kTexts[0], Placement{20, 30}, RgbColour(10, 20, 30));
    });
    Draw(filled.get(), kTexts[0], Placement{20, 30}, RgbColour(10, 20, 30));
    EXPECT_LT(largest, u32{64} << 10);
    EXPECT_LT(GlyphCacheBytes(cached.get()), std::size_t{64} << 10);
    for (int i = 0; i < 1500; ++i) {
        const TextCase text{u"Tahoma", 8.0 + (i % 9), (i % 13) * 7.0, u"Schaan Vaduz", i % 5 == 0};
        const Placement at{20.0 + (i % 37) * 11.3, 30.0 + (i % 53) * 11.1};
        for (RasterCanvas* canvas : {cached.get(), filled.get()})
            Draw(canvas, text, at, RgbColour(i % 256, 80, 200));
    }
    EXPECT_TRUE(SamePixels(cached.get(), filled.get()));
    EXPECT_LE(GlyphCacheBytes(cached.get()), std::size_t{1} << 20);
}

// The glyphs of a street view's labels, thousands of small ones at fresh phases, are kept in
// little more than their coverage: the key, the box and the bounds of each take a few dozen
// bytes, not a hundred.
TEST_F(ShapeCacheTest, KeepsSmallGlyphsCompactly) {
    OwnedCanvas cached = MakeCanvas(480, 640, fonts_.get());
    OwnedCanvas filled = MakeCanvas(480, 640, fonts_.get());
    filled->shapeCacheRefused = true;
    constexpr TextCase kLabel{u"Tahoma", 8.0, 0.0, u"Vaduz", false};
    constexpr int kPhases = 700;  // 3500 glyphs, each at its own quarter phase
    for (int i = 0; i < kPhases; ++i) {
        const Placement at{20.0 + (i % 37) * 11.0 + (i % 16) / 16.0,
                           30.0 + (i % 53) * 11.0 + (i / 16) / 64.0};
        for (RasterCanvas* canvas : {cached.get(), filled.get()})
            Draw(canvas, kLabel, at, RgbColour(i % 256, 80, 200));
    }
    EXPECT_TRUE(SamePixels(cached.get(), filled.get()));
    const std::size_t glyphs = std::size_t{5} * kPhases;
    EXPECT_LE(GlyphCacheBytes(cached.get()), glyphs * 56) << GlyphCacheBytes(cached.get());
}

// A text direction beyond what the cache packs is filled each time, to the same pixels.
TEST_F(ShapeCacheTest, FillsDirectionsBeyondThePackedRange) {
    OwnedCanvas cached = MakeCanvas(kWidth, kHeight, fonts_.get());
    OwnedCanvas filled = MakeCanvas(kWidth, kHeight, fonts_.get());
    filled->shapeCacheRefused = true;
    for (RasterCanvas* canvas : {cached.get(), filled.get()}) {
        CanvasSelectFont(canvas, u"Tahoma", 0, 0, 0, 0, 10.0, 0.0, RgbColour(10, 20, 30));
        CanvasSetTextDirection(canvas, 40000, -100);
        for (const Placement& at : kPlacements)
            CanvasDrawTextF(canvas, at.x, at.y, u"Au", -1);
    }
    EXPECT_TRUE(SamePixels(cached.get(), filled.get()));
}

}  // namespace
}  // namespace mv

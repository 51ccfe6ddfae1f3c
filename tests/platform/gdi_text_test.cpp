#include "platform/fonts/gdi_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "support/bitmap_surface.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using platform::BackgroundMode;
using platform::ColourRef;
using platform::CreateFont;
using platform::Rect;
using platform::RgbColour;
using platform::Size;
using platform::TextAlign;
using platform::TextAlignX;
using platform::TextAlignY;
using platform::TextMetrics;
using platform::TextOutOptions;
using test::BitmapSurface;

using test::kBlue;
using test::kRed;
using test::kWhite;

Size Extent(platform::HDC dc, std::u16string_view text) {
    Size size{-1, -1};
    EXPECT_TRUE(platform::GetTextExtentExPoint(dc, text, 0, nullptr, {}, &size));
    return size;
}

TextMetrics Metrics(platform::HDC dc) {
    TextMetrics metrics;
    EXPECT_TRUE(platform::GetTextMetrics(dc, &metrics));
    return metrics;
}

// The smallest rectangle holding every pixel that is not `background`; empty when none.
Rect ChangedArea(const BitmapSurface& surface, ColourRef background) {
    Rect area{std::numeric_limits<i32>::max(), std::numeric_limits<i32>::max(), 0, 0};
    for (i32 y = 0; y < surface.bitmap().height; ++y) {
        for (i32 x = 0; x < surface.bitmap().width; ++x) {
            if (surface.At(x, y) == background) continue;
            area = Rect{std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                        std::max(area.bottom, y + 1)};
        }
    }
    return area.right == 0 ? Rect{} : area;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(GdiTextMetrics, DefaultFontIsSixteenPixels) {
    platform::DeviceContext dc;
    const TextMetrics metrics = Metrics(&dc);
    EXPECT_EQ(metrics.height - metrics.internalLeading, 16);
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    EXPECT_GT(metrics.ascent, 12);
    EXPECT_GT(metrics.descent, 2);
    EXPECT_EQ(Extent(&dc, u"M").cy, metrics.height);
}

TEST(GdiTextMetrics, HeightsGiveTheCharactersOrTheWholeCell) {
    platform::DeviceContext dc;
    const struct {
        i32 height;
        i32 em;  // height - internal leading
    } cases[] = {{-13, 13}, {-40, 40}, {0, 16}, {-1, 1}};
    for (const auto& c : cases) {
        dc.SelectFont(CreateFont(u"Tahoma", c.height));
        EXPECT_EQ(Metrics(&dc).height - Metrics(&dc).internalLeading, c.em) << c.height;
    }
    // A positive height asks for the whole cell: the font comes as close to it as whole
    // pixels allow.
    for (const i32 cell : {12, 19, 30, 64}) {
        dc.SelectFont(CreateFont(u"Tahoma", cell));
        EXPECT_NEAR(Metrics(&dc).height, cell, 1) << cell;
    }
    // Absurd heights are held to a size that can be drawn.
    for (const i32 height : {std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()}) {
        dc.SelectFont(CreateFont(u"Tahoma", height));
        EXPECT_GT(Metrics(&dc).height, 0);
    }
}

TEST(GdiTextMetrics, EveryFaceNameIsServedAndBoldIsWider) {
    platform::DeviceContext dc;
    dc.SelectFont(CreateFont(u"DejaVu Sans", -13));
    const Size plain = Extent(&dc, u"Maravel 1.0");
    for (const char16_t* face : {u"Tahoma", u"ARIAL", u"tahoma", u"Arial", u"No Such Face", u""}) {
        dc.SelectFont(CreateFont(face, -13));
        const Size size = Extent(&dc, u"Maravel 1.0");
        EXPECT_EQ(size.cx, plain.cx);
        EXPECT_EQ(size.cy, plain.cy);
    }
    dc.SelectFont(CreateFont(u"Tahoma", -13, platform::kBoldWeight));
    EXPECT_GT(Extent(&dc, u"Maravel 1.0").cx, plain.cx);
    dc.SelectFont(CreateFont(u"Tahoma", -13, platform::kNormalWeight, true));
    EXPECT_GT(Extent(&dc, u"Maravel 1.0").cx, 0);
}

TEST(GdiTextExtent, ExtentsGrowWithTheTextAndTellWhatFits) {
    platform::DeviceContext dc;
    EXPECT_LT(Extent(&dc, u"W").cx, Extent(&dc, u"WW").cx);
    EXPECT_LT(Extent(&dc, u"WW").cx, Extent(&dc, u"WWW").cx);
    EXPECT_LT(Extent(&dc, u"i").cx, Extent(&dc, u"W").cx);

    const std::u16string text = u"Drawing...";
    std::vector<i32> extents(text.size(), -1);
    Size size;
    i32 fit = -1;
    EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, 1000, &fit, extents, &size));
    EXPECT_EQ(fit, static_cast<i32>(text.size()));
    EXPECT_TRUE(std::is_sorted(extents.begin(), extents.end()));
    EXPECT_GT(extents.front(), 0);
    EXPECT_EQ(extents.back(), size.cx);
    for (std::size_t n = 0; n < text.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Extent(&dc, std::u16string_view(text).substr(0, n + 1)).cx, extents[n]);
        EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, extents[n], &fit, {}, nullptr));
        EXPECT_EQ(fit, static_cast<i32>(n + 1));
        EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, extents[n] - 1, &fit, {}, nullptr));
        EXPECT_EQ(fit, static_cast<i32>(n));
    }
    // A shorter array receives the first extents only.
    std::vector<i32> two(2, -1);
    EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, 0, nullptr, two, nullptr));
    EXPECT_EQ(two[1], extents[1]);
}

TEST(GdiTextExtent, SurrogatePairsAndBrokenOnesAreOneCharacterEach) {
    platform::DeviceContext dc;
    const std::u16string text = u"a\U0001F600b\xD800";
    std::vector<i32> extents(text.size(), -1);
    i32 fit = -1;
    Size size;
    EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, 1000, &fit, extents, &size));
    EXPECT_EQ(fit, 5);
    EXPECT_EQ(extents[1], extents[2]);
    EXPECT_LT(extents[0], extents[1]);
    EXPECT_LT(extents[3], extents[4]);
    EXPECT_EQ(extents[4], size.cx);
    // The pair fits as a whole or not at all.
    EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, text, extents[1] - 1, &fit, {}, nullptr));
    EXPECT_EQ(fit, 1);
}

TEST(GdiTextExtent, EmptyTextHasTheFontsHeightAndNoWidth) {
    platform::DeviceContext dc;
    Size size{-1, -1};
    i32 fit = -1;
    EXPECT_TRUE(platform::GetTextExtentExPoint(&dc, u"", 100, &fit, {}, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, Metrics(&dc).height);
    EXPECT_EQ(fit, 0);
}

TEST(GdiTextOut, CharactersLieInTheTextColourWithinTheExtent) {
    BitmapSurface surface(80, 40);
    surface.dc()->SetBackgroundMode(BackgroundMode::kTransparent);
    surface.dc()->SetTextColour(kRed);
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 5, 7, {}, nullptr, u"Hg"));
    const Size size = Extent(surface.dc(), u"Hg");
    const Rect area = ChangedArea(surface, kWhite);
    EXPECT_GE(area.left, 5);
    EXPECT_GE(area.top, 7);
    EXPECT_LE(area.right, 5 + size.cx);
    EXPECT_LE(area.bottom, 7 + size.cy);
    // The stem of the H is solid; the edges of characters are blends of red into white.
    std::size_t solid = 0;
    for (i32 y = 0; y < 40; ++y) {
        for (i32 x = 0; x < 80; ++x) {
            const ColourRef colour = surface.At(x, y);
            if (colour == kWhite) continue;
            EXPECT_EQ(platform::RedOf(colour), 255);
            solid += colour == kRed ? 1 : 0;
        }
    }
    EXPECT_GT(solid, 10u);
}

TEST(GdiTextOut, AlignmentPlacesTheOpaqueCell) {
    platform::DeviceContext measure;
    const Size size = Extent(&measure, u"Label");
    const TextMetrics metrics = Metrics(&measure);
    const i32 x = 50;
    const i32 y = 30;
    const struct {
        TextAlign align;
        Rect cell;
    } cases[] = {
        {{TextAlignX::kLeft, TextAlignY::kTop}, {x, y, x + size.cx, y + size.cy}},
        {{TextAlignX::kCenter, TextAlignY::kTop},
         {x - size.cx / 2, y, x - size.cx / 2 + size.cx, y + size.cy}},
        {{TextAlignX::kRight, TextAlignY::kTop}, {x - size.cx, y, x, y + size.cy}},
        {{TextAlignX::kLeft, TextAlignY::kBaseline},
         {x, y - metrics.ascent, x + size.cx, y + metrics.descent}},
        {{TextAlignX::kRight, TextAlignY::kBottom}, {x - size.cx, y - size.cy, x, y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align.horizontal) * 10 +
                     static_cast<int>(c.align.vertical));
        BitmapSurface surface(100, 60);
        surface.dc()->SetBackgroundColour(kBlue);
        surface.dc()->SetTextAlign(c.align);
        EXPECT_TRUE(platform::ExtTextOut(surface.dc(), x, y, {}, nullptr, u"Label"));
        ExpectRect(ChangedArea(surface, kWhite), c.cell);
        EXPECT_EQ(surface.At(c.cell.left, c.cell.top), kBlue);
        EXPECT_EQ(surface.At(c.cell.right - 1, c.cell.bottom - 1), kBlue);
    }
}

TEST(GdiTextOut, EscapementTurnsTheTextCounterClockwise) {
    const Size size = Extent(BitmapSurface(1, 1).dc(), u"Up");
    BitmapSurface surface(60, 60);
    surface.dc()->SetBackgroundColour(kBlue);
    surface.dc()->SelectFont(CreateFont(u"Tahoma", -16, platform::kNormalWeight, false, 900));
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 10, 50, {}, nullptr, u"Up"));
    // Left and top of the text lie at (10, 50): it runs upward, its top toward the left.
    ExpectRect(ChangedArea(surface, kWhite), Rect{10, 50 - size.cx, 10 + size.cy, 50});

    // At 45 degrees the opaque cell is a turned rectangle; its bounds follow from the corners.
    const TextMetrics metrics = Metrics(surface.dc());
    BitmapSurface slanted(80, 80);
    slanted.dc()->SetBackgroundColour(kBlue);
    slanted.dc()->SetTextAlign({TextAlignX::kLeft, TextAlignY::kBaseline});
    slanted.dc()->SelectFont(CreateFont(u"Tahoma", -16, platform::kNormalWeight, false, 450));
    EXPECT_TRUE(platform::ExtTextOut(slanted.dc(), 20, 60, {}, nullptr, u"Up"));
    const f64 k = std::sqrt(0.5);
    const Rect area = ChangedArea(slanted, kWhite);
    EXPECT_NEAR(area.left, 20 - k * metrics.ascent, 1.0);
    EXPECT_NEAR(area.right, 20 + k * (size.cx + metrics.descent), 1.0);
    EXPECT_NEAR(area.top, 60 - k * (size.cx + metrics.ascent), 1.0);
    EXPECT_NEAR(area.bottom, 60 + k * metrics.descent, 1.0);
}

TEST(GdiTextOut, UnderlineAndStrikeOutRunTheWholeTextAndTurnWithIt) {
    const Size size = Extent(BitmapSurface(1, 1).dc(), u"Mi");
    // Rows (columns when turned) along which every pixel of the text's run is text-coloured.
    const auto fullRuns = [&](bool underline, bool strikeOut, i32 escapement) {
        BitmapSurface surface(60, 60);
        surface.dc()->SetBackgroundMode(BackgroundMode::kTransparent);
        surface.dc()->SetTextColour(kRed);
        surface.dc()->SetTextAlign({TextAlignX::kLeft, TextAlignY::kBaseline});
        platform::Font font =
            CreateFont(u"Tahoma", -16, platform::kNormalWeight, false, escapement);
        font.underline = underline;
        font.strikeOut = strikeOut;
        surface.dc()->SelectFont(font);
        EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 10, 40, {}, nullptr, u"Mi"));
        std::vector<i32> runs;  // pixels below the baseline (right of it when turned)
        for (i32 d = -20; d <= 10; ++d) {
            bool full = true;
            for (i32 t = 0; t < size.cx && full; ++t) {
                full = escapement == 0 ? surface.At(10 + t, 40 + d) == kRed
                                       : surface.At(10 + d, 39 - t) == kRed;
            }
            if (full) runs.push_back(d);
        }
        return runs;
    };
    EXPECT_TRUE(fullRuns(false, false, 0).empty());
    const std::vector<i32> under = fullRuns(true, false, 0);
    ASSERT_FALSE(under.empty());
    EXPECT_GE(under.front(), 0);
    EXPECT_LE(under.back(), 4);
    const std::vector<i32> through = fullRuns(false, true, 0);
    ASSERT_FALSE(through.empty());
    EXPECT_LT(through.back(), -2);
    EXPECT_GT(through.front(), -10);
    std::vector<i32> both = under;
    both.insert(both.begin(), through.begin(), through.end());
    EXPECT_EQ(fullRuns(true, true, 0), both);
    // Turned to run upward, the underline lies right of the run, as far off as it lies below
    // the upright text.
    const std::vector<i32> turned = fullRuns(true, false, 900);
    EXPECT_EQ(turned, under);
}

TEST(GdiTextOut, ClippingAndOpaqueRectangle) {
    BitmapSurface surface(80, 40);
    surface.dc()->SetBackgroundMode(BackgroundMode::kTransparent);
    surface.dc()->SetBackgroundColour(kBlue);
    surface.dc()->SetTextColour(kRed);
    const Rect clip{10, 10, 20, 30};
    EXPECT_TRUE(
        platform::ExtTextOut(surface.dc(), 5, 8, TextOutOptions{false, true}, &clip, u"WWWW"));
    const Rect area = ChangedArea(surface, kWhite);
    EXPECT_GE(area.left, clip.left);
    EXPECT_GE(area.top, clip.top);
    EXPECT_LE(area.right, clip.right);
    EXPECT_LE(area.bottom, clip.bottom);
    EXPECT_NE(area.right, 0);

    surface.Fill(kWhite);
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 0, 0, TextOutOptions{true, false}, &clip, u""));
    ExpectRect(ChangedArea(surface, kWhite), clip);
    EXPECT_EQ(surface.At(15, 20), kBlue);
}

TEST(GdiTextOut, CyrillicHasItsOwnCharacters) {
    // U+E000 has no character in the font: it is drawn as the missing-character box.
    BitmapSurface missing(40, 30);
    EXPECT_TRUE(platform::ExtTextOut(missing.dc(), 2, 2, {}, nullptr, u"\uE000"));
    for (const char16_t* text : {u"\u0416", u"\u044F", u"\u0414"}) {  // Ж я Д
        BitmapSurface surface(40, 30);
        EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 2, 2, {}, nullptr, text));
        EXPECT_NE(surface.pixels(), missing.pixels());
        EXPECT_NE(ChangedArea(surface, kWhite).right, 0);
    }
    platform::DeviceContext dc;
    EXPECT_GT(Extent(&dc, u"\u041C\u043E\u0441\u043A\u0432\u0430").cx, Extent(&dc, u"\u041C").cx);
}

TEST(GdiTextOut, EmptyTextAndFarAwayTextAreHarmless) {
    BitmapSurface surface(20, 20);
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 5, 5, {}, nullptr, u""));
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 5, 5, TextOutOptions{true, true}, nullptr, u""));
    for (const i32 far : {std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()}) {
        EXPECT_TRUE(platform::ExtTextOut(surface.dc(), far, far, {}, nullptr, u"Far away"));
        EXPECT_TRUE(platform::ExtTextOut(surface.dc(), far, 5, {}, nullptr, u"Far away"));
    }
    surface.dc()->SetTextAlign({TextAlignX::kRight, TextAlignY::kBottom});
    surface.dc()->SelectFont(CreateFont(u"Arial", -16, platform::kNormalWeight, false, 1234));
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), std::numeric_limits<i32>::min(), 0, {}, nullptr,
                                     u"Far away"));
    ExpectRect(ChangedArea(surface, kWhite), Rect{});
}

TEST(GdiTextOut, NeedsAContextAndDrawingNeedsABitmap) {
    platform::DeviceContext bare;
    Size size;
    TextMetrics metrics;
    EXPECT_FALSE(platform::ExtTextOut(&bare, 0, 0, {}, nullptr, u"x"));
    EXPECT_TRUE(platform::GetTextExtentExPoint(&bare, u"x", 0, nullptr, {}, &size));
    EXPECT_FALSE(platform::ExtTextOut(nullptr, 0, 0, {}, nullptr, u"x"));
    EXPECT_FALSE(platform::GetTextExtentExPoint(nullptr, u"x", 0, nullptr, {}, &size));
    EXPECT_FALSE(platform::GetTextMetrics(nullptr, &metrics));
    EXPECT_TRUE(platform::GetTextMetrics(&bare, nullptr));
}

// Threads share the faces and the glyphs kept of them: each draws what it would draw alone.
TEST(GdiTextOut, ThreadsMeasureAndDrawTogether) {
    const auto draw = [](int i, BitmapSurface& surface) {
        surface.dc()->SelectFont(CreateFont(u"Tahoma", -10 - i, i * 300, false, i * 450));
        return platform::ExtTextOut(surface.dc(), 30, 15, {}, nullptr, u"Maravel");
    };
    std::vector<std::vector<u16>> alone;
    for (int i = 0; i < 4; ++i) {
        BitmapSurface surface(60, 30);
        ASSERT_TRUE(draw(i, surface));
        alone.push_back(surface.pixels());
    }
    std::vector<std::future<bool>> workers;
    for (int i = 0; i < 4; ++i) {
        workers.push_back(std::async(std::launch::async, [i, &alone, &draw] {
            BitmapSurface surface(60, 30);
            bool same = draw(i, surface);
            const Size first = Extent(surface.dc(), u"Maravel");
            for (int round = 0; round < 50; ++round) {
                surface.Fill(kWhite);
                same = same && draw(i, surface) && surface.pixels() == alone[i];
                same = same && Extent(surface.dc(), u"Maravel").cx == first.cx;
            }
            return same;
        }));
    }
    for (auto& worker : workers)
        EXPECT_TRUE(worker.get());
}

}  // namespace
}  // namespace mv

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "canvas_fixture.h"
#include "core/graphics/font_set.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "platform/text/text.h"
#include "support/debug_output_capture.h"
#include "support/test_colours.h"
#include "support/test_numbers.h"
#include "test_font.h"

namespace mv {
namespace {

using platform::RgbColour;
using test::MakeCanvas;
using test::PixelAt;

using test::kInf;
using test::kNaN;
using test::kWhite;

OwnedFontSet ThreeFonts() {
    return test::LoadTestFonts(
        {test::TestFont(u"TestSans"), test::TestFont(u"Tahoma"), test::TestFont(u"S52-Sym")});
}

// The box of pixels drawn fully (0xFFFF); left > right when there are none.
struct Box {
    i32 left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

Box SolidBox(const RasterCanvas* canvas, i32 fromY = 0, i32 toY = -1) {
    Box box;
    if (toY < 0) toY = canvas->height - 1;
    for (i32 y = fromY; y <= toY; ++y) {
        for (i32 x = 0; x < canvas->width; ++x) {
            if (PixelAt(canvas, x, y) != 0xFFFF) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// 32 pixels a line, width factor 100 and no spacing: a unit of the font is 1/8 pixel across
// and down, 'A' is 16 pixels wide from the cell's top to the baseline (24 pixels) and advances
// 20 pixels, 'B' fills a 32 x 32 cell.
void SelectLarge(RasterCanvas* canvas, u32 align) {
    ASSERT_EQ(CanvasSelectFontEx(canvas, u"TestSans", 0, 0, 0, 0, 32.0, 100.0, 0.0, 0.0, kWhite),
              1);
    CanvasSetTextAlign(canvas, align);
}

TEST(FindFont, NamesMatchByTheirBeginningWithoutRegardToCase) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    struct Case {
        const char16_t* request;
        int font;
    };
    const Case cases[] = {
        {u"S52-C", 2}, {u"S52-", 2},  {u"tahoma", 1},     {u"Taho", 1}, {u"TAHOMA", 1},
        {u"Arial", 0}, {u"s52-C", 0}, {u"TahomaBold", 0}, {u"", 0},     {u"S52-Symbols", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.request));
        EXPECT_EQ(CanvasFindFont(canvas.get(), c.request, 0, 0, 0, 0), 1);
        EXPECT_EQ(canvas->text.font, &fonts->fonts[c.font]);
        EXPECT_EQ(std::u16string(canvas->text.selectedName), c.request);
    }
    const std::u16string longName(40, u'x');
    EXPECT_EQ(CanvasFindFont(canvas.get(), longName.c_str(), 0, 0, 0, 0), 1);
    EXPECT_EQ(std::u16string(canvas->text.selectedName), longName.substr(0, 31));
    EXPECT_EQ(CanvasFindFont(canvas.get(), nullptr, 0, 0, 0, 0), 0);
}

TEST(FindFont, WithoutFontsNothingIsSelectedAndNothingDrawn) {
    const OwnedFontSet empty(FontSetLoadFromBytes(std::vector<u8>{92, 0, 0}));
    ASSERT_NE(empty, nullptr);
    for (const FontSet* fonts :
         {static_cast<const FontSet*>(empty.get()), static_cast<const FontSet*>(nullptr)}) {
        const auto canvas = MakeCanvas(16, 16, fonts);
        EXPECT_EQ(CanvasSelectFont(canvas.get(), u"Tahoma", 0, 0, 0, 0, 14.0, 0.0, kWhite), 0);
        EXPECT_EQ(CanvasFindFont(canvas.get(), u"Tahoma", 0, 0, 0, 0), 0);
        EXPECT_EQ(canvas->text.font, nullptr);
        CanvasDrawText(canvas.get(), 2, 2, u"AB", -1);
        platform::Size extent{-1, -1};
        EXPECT_EQ(CanvasGetTextExtent(canvas.get(), &extent, u"AB", -1), 0);
        EXPECT_EQ(SolidBox(canvas.get()), Box{});
    }
}

TEST(SelectFont, ValuesOutOfRangeChangeNothing) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    struct Case {
        f64 size, widthFactor, spacing, angle;
        i32 result;
    };
    const Case cases[] = {
        {2.9, 95, 5, 0, 0},    {3.0, 95, 5, 0, 1},    {1500.0, 95, 5, 0, 1}, {1500.5, 95, 5, 0, 0},
        {kNaN, 95, 5, 0, 0},   {kInf, 95, 5, 0, 0},   {14, 29.9, 5, 0, 0},   {14, 30.0, 5, 0, 1},
        {14, 300.0, 5, 0, 1},  {14, 300.1, 5, 0, 0},  {14, kNaN, 5, 0, 0},   {14, 95, -70.0, 0, 1},
        {14, 95, -70.1, 0, 0}, {14, 95, 300.0, 0, 1}, {14, 95, 300.1, 0, 0}, {14, 95, 5, kNaN, 0},
        {14, 95, 5, -kInf, 0}, {14, 95, 5, 1e9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size << " " << c.widthFactor << " " << c.spacing << " " << c.angle);
        CanvasSelectFont(canvas.get(), u"Tahoma", 0, 0, 0, 0, 20.0, 10.0, kWhite);
        const Font* const fontBefore = canvas->text.font;
        const f64 sizeBefore = canvas->text.size;
        EXPECT_EQ(CanvasSelectFontEx(canvas.get(), u"S52-A", 0, 0, 0, 0, c.size, c.widthFactor,
                                     c.spacing, c.angle, 0),
                  c.result);
        EXPECT_EQ(canvas->text.font == fontBefore, c.result == 0);
        EXPECT_EQ(canvas->text.size == sizeBefore, c.result == 0 || c.size == 20.0);
    }
    EXPECT_EQ(CanvasSetTextSize(canvas.get(), 2.9), 0);
    EXPECT_EQ(CanvasSetTextSize(canvas.get(), kNaN), 0);
    EXPECT_EQ(CanvasSetTextAngle(canvas.get(), kInf), 0);
    EXPECT_EQ(canvas->text.size, 14.0);  // from the last accepted selection
}

TEST(SelectFont, ScalesFollowSizeWidthAndSpacing) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    struct Case {
        f64 size, widthFactor, spacing;
        i32 ky, kx, sp;
    };
    const Case cases[] = {
        {14, 95, 5, 56, 53, 340},  // the defaults of CanvasSelectFont
        {10, 100, 0, 40, 40, 0},
        {3, 30, -70, 12, 4, -322},  // truncated toward zero
        {1500, 300, 300, 6000, 18000, 6912000},
    };
    for (const Case& c : cases) {
        CanvasSelectFontEx(canvas.get(), u"Tahoma", 0, 0, 0, 0, c.size, c.widthFactor, c.spacing,
                           0.0, 0);
        EXPECT_EQ(canvas->text.ky, c.ky) << c.size;
        EXPECT_EQ(canvas->text.kx, c.kx) << c.size;
        EXPECT_EQ(canvas->text.sp, c.sp) << c.size;
    }
    CanvasSetTextSize(canvas.get(), 20.0);
    EXPECT_EQ(canvas->text.ky, 80);
}

TEST(TextDirection, AnglesGiveTruncatedVectors) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    struct Case {
        f64 angle;
        i32 c, s;
    };
    const Case cases[] = {{0, 256, 0},    {90, 0, -255}, {45, 181, -181}, {30, 221, -127},
                          {180, -255, 0}, {270, 0, 255}, {-90, 0, 255},   {360, 255, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CanvasSetTextAngle(canvas.get(), c.angle), 1);
        EXPECT_EQ(canvas->text.c, c.c) << c.angle;
        EXPECT_EQ(canvas->text.s, c.s) << c.angle;
    }
    // A direction set directly forgets the angle, so that angle 0 is computed again; the same
    // stored angle (-1 now) is not.
    CanvasSetTextAngle(canvas.get(), 0.0);
    EXPECT_EQ(CanvasSetTextDirection(canvas.get(), 7, 7), 1);
    EXPECT_EQ(canvas->text.angle, -1.0);
    CanvasSetTextAngle(canvas.get(), -1.0);
    EXPECT_EQ(canvas->text.c, 7);
    CanvasSetTextAngle(canvas.get(), 0.0);
    EXPECT_EQ(canvas->text.c, 256);
    EXPECT_EQ(canvas->text.s, 0);
}

TEST(TextLayout, LinesAndExtents) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    CanvasSelectFont(canvas.get(), u"TestSans", 0, 0, 0, 0, 14.0, 0.0, kWhite);
    // kx 53, sp 340: 'A' is 340 + 160 x 53 = 8820, 'B' 340 + 256 x 53 = 13908 (1/1024 pixel);
    // the glyph of code 0 (advance 30) measures every character the map lacks.
    struct Case {
        const char16_t* text;
        i32 length;
        i32 cx, cy;
        const char* debug;
    };
    const Case cases[] = {
        {u"A", -1, 8, 14, ""},
        {u"AB\nA", -1, 22, 28, ""},
        {u"A\nAB", 4, 22, 28, ""},
        {u"AB", 1, 8, 14, ""},
        {u"", -1, 0, 14, ""},
        {u"\n\n", -1, 0, 42, ""},
        {u"\u0400", -1, 1, 14, "Character 0x0400 (\u0400) does not exist in the font TestSans\n"},
        {u"C", -1, 1, 14, "Character 0x0043 (C) does not exist in the font TestSans\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.text));
        test::DebugOutputCapture debug;
        platform::Size extent;
        ASSERT_EQ(CanvasGetTextExtent(canvas.get(), &extent, c.text, c.length), 1);
        EXPECT_EQ(extent.cx, c.cx);
        EXPECT_EQ(extent.cy, c.cy);
        EXPECT_EQ(debug.Take(), c.debug);
    }
    CanvasSelectFont(canvas.get(), u"TestSans", 1, 0, 0, 0, 14.0, 0.0, kWhite);  // bold
    platform::Size bold;
    CanvasGetTextExtent(canvas.get(), &bold, u"A", -1);
    EXPECT_EQ(bold.cx, (340 + test::kAdvanceABold * 53) >> 10);
}

TEST(TextLayout, MetricsAtTheTextSize) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(8, 8, fonts.get());
    CanvasSelectFont(canvas.get(), u"TestSans", 0, 0, 0, 0, 14.0, 0.0, kWhite);
    platform::TextMetrics metrics{9, 9, 9, 9};
    ASSERT_EQ(CanvasGetFontMetrics(canvas.get(), &metrics), 1);
    EXPECT_EQ(metrics.height, 14);
    EXPECT_EQ(metrics.ascent, 11);          // 192 x 14 / 256 = 10.5
    EXPECT_EQ(metrics.descent, 4);          // 3.5
    EXPECT_EQ(metrics.internalLeading, 2);  // 1.75
}

TEST(TextDraw, AlignmentPlacesTheReferencePoint) {
    const OwnedFontSet fonts = ThreeFonts();
    struct Case {
        const char* name;
        u32 align;
        Box box;
    };
    // 'A' at (40, 40): a 16 x 24 box from the cell's top to the baseline. Fills blend the row
    // below an edge's upper end and do not count the last quarter column, so the solid pixels
    // start one row below the box's top and end one column short of its right.
    const Case cases[] = {
        {"top left", 0, {40, 41, 55, 63}},
        {"baseline", kAlignBaseline, {40, 17, 55, 39}},
        {"bottom: the cell's bottom 8 pixels below the baseline", kAlignBottom, {40, 9, 55, 31}},
        {"right: the advance ends at the point", kAlignRight, {20, 41, 35, 63}},
        {"centre", kAlignCentre, {30, 41, 45, 63}},
        {"16 counts as top, 4 as left", 16 | 4, {40, 41, 55, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canvas = MakeCanvas(100, 100, fonts.get());
        SelectLarge(canvas.get(), c.align);
        CanvasDrawText(canvas.get(), 40, 40, u"A", 1);
        EXPECT_EQ(SolidBox(canvas.get()), c.box);
    }
}

TEST(TextDraw, CentredLinesShareTheWidestLinesCentre) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(200, 100, fonts.get());
    SelectLarge(canvas.get(), kAlignCentre);
    CanvasDrawText(canvas.get(), 100, 10, u"A\nBB", -1);
    // "BB" is 64 pixels wide from 68; "A" advances 20 and starts 22 further in.
    EXPECT_EQ(SolidBox(canvas.get(), 0, 40), (Box{90, 11, 105, 33}));
    EXPECT_EQ(SolidBox(canvas.get(), 41, 99), (Box{68, 43, 131, 73}));
}

TEST(TextDraw, CharactersTheMapLacks) {
    const OwnedFontSet fonts = ThreeFonts();
    struct Case {
        const char16_t* text;
        Box box;
    };
    // Beyond the map: the glyph of code 0 (a bar 20 units wide, cell top to baseline); inside
    // the map with entry 0: glyph 0 (the box -10..50 x 200..300).
    const Case cases[] = {{u"\u0400", {40, 41, 41, 63}}, {u"C", {39, 50, 45, 60}}};
    for (const Case& c : cases) {
        test::DebugOutputCapture debug;
        const auto canvas = MakeCanvas(100, 100, fonts.get());
        SelectLarge(canvas.get(), 0);
        CanvasDrawText(canvas.get(), 40, 40, c.text, -1);
        EXPECT_EQ(SolidBox(canvas.get()), c.box) << platform::Utf16ToUtf8(c.text);
    }
}

TEST(TextDraw, ReferencePointsBeyondTheLimitDrawNothing) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(100, 100, fonts.get());
    SelectLarge(canvas.get(), 0);
    CanvasDrawTextF(canvas.get(), kNaN, 10.0, u"B", -1);
    CanvasDrawTextF(canvas.get(), 10.0, kInf, u"B", -1);
    CanvasDrawText(canvas.get(), 8192, 10, u"B", -1);
    CanvasDrawText(canvas.get(), 10, -8192, u"B", -1);
    CanvasDrawText(canvas.get(), 10, 10, nullptr, -1);
    EXPECT_EQ(SolidBox(canvas.get()), Box{});
    CanvasDrawText(canvas.get(), -8191, 8191, u"B", -1);
    CanvasDrawTextF(canvas.get(), 10.0, 10.0, u"B", -1);
    EXPECT_EQ(SolidBox(canvas.get()), (Box{10, 11, 41, 41}));
}

TEST(TextDraw, TurnedTextFollowsItsDirection) {
    const OwnedFontSet fonts = ThreeFonts();
    struct Case {
        i32 c, s;
        Box box;
    };
    // 'B' (32 x 32) at (50, 50), top-left aligned: the cell lies to the left of the baseline's
    // direction (y down), so turned straight down it lies to the west, turned up to the east.
    const Case cases[] = {{256, 0, {50, 51, 81, 81}},
                          {0, 256, {18, 51, 49, 81}},
                          {0, -256, {50, 19, 81, 49}},
                          {-256, 0, {18, 19, 49, 49}}};
    for (const Case& c : cases) {
        const auto canvas = MakeCanvas(100, 100, fonts.get());
        SelectLarge(canvas.get(), 0);
        CanvasSetTextDirection(canvas.get(), c.c, c.s);
        CanvasDrawText(canvas.get(), 50, 50, u"B", 1);
        EXPECT_EQ(SolidBox(canvas.get()), c.box) << c.c << "," << c.s;
    }
}

TEST(TextDraw, HugeDirectionsAndLongTextsStayInRange) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(64, 64, fonts.get());
    ASSERT_EQ(CanvasSelectFontEx(canvas.get(), u"TestSans", 0, 0, 1, 0, 1500.0, 300.0, 300.0, 0.0,
                                 kWhite),
              1);
    CanvasSetTextAlign(canvas.get(), kAlignBottom | kAlignCentre);
    CanvasSetTextDirection(canvas.get(), std::numeric_limits<i32>::max(),
                           std::numeric_limits<i32>::min());
    const std::u16string text(2000, u'B');
    CanvasDrawText(canvas.get(), 8191, -8191, (text + u"\n" + text).c_str(), -1);
    // Two lines of 2000 glyphs stretched 2^23 times, laid up and to the right of a point far
    // above the canvas, leave it untouched...
    EXPECT_EQ(SolidBox(canvas.get()), Box{});
    // ...and the canvas draws the next text as ever.
    SelectLarge(canvas.get(), 0);
    CanvasSetTextDirection(canvas.get(), 256, 0);
    CanvasDrawText(canvas.get(), 10, 10, u"B", 1);
    EXPECT_EQ(SolidBox(canvas.get()), (Box{10, 11, 41, 41}));
}

TEST(TextDraw, OutlinedTextLeavesTheRequestedStyleAndFill) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(100, 100, fonts.get());
    SelectLarge(canvas.get(), 0);
    const Font& font = fonts->fonts[0];
    CanvasDrawOutlinedText(canvas.get(), 10, 10, u"A", 1, 1, 0, 0, RgbColour(1, 2, 3), kWhite);
    EXPECT_EQ(canvas->text.colour, kWhite);
    EXPECT_EQ(canvas->text.advances, font.advances.data() + 1 * 4);  // slot 1: bold
    EXPECT_EQ(SolidBox(canvas.get()), (Box{10, 11, 25, 33}));
    CanvasDrawOutlinedPlainText(canvas.get(), 10, 10, u"A", 1, RgbColour(1, 2, 3), kWhite);
    EXPECT_EQ(canvas->text.advances, font.advances.data());  // slot 0
    EXPECT_EQ(canvas->text.underline, 0u);
}

TEST(TextDraw, UnderlineRunsBelowTheBaseline) {
    const OwnedFontSet fonts = ThreeFonts();
    const auto canvas = MakeCanvas(100, 100, fonts.get());
    ASSERT_EQ(
        CanvasSelectFontEx(canvas.get(), u"TestSans", 0, 0, 1, 0, 32.0, 100.0, 0.0, 0.0, kWhite),
        1);
    CanvasDrawText(canvas.get(), 10, 10, u"AA", 2);
    // From ascent + 148 = 340 to 355 units, 26.5 to 28.4 pixels below the cell's top at 10;
    // as long as the line's advances, 40 pixels.
    EXPECT_EQ(SolidBox(canvas.get(), 36, 99), (Box{10, 37, 49, 37}));
}

}  // namespace
}  // namespace mv

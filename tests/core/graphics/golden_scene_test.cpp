// One scene through every drawing operation of the canvas, compared pixel for pixel with the
// checked-in picture: rectangles, gradients, blending, anti-aliased polygons with holes, the
// mask, thin, thick and chamfered lines, texts in every alignment at 0, 30 and 90 degrees,
// outlined and underlined text, and every symbol of the symbol font.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "core/graphics/canvas_path.h"
#include "core/graphics/canvas_rect.h"
#include "core/graphics/font_set.h"
#include "core/graphics/gradient.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"
#include "core/graphics/thin_line.h"
#include "support/golden_image.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using platform::RgbColour;

using test::kBlack;
using test::kWhite;
constexpr ColourRef kSceneRed = RgbColour(220, 30, 30);
constexpr ColourRef kSceneGreen = RgbColour(0, 150, 60);
constexpr ColourRef kSceneBlue = RgbColour(20, 60, 210);
constexpr ColourRef kSceneYellow = RgbColour(255, 220, 0);

void AddPolygon(RasterCanvas* canvas, std::initializer_list<std::pair<f64, f64>> points) {
    u8 kind = kPointMove;
    for (const auto& [x, y] : points) {
        CanvasAddPoint(canvas, x, y, kind);
        kind = kPointLine;
    }
    CanvasEndFigure(canvas);
}

void AddCircle(RasterCanvas* canvas, f64 cx, f64 cy, f64 r) {
    for (int i = 0; i < 48; ++i) {
        const f64 a = i * 3.14159265358979 / 24;
        CanvasAddPoint(canvas, cx + r * std::cos(a), cy + r * std::sin(a),
                       i == 0 ? kPointMove : kPointLine);
    }
    CanvasEndFigure(canvas);
}

void DrawRectangles(RasterCanvas* canvas) {
    CanvasFillRect(canvas, 10, 10, 90, 70, kSceneBlue);
    CanvasFrameRect(canvas, 100, 10, 170, 70, kSceneRed);
    CanvasFrameRect(canvas, 103, 13, 167, 67, kSceneGreen);
    CanvasFillRectAlpha(canvas, 40, 40, 140, 100, kSceneYellow, 160);
    CanvasFillRectAlpha(canvas, 70, 55, 160, 120, kSceneGreen, 96);
    CanvasFrameRectAlpha(canvas, 20, 80, 60, 120, kBlack, 128);
    CanvasHLineAlpha(canvas, 10, 170, 128, kSceneRed, 200);
    CanvasVLineAlpha(canvas, 175, 10, 130, kSceneBlue, 64);
    CanvasHLine(canvas, 10, 170, 133, kBlack);
    CanvasVLine(canvas, 178, 10, 130, kBlack);
}

void DrawGradients(RasterCanvas* canvas) {
    CanvasGradientRect(canvas, 190, 10, 250, 130, kSceneBlue, kWhite);
    CanvasGradientRect(canvas, 260, 130, 320, 10, kSceneBlue, kWhite);  // y2 above y1: c2 on top
    CanvasFillRect(canvas, 330, 10, 470, 130, kSceneGreen);
    CanvasGradientRectAlpha(canvas, 340, 20, 460, 120, kSceneYellow, kSceneRed, 256, 0);
    CanvasGradientRectAlpha(canvas, 400, 30, 450, 110, kWhite, kWhite, 0, 256);
}

void DrawPolygons(RasterCanvas* canvas) {
    // A star with a square hole, and a ring: holes by the even-odd rule.
    CanvasBeginPath(canvas);
    AddPolygon(canvas, {{60, 150},
                        {75, 190},
                        {115, 190},
                        {83, 215},
                        {95, 255},
                        {60, 230},
                        {25, 255},
                        {37, 215},
                        {5, 190},
                        {45, 190}});
    AddPolygon(canvas, {{50, 195}, {70, 195}, {70, 215}, {50, 215}});
    CanvasFillPath(canvas, kSceneRed);
    CanvasBeginPath(canvas);
    AddCircle(canvas, 160, 200, 45);
    AddCircle(canvas, 168.3, 195.6, 22.5);
    CanvasFillPath(canvas, kSceneBlue);
    // Two overlapping squares in one path leave their overlap empty.
    CanvasBeginPath(canvas);
    AddPolygon(canvas, {{220, 160}, {270, 160}, {270, 210}, {220, 210}});
    AddPolygon(canvas, {{245, 185}, {295, 185}, {295, 235}, {245, 235}});
    CanvasSetColour(canvas, kSceneGreen);
    CanvasFillPath(canvas, kCurrentColour);
    // Stripes painted only where the mask holds a circle.
    CanvasClearMask(canvas, 0);
    CanvasBeginPath(canvas);
    AddCircle(canvas, 350, 205, 40);
    CanvasMaskPath(canvas, 1);
    CanvasSetMaskMode(canvas, 1);
    for (int i = 0; i < 8; ++i) {
        CanvasBeginPath(canvas);
        const f64 x = 300 + i * 14;
        AddPolygon(canvas, {{x, 160}, {x + 7, 160}, {x + 27, 250}, {x + 20, 250}});
        CanvasFillPath(canvas, i % 2 == 0 ? kBlack : kSceneYellow);
    }
    CanvasSetMaskMode(canvas, 0);
}

void DrawLines(RasterCanvas* canvas) {
    for (int i = 0; i <= 12; ++i) {
        const f64 a = i * 3.14159265358979 / 24;
        CanvasDrawThinLine(canvas, 420, 250, 420 + static_cast<i32>(55 * std::cos(a)),
                           250 - static_cast<i32>(90 * std::sin(a)), kBlack);
    }
    for (int w = 2; w <= 8; ++w) {
        CanvasDrawLine(canvas, 10, 250 + 8 * w, 130, 270 + 6 * w, w, kSceneBlue);
    }
    CanvasSetPenWidth(canvas, 6);
    CanvasDrawLine(canvas, 150, 320, 200, 270, -1, kSceneRed);
    for (int i = 0; i < 4; ++i) {
        CanvasDrawChamferedLine(canvas, 220 + 30 * i, 275, 240 + 35 * i, 330 - 10 * i, 4 + 3 * i,
                                kSceneGreen);
    }
    CanvasDrawLineF(canvas, 360.3, 280.7, 470.6, 300.2, 7.5, kBlack);
    CanvasDrawFlatLineF(canvas, 360.3, 310.7, 470.6, 330.2, 7.5, kBlack);
    CanvasDrawLineF(canvas, 360.0, 295.0, 470.0, 315.0, 1.0, kSceneRed);
}

// Nine alignments of one angle around reference points marked with a small cross.
void DrawAlignments(RasterCanvas* canvas, i32 left, i32 top, f64 angle) {
    static constexpr u32 kVertical[] = {0, kAlignBaseline, kAlignBottom};
    static constexpr u32 kHorizontal[] = {0, kAlignCentre, kAlignRight};
    static constexpr const char16_t* kNames[] = {u"Left", u"Центр", u"Right"};
    CanvasSelectFont(canvas, u"Tahoma", 0, 0, 0, 0, 11.0, angle, kBlack);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const i32 x = left + 30 + column * 50 - (angle == 90.0 ? 20 : 0);
            const i32 y = top + 20 + row * 55;
            CanvasHLine(canvas, x - 3, x + 3, y, kSceneRed);
            CanvasVLine(canvas, x, y - 3, y + 3, kSceneRed);
            CanvasSetTextAlign(canvas, kVertical[row] | kHorizontal[column]);
            CanvasDrawText(canvas, x, y, kNames[column], -1);
        }
    }
}

void DrawTexts(RasterCanvas* canvas) {
    DrawAlignments(canvas, 0, 335, 0.0);
    DrawAlignments(canvas, 160, 335, 30.0);
    DrawAlignments(canvas, 330, 335, 90.0);

    CanvasSelectFont(canvas, u"Tahoma", 1, 0, 1, 0, 16.0, 0.0, kSceneBlue);
    CanvasSetTextAlign(canvas, kAlignCentre);
    CanvasDrawText(canvas, 90, 510, u"Bold, underlined\nи две строки", -1);
    CanvasFillRect(canvas, 175, 500, 320, 540, RgbColour(60, 60, 80));
    CanvasSelectFont(canvas, u"tahoma", 0, 0, 0, 0, 20.0, 0.0, kBlack);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    CanvasDrawOutlinedText(canvas, 190, 530, u"Outlined Ёж", -1, 0, 0, 0, kWhite, kSceneRed);
    CanvasSelectFont(canvas, u"Tahoma", 1, 0, 0, 0, 13.0, -15.0, kBlack);
    CanvasDrawOutlinedText(canvas, 340, 520, u"Halo 1:25 000", -1, 1, 0, 0, kSceneYellow, kBlack);
}

// The symbol font: the first whose name begins with "S52-", as the renderers select it.
const Font* SymbolFont(const FontSet* fonts) {
    for (const Font& font : fonts->fonts) {
        if (std::u16string_view(font.record.name).starts_with(u"S52-")) return &font;
    }
    return nullptr;
}

// A glyph's points in font units: x to the right, y down from the top of the text cell.
struct GlyphBox {
    i32 left = INT32_MAX;
    i32 top = INT32_MAX;
    i32 right = INT32_MIN;
    i32 bottom = INT32_MIN;
};

GlyphBox PlainGlyphBox(const Font& font, u16 glyph) {
    const u32 index = u32{font.record.styleSlots[0]} * font.record.glyphsPerStyle + glyph;
    const u16* vertical = font.pointWords.data() + font.PointCount();
    GlyphBox box;
    for (u32 i = font.glyphOffsets[index]; i < font.glyphOffsets[index + 1]; ++i) {
        const i32 x = static_cast<i16>(font.pointWords[i]);
        const i32 y = vertical[i] & 0x3FFF;
        box = GlyphBox{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
    }
    return box;
}

// Every code the symbol font holds, taken from its own map so that none added later is left
// out, each alone and scaled so that it fills a cell, in rows from the top left of the area.
void DrawEverySymbol(RasterCanvas* canvas, const Font& font) {
    constexpr f64 kCell = 22.0;
    constexpr f64 kWidthFactor = 0.95;  // the glyphs' width against their height
    constexpr i32 kRows[] = {562, 588, 614};
    constexpr i32 kRowEnds[] = {470, 290, 290};
    CanvasSetTextAlign(canvas, 0);
    std::size_t row = 0;
    i32 x = 14;
    for (u16 code = 0; code < font.record.mapLength; ++code) {
        const u16 glyph = font.charMap[code];
        if (glyph == 0) continue;
        if (x > kRowEnds[row]) {
            ASSERT_LT(++row, std::size(kRows)) << "more symbols than the scene has room for";
            x = 14;
        }
        const GlyphBox box = PlainGlyphBox(font, glyph);
        const f64 span =
            std::max((box.right - box.left) * kWidthFactor, 1.0 * (box.bottom - box.top));
        const f64 size = std::clamp(kCell * 256.0 / std::max(span, 1.0), 3.0, 1500.0);
        const f64 scale = size / 256.0;
        CanvasSelectFont(canvas, font.record.name, 0, 0, 0, 0, size, 0.0, kBlack);
        const char16_t text = static_cast<char16_t>(code);
        CanvasDrawText(
            canvas,
            x - static_cast<i32>(std::lround((box.left + box.right) * 0.5 * kWidthFactor * scale)),
            kRows[row] -
                static_cast<i32>(std::lround(((box.top + box.bottom) * 0.5 - 128.0) * scale)),
            &text, 1);
        x += 26;
    }
}

void DrawSymbols(RasterCanvas* canvas, const Font& font) {
    DrawEverySymbol(canvas, font);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    // Symbols as the overlays layer them: the compass, a route flag, a turn restriction and
    // the vehicle marker with its halo, turned.
    CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 160.0, 25.0, kBlack);
    CanvasDrawOutlinedPlainText(canvas, 300, 610, u",", 1, kSceneBlue, kWhite);
    CanvasSetTextColour(canvas, kSceneBlue);
    CanvasDrawText(canvas, 300, 610, u"2", 1);
    CanvasSetTextColour(canvas, kSceneRed);
    CanvasDrawText(canvas, 300, 610, u"3", 1);
    CanvasSelectFont(canvas, u"S52-4", 0, 0, 0, 0, 120.0, 0.0, kSceneYellow);
    CanvasDrawText(canvas, 345, 610, u",", 1);
    CanvasSetTextSize(canvas, 80.0);
    CanvasSetTextColour(canvas, kSceneBlue);
    CanvasDrawText(canvas, 345, 610, u">", 1);
    CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 28.0, 120.0, kSceneYellow);
    CanvasDrawText(canvas, 390, 610, u"n", 1);
    CanvasSetTextColour(canvas, kBlack);
    CanvasDrawText(canvas, 390, 610, u"l", 1);
    CanvasSetTextColour(canvas, kSceneRed);
    CanvasDrawText(canvas, 390, 610, u"i", 1);
    CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 250.0, -40.0, kBlack);
    CanvasDrawOutlinedPlainText(canvas, 445, 605, u"\"", 1, kWhite, RgbColour(192, 0, 0));
}

TEST(GoldenScene, MatchesThePictureExactly) {
    const OwnedFontSet fonts(FontSetLoad(u"system.mvf"));
    ASSERT_NE(fonts, nullptr) << "system.mvf beside the test program";
    const Font* symbols = SymbolFont(fonts.get());
    ASSERT_NE(symbols, nullptr);
    const OwnedCanvas owned(CanvasCreate(fonts.get(), 480, 640));
    RasterCanvas* canvas = owned.get();
    ASSERT_NE(canvas, nullptr);
    CanvasClear(canvas, RgbColour(236, 236, 226));
    DrawRectangles(canvas);
    DrawGradients(canvas);
    DrawPolygons(canvas);
    DrawLines(canvas);
    DrawTexts(canvas);
    DrawSymbols(canvas, *symbols);
    EXPECT_TRUE(test::MatchesGolden(canvas->bitmap, MARAVEL_GOLDEN_DIR, "graphics_scene"));
}

}  // namespace
}  // namespace mv

// The symbol and text helpers of the drawing context that overlays and renderers share.
#include <cmath>

#include "core/draw/context/draw_context.h"
#include "core/draw/labels/text_along_line.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

constexpr i32 kPlanMargin = 50;
constexpr std::size_t kLayeredGlyphs = 3;
constexpr f64 kLayeredSizeExtra = 1.5;
constexpr f64 kHaloSizeFactor = 1.02;
constexpr f64 kHaloSizeExtra = 2.0;
// The display text is converted into a buffer of this many units, its terminator included.
constexpr std::size_t kHaloTextUnits = 512;
// Route connectors are drawn between 20 and 8000 pixels (squared, both ends excluded).
constexpr i64 kShortestArrow = 400;
constexpr i64 kLongestArrow = 64000000;
constexpr f64 kArrowPoints = 20.0;

}  // namespace

ViewRect jDrawContext::GetViewRectWithMargin() {
    ViewRect r = GetViewRect();
    const i32 margin =
        perspective != 0.0
            ? RoundToInt((static_cast<f64>(r.bottom) - r.top) * perspective * perspective)
            : kPlanMargin;
    const auto widen = [](i32 value, i32 by) {
        return SaturateToInt(static_cast<f64>(value) + static_cast<f64>(by));
    };
    return {widen(r.left, -margin), widen(r.top, -margin), widen(r.right, margin),
            widen(r.bottom, margin)};
}

void jDrawContext::DrawLayeredGlyph(HDC dc, i32 x, i32 y, f64 size, i32 angle,
                                    std::u16string_view glyphs) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr || glyphs.size() < kLayeredGlyphs) return;
    const bool dark = GetNightPalette();
    const ColourRef yellow = dark ? MakeColour(160, 160, 0) : MakeColour(255, 255, 0);
    const ColourRef red = dark ? MakeColour(160, 0, 0) : MakeColour(255, 0, 0);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    const f64 fontSize = size < 0.0 ? -size : size + kLayeredSizeExtra;
    if (CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, fontSize, angle, yellow) == 0) return;
    CanvasDrawText(canvas, x, y, &glyphs[2], 1);
    CanvasSetTextColour(canvas, MakeColour(0, 0, 0));
    CanvasDrawText(canvas, x, y, &glyphs[0], 1);
    CanvasSetTextColour(canvas, red);
    CanvasDrawText(canvas, x, y, &glyphs[1], 1);
}

void jDrawContext::DrawHaloText(HDC dc, i32 x, i32 y, const char16_t* font, f64 size, i32 angle,
                                u32 alignment, u32 flags, bool darkHalo, std::u16string_view text) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    std::u16string shown = ConvertDisplayText(text);
    if (shown.size() >= kHaloTextUnits) shown.resize(kHaloTextUnits - 1);
    const ColourRef colour = GetDCTextColour(dc);
    CanvasSetTextAlign(canvas, alignment);
    const char16_t* name = font != nullptr ? font : GetDefaultFontName().data();
    const u32 first = flags & 1;
    const u32 second = (flags >> 1) & 1;
    const u32 underline = (flags >> 3) & 1;
    const bool halo = (flags >> 4) & 1;
    if (CanvasSelectFont(canvas, name, first, second, underline, halo ? 1 : 0,
                         std::fabs(size) * kHaloSizeFactor + kHaloSizeExtra, angle / 10,
                         colour) == 0) {
        return;
    }
    const i32 length = static_cast<i32>(shown.size());
    if (!halo) {
        CanvasDrawText(canvas, x, y, shown.c_str(), length);
        return;
    }
    const ColourRef haloColour = darkHalo ? MakeColour(64, 64, 64) : MakeColour(255, 255, 255);
    CanvasDrawOutlinedText(canvas, x, y, shown.c_str(), length, first, second, underline,
                           haloColour, colour);
}

void jDrawContext::DrawRouteArrow(HDC dc, IntPoint from, IntPoint to) {
    const i64 dx = i64{to.x} - from.x;
    const i64 dy = i64{to.y} - from.y;
    // Squares of 32-bit differences fit an i64; their sum may not, and is then surely too long.
    const i64 squared =
        dx * dx > kLongestArrow || dy * dy > kLongestArrow ? kLongestArrow : dx * dx + dy * dy;
    if (squared <= kShortestArrow || squared >= kLongestArrow) return;
    SetDCTextColour(dc, GetNightPalette() ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255));
    const f64 size = kArrowPoints * GetPixelsPerPoint();
    const char16_t glyph = u'k';
    f64 advance = size;
    TextAlongLineParams params;
    params.dc = dc;
    params.fontName = u"S52-5";
    params.glyphs = std::span(&glyph, 1);
    params.advances = std::span(&advance, 1);
    params.size = size;
    params.repeat = true;
    const IntPoint points[2] = {from, to};
    DrawTextAlongLine(params, points);
}

}  // namespace mv

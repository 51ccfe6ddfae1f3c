#include "core/graphics/text_draw.h"

#include <algorithm>
#include <cmath>

#include "core/graphics/canvas_path.h"
#include "core/graphics/font_set.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/saturating.h"
#include "core/graphics/shape_cache.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// Pen positions are in 1/65536 of a quarter pixel (pixel x 262144). Kept within 2^60, so that
// adding a glyph's turned point (below 2^47 for any size and direction) never overflows.
constexpr i64 kPenLimit = i64{1} << 60;
constexpr f64 kPenUnitsPerPixel = 262144.0;

struct Pen {
    i64 x = 0;
    i64 y = 0;

    void Move(i64 dx, i64 dy) {
        x = std::clamp(SaturatingAdd(x, dx), -kPenLimit, kPenLimit);
        y = std::clamp(SaturatingAdd(y, dy), -kPenLimit, kPenLimit);
    }
    void MoveBack(i64 dx, i64 dy) {
        x = std::clamp(SaturatingSub(x, dx), -kPenLimit, kPenLimit);
        y = std::clamp(SaturatingSub(y, dy), -kPenLimit, kPenLimit);
    }
};

i32 LineCount(const TextState& text) {
    return text.lines.entryCount - 1;
}

// Glyph g's points, scaled and turned about the pen, replace the path, and are filled; a glyph
// drawn before at the same phase is painted from its kept coverage instead.
bool DrawGlyph(RasterCanvas* canvas, u16 glyph, const Pen& pen) {
    const TextState& text = canvas->text;
    const GlyphPlacement placement = PlaceGlyph(text, text.glyphOffsets + glyph, pen.x, pen.y);
    CanvasBeginPath(canvas);
    if (CanvasPaintKeptGlyph(canvas, placement, text.colour)) return true;
    const i64 c = text.c, s = text.s, kx = text.kx, ky = text.ky;
    const u32 end = text.glyphOffsets[glyph + 1];
    for (u32 i = text.glyphOffsets[glyph]; i < end; ++i) {
        const i64 h = static_cast<i16>(text.horizontalWords[i]);
        const u16 word = text.verticalWords[i];
        const i64 v = word & 0x3FFF;
        const i64 x = (c * h * kx - s * v * ky + pen.x) >> 16;
        const i64 y = (c * v * ky + s * h * kx + pen.y) >> 16;
        if (!AppendPathPoint(canvas, x, y, (word & 0x4000) != 0 ? kPointMove : kPointLine)) {
            return false;
        }
    }
    CanvasFillGlyphPath(canvas, placement, text.colour);
    return true;
}

// The characters of one line from the pen, each advancing it along the baseline.
void DrawTextRun(RasterCanvas* canvas, const char16_t* run, i32 count, Pen pen) {
    const TextState& text = canvas->text;
    for (i32 i = 0; i < count; ++i) {
        const u16 glyph = GlyphToDraw(*text.font, run[i]);
        if (!DrawGlyph(canvas, glyph, pen)) return;
        const i64 advance = GlyphAdvance(text, glyph);
        pen.Move(SaturatingMul(text.c, advance), SaturatingMul(text.s, advance));
    }
}

// A bar under the line: from k1 = ascent + 148 to k2 = k1 + 15 below the cell's top, as long as
// the line is wide.
void DrawUnderline(RasterCanvas* canvas, const Pen& start, i64 width) {
    const TextState& text = canvas->text;
    const i64 c = text.c, s = text.s, ky = text.ky;
    const i64 k1 = text.font->record.ascent + 148;
    const i64 k2 = k1 + 15;
    const i64 alongX = SaturatingMul(width, c), alongY = SaturatingMul(width, s);
    const auto point = [&](i64 k, bool far, u8 kind) {
        const i64 x = SaturatingAdd(start.x - k * s * ky, far ? alongX : 0);
        const i64 y = SaturatingAdd(start.y + k * c * ky, far ? alongY : 0);
        AppendPathPoint(canvas, x >> 16, y >> 16, kind);
    };
    CanvasBeginPath(canvas);
    point(k1, false, kPointMove);
    point(k2, false, kPointLine);
    point(k2, true, kPointLine);
    point(k1, true, kPointLine);
    point(k1, false, kPointLine);
    CanvasFillPath(canvas, text.colour);
}

// Draws the laid-out lines with the reference point at (x, y) in pixels.
void RenderTextLayout(RasterCanvas* canvas, f64 x, f64 y, const char16_t* text) {
    const TextState& state = canvas->text;
    const i64 c = state.c, s = state.s, ky = state.ky;
    const i32 lines = LineCount(state);
    i64 v = 128;
    if ((state.align & kAlignVerticalMask) == kAlignBaseline) {
        v = i64{state.font->record.ascent} + 128;
    } else if ((state.align & kAlignVerticalMask) == kAlignBottom) {
        v = 256 * i64{lines} + 128;
    }
    const u32 horizontal = state.align & kAlignHorizontalMask;
    const i64 widest = state.lines.widest;
    // The block's origin lies v units above the point, across the baseline.
    Pen origin{SaturateToInt(x * kPenUnitsPerPixel + 0.5),
               SaturateToInt(y * kPenUnitsPerPixel + 0.5)};
    const i64 across = SaturatingMul(v, ky);
    origin.Move(SaturatingMul(across, s), 0);
    origin.MoveBack(0, SaturatingMul(across, c));
    if (horizontal == kAlignCentre) {
        origin.MoveBack(SaturatingMul(widest, c) / 2, SaturatingMul(widest, s) / 2);
    } else if (horizontal == kAlignRight) {
        origin.MoveBack(SaturatingMul(widest, c), SaturatingMul(widest, s));
    }
    for (i32 line = 0; line < lines; ++line) {
        const i64 width = state.lines.widths[line];
        Pen start = origin;
        if (horizontal == kAlignCentre) {
            const i64 shift = (widest - width) / 2;
            start.Move(SaturatingMul(shift, c), SaturatingMul(shift, s));
        } else if (horizontal == kAlignRight) {
            start.Move(SaturatingMul(widest - width, c), SaturatingMul(widest - width, s));
        }
        const i32 first = line == 0 ? state.lines.starts[0] : state.lines.starts[line] + 1;
        DrawTextRun(canvas, text + first, state.lines.starts[line + 1] - first, start);
        if (state.underline != 0) DrawUnderline(canvas, start, width);
        origin.Move(-256 * s * ky, 256 * c * ky);
    }
}

bool WithinTextLimit(const RasterCanvas* canvas, f64 x, f64 y) {
    const f64 limit = canvas->textLimit;
    return x >= -limit && x <= limit && y >= -limit && y <= limit;  // false for NaN
}

bool CanDraw(const RasterCanvas* canvas, const char16_t* text) {
    return IsCanvas(canvas) && canvas->text.font != nullptr && text != nullptr;
}

// Lays the text out once and draws it twice: in the style four slots on from `fillSlot` (its
// outline style) in the outline colour, then in the style of `fillSlot` in the fill colour.
void DrawOutlinedText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text, i32 length,
                      u32 fillSlot, u32 underline, ColourRef outlineColour, ColourRef fillColour) {
    if (!CanDraw(canvas, text) || !WithinTextLimit(canvas, x, y)) return;
    if (!CanvasLayoutText(canvas, text, length)) return;
    SelectStyleSlot(canvas, fillSlot + 4, underline);
    canvas->text.colour = outlineColour;
    RenderTextLayout(canvas, x, y, text);
    SelectStyleSlot(canvas, fillSlot, underline);
    canvas->text.colour = fillColour;
    RenderTextLayout(canvas, x, y, text);
}

}  // namespace

void CanvasDrawText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text, i32 length) {
    CanvasDrawTextF(canvas, x, y, text, length);
}

void CanvasDrawTextF(RasterCanvas* canvas, f64 x, f64 y, const char16_t* text, i32 length) {
    if (!CanDraw(canvas, text) || !WithinTextLimit(canvas, x, y)) return;
    if (CanvasLayoutText(canvas, text, length)) RenderTextLayout(canvas, x, y, text);
}

void CanvasDrawOutlinedText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text, i32 length,
                            u32 firstStyle, u32 secondStyle, u32 underline, ColourRef outlineColour,
                            ColourRef fillColour) {
    DrawOutlinedText(canvas, x, y, text, length, StyleSlot(firstStyle, secondStyle, 0), underline,
                     outlineColour, fillColour);
}

void CanvasDrawOutlinedPlainText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text,
                                 i32 length, ColourRef outlineColour, ColourRef fillColour) {
    DrawOutlinedText(canvas, x, y, text, length, 0, 0, outlineColour, fillColour);
}

}  // namespace mv

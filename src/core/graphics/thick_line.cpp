#include "core/graphics/thick_line.h"

#include <algorithm>
#include <cmath>

#include "core/graphics/canvas_path.h"
#include "core/graphics/line_shape_cache.h"
#include "core/graphics/segment_clip.h"
#include "core/graphics/thin_line.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

enum class LineEnds { Flat, Chamfered };

constexpr i32 kMaxPenPixels = 200;

i32 IntegerWidthToQuarters(const RasterCanvas* canvas, i32 pixels) {
    if (pixels == -1) return canvas->penWidth;
    return pixels >= 1 && pixels <= kMaxPenPixels ? pixels * 4 : -1;
}

// Floor of the square root of a sum of squares: the 32-bit root for lines of 16-bit extent,
// the double root (exact below 2^53) for lines cut to the path range beyond 16-bit differences.
i64 LineLength(i64 dx, i64 dy) {
    const i64 squares = dx * dx + dy * dy;
    if (squares <= 0xFFFFFFFF) return IntSqrtBits(static_cast<u32>(squares)).root;
    return SaturateToInt(std::sqrt(static_cast<f64>(squares)));
}

// The polygon of a thick line between end points in quarter pixels, filled. End points beyond
// the path range are first cut back along the line so that its direction is kept.
void FillThickLine(RasterCanvas* canvas, i64 x1, i64 y1, i64 x2, i64 y2, i32 w, LineEnds ends,
                   ColourRef colour) {
    if (!ClipSegmentToSquare(x1, y1, x2, y2, kPathLimit)) return;
    const i64 dx = x2 - x1;
    const i64 dy = y2 - y1;
    const i64 length = LineLength(dx, dy);
    if (length < 1) return;
    // Lines of one run, rise and width recur all over a map and frame after frame: the crossings
    // of their polygon are walked once.
    const LineShapePlacement placement =
        PlaceLineShape(canvas, x1, y1, x2, y2, w, ends == LineEnds::Chamfered);
    if (CanvasPaintKeptLineShape(canvas, placement, colour)) return;
    const i64 ox = ((dx * w) >> 1) / length;
    const i64 oy = ((dy * w) >> 1) / length;
    if (ends == LineEnds::Flat) {
        const QuarterPoint polygon[] = {{x1 + oy, y1 - ox},
                                        {x1 - oy, y1 + ox},
                                        {x2 - oy, y2 + ox},
                                        {x2 + oy, y2 - ox},
                                        {x1 + oy, y1 - ox}};
        SetPathFigure(canvas, polygon);
    } else {
        // 283 / 100 stands for twice the square root of 2: the corners cut at 45 degrees.
        const i64 d1 = ((dx + dy) * w * 100) / (length * 283);
        const i64 d2 = ((dx - dy) * w * 100) / (length * 283);
        const QuarterPoint polygon[] = {{x1 + oy, y1 - ox}, {x1 - d2, y1 - d1}, {x1 - ox, y1 - oy},
                                        {x1 - d1, y1 + d2}, {x1 - oy, y1 + ox}, {x2 - oy, y2 + ox},
                                        {x2 + d2, y2 + d1}, {x2 + ox, y2 + oy}, {x2 + d1, y2 - d2},
                                        {x2 + oy, y2 - ox}, {x1 + oy, y1 - ox}};
        SetPathFigure(canvas, polygon);
    }
    CanvasFillLineShapePath(canvas, placement, colour);
}

void DrawIntegerLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, i32 width,
                     ColourRef colour, LineEnds ends) {
    if (!IsCanvas(canvas)) return;
    const i32 w = IntegerWidthToQuarters(canvas, width);
    if (w < 0) return;
    if (w == 4) {
        CanvasDrawThinLine(canvas, x1, y1, x2, y2, colour);
        return;
    }
    FillThickLine(canvas, i64{x1} * 4, i64{y1} * 4, i64{x2} * 4, i64{y2} * 4, w, ends, colour);
}

void DrawDoubleLine(RasterCanvas* canvas, f64 x1, f64 y1, f64 x2, f64 y2, f64 width,
                    ColourRef colour, LineEnds ends) {
    if (!IsCanvas(canvas)) return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    const i32 w = PenWidthToQuarters(canvas, width);
    if (w < 0) return;
    const auto scaled = [](f64 value, f64 unit) { return SaturateToInt(value * unit + 0.5); };
    if (w == 4) {
        DrawAntialiasedLine(canvas, scaled(x1, 16.0), scaled(y1, 16.0), scaled(x2, 16.0),
                            scaled(y2, 16.0), ResolveColour16(canvas, colour));
        return;
    }
    FillThickLine(canvas, scaled(x1, 4.0), scaled(y1, 4.0), scaled(x2, 4.0), scaled(y2, 4.0), w,
                  ends, colour);
}

}  // namespace

IntRoot IntSqrtBits(u32 n) {
    const u32 root = IntSqrt(n);
    return IntRoot{static_cast<u16>(root), n - root * root};
}

void CanvasSetPenWidth(RasterCanvas* canvas, i32 pixels) {
    if (!IsCanvas(canvas) || pixels > kMaxPenPixels) return;
    canvas->penWidth = static_cast<i16>(std::max(pixels, 1) * 4);
}

void CanvasSetPenWidthF(RasterCanvas* canvas, f64 pixels) {
    if (!IsCanvas(canvas) || std::isnan(pixels) || pixels > kMaxPenPixels) return;
    canvas->penWidth = static_cast<i16>(SaturateToInt(std::max(pixels, 1.0) * 4.0 + 0.5));
}

i32 PenWidthToQuarters(const RasterCanvas* canvas, f64 pixels) {
    if (!IsCanvas(canvas) || std::isnan(pixels)) return -1;
    if (SaturateToInt(pixels) == -1) return canvas->penWidth;
    if (pixels <= 0.0 || pixels > kMaxPenPixels) return -1;
    return SaturateToInt(pixels * 4.0 + 0.5);
}

void CanvasDrawLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, i32 width,
                    ColourRef colour) {
    DrawIntegerLine(canvas, x1, y1, x2, y2, width, colour, LineEnds::Flat);
}

void CanvasDrawChamferedLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, i32 width,
                             ColourRef colour) {
    DrawIntegerLine(canvas, x1, y1, x2, y2, width, colour, LineEnds::Chamfered);
}

void CanvasDrawFlatLineF(RasterCanvas* canvas, f64 x1, f64 y1, f64 x2, f64 y2, f64 width,
                         ColourRef colour) {
    DrawDoubleLine(canvas, x1, y1, x2, y2, width, colour, LineEnds::Flat);
}

void CanvasDrawLineF(RasterCanvas* canvas, f64 x1, f64 y1, f64 x2, f64 y2, f64 width,
                     ColourRef colour) {
    DrawDoubleLine(canvas, x1, y1, x2, y2, width, colour, LineEnds::Chamfered);
}

}  // namespace mv

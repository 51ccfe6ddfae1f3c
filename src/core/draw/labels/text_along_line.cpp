#include "core/draw/labels/text_along_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/draw/context/draw_context.h"
#include "core/draw/labels/rounded_piece.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "core/window/portrayal/line_geometry.h"

namespace mv {
namespace {

// Tenths of a degree beyond which a text would read upside down.
constexpr i32 kQuarterTurn = 900;
// Glyph sizes are scaled up for the font engine, whose symbol designs are small in their cells.
constexpr f64 kFontSizeFactor = 8.0;
constexpr f64 kFontSizeExtra = 1.5;
// Advances a text keeps on the stack; longer texts take a working array from the heap.
constexpr std::size_t kStackGlyphs = 128;

DoublePoint ToDouble(IntPoint p) {
    return {static_cast<f64>(p.x), static_cast<f64>(p.y)};
}

// The integer length of a segment, as the canvas's integer square root gives it; squared lengths
// beyond 32 bits stick at the largest.
i64 IntegerLength(f64 dx, f64 dy) {
    const f64 squared = std::min(dx * dx + dy * dy, 4294967295.0);
    return IntSqrtBits(static_cast<u32>(squared)).root;
}

}  // namespace

std::optional<TextLineStart> FindTextStart(std::span<const IntPoint> points, f64 distance) {
    // A single point has no segment to lay glyphs along, nor a direction to turn them to.
    if (points.size() < 2 || !std::isfinite(distance)) return std::nullopt;
    if (distance == 0.0) return TextLineStart{ToDouble(points[0]), 1};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const DoublePoint a = ToDouble(points[i - 1]);
        const f64 dx = points[i].x - a.x;
        const f64 dy = points[i].y - a.y;
        const f64 length = std::sqrt(dx * dx + dy * dy);
        if (distance > length) {
            distance -= length;
            continue;
        }
        if (length == 0.0) return TextLineStart{a, i};
        const f64 t = distance / length;
        return TextLineStart{{a.x + dx * t, a.y + dy * t}, i};
    }
    return std::nullopt;
}

bool IsTurnedOver(DoublePoint start, IntPoint towards, i32 referenceAngle) {
    const f64 degrees = FastAtan2(towards.y - start.y, towards.x - start.x) * kDegreesPerRadian;
    const i32 turn = -RoundToInt((degrees - referenceAngle) * 10.0);
    return turn > kQuarterTurn || turn < -kQuarterTurn;
}

void WalkGlyphs(std::span<const IntPoint> points, const TextLineStart& start,
                std::span<const f64> advances, bool turned, bool repeat,
                const GlyphStepCallback& place) {
    const std::size_t n = advances.size();
    if (n == 0) return;
    std::size_t k = turned ? n - 1 : 0;
    f64 position = 0.0;
    DoublePoint current = start.point;
    std::optional<IntPoint> direction;
    for (std::size_t i = start.segment; i < points.size(); ++i) {
        const f64 dx = points[i].x - current.x;
        const f64 dy = points[i].y - current.y;
        const i64 length = IntegerLength(dx, dy);
        if (length > 0) {
            direction = IntPoint{SaturateToInt(dx * 256.0 / static_cast<f64>(length)),
                                 SaturateToInt(dy * 256.0 / static_cast<f64>(length))};
        }
        while (position <= static_cast<f64>(length)) {
            const f64 advance = advances[k];
            if (!(advance > 0.0)) return;
            const f64 t = length > 0 ? position / static_cast<f64>(length) : 0.0;
            place({k,
                   {SaturateToInt(current.x + dx * t), SaturateToInt(current.y + dy * t)},
                   direction});
            position += advance;
            if (turned) {
                if (k == 0) return;
                --k;
            } else if (++k == n) {
                if (!repeat) return;
                k = 0;
            }
        }
        position -= static_cast<f64>(length);
        current = ToDouble(points[i]);
    }
}

void jDrawContext::DrawTextAlongLine(const TextAlongLineParams& params,
                                     std::span<const IntPoint> points) {
    const std::size_t n = params.glyphs.size();
    if (n == 0) return;
    const std::optional<TextLineStart> start = FindTextStart(points, params.startDistance);
    if (!start) return;
    const bool turned =
        !params.repeat && IsTurnedOver(start->point, points[start->segment], params.referenceAngle);

    RasterCanvas* canvas = GetSurface(params.dc);
    if (canvas == nullptr) return;
    const f64 fontSize = std::fabs(params.size) * kFontSizeFactor + kFontSizeExtra;
    if (CanvasSelectFont(canvas, params.fontName, params.styleFlags & 1,
                         (params.styleFlags >> 1) & 1, 0, 0, fontSize, 0.0,
                         GetDCTextColour(params.dc)) == 0) {
        return;
    }

    std::array<f64, kStackGlyphs> stackAdvances{};
    EngineVector<f64> heapAdvances{MV_ALLOC_TAG};
    std::span<f64> advances = params.advances.first(std::min(n, params.advances.size()));
    if (advances.size() < n) {
        std::span<f64> working;
        if (n <= kStackGlyphs) {
            working = std::span(stackAdvances).first(n);
        } else {
            // Without memory for the advances of a long text nothing of it is drawn.
            if (!ReserveOrRefuse(heapAdvances, n)) return;
            heapAdvances.assign(n, 0.0);
            working = heapAdvances;
        }
        std::copy(advances.begin(), advances.end(), working.begin());
        advances = working;
    }
    for (std::size_t k = n; k-- > 0;) {
        if (advances[k] >= 1.0) continue;
        platform::Size extent{};
        CanvasGetTextExtent(canvas, &extent, &params.glyphs[k], 1);
        advances[k] = extent.cx;
    }

    CanvasSetTextAlign(canvas, turned ? kAlignBaseline | kAlignRight : kAlignBaseline);
    WalkGlyphs(points, *start, advances, turned, params.repeat, [&](const GlyphStep& step) {
        if (step.direction) CanvasSetTextDirection(canvas, step.direction->x, step.direction->y);
        CanvasDrawText(canvas, step.at.x, step.at.y, &params.glyphs[step.glyph], 1);
    });
}

void DrawTextAlongPiece(jDrawContext& context, const TextAlongLineParams& params,
                        std::span<const DoublePoint> piece) {
    WithRoundedPiece(piece, [&](std::span<const IntPoint> rounded) {
        context.DrawTextAlongLine(params, rounded);
    });
}

}  // namespace mv

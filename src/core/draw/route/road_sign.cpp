// Road signs at the middle of a road piece: the closed-road sign, or a value coloured from red
// through yellow to green, with a direction glyph turned along the road for one direction.
#include "core/draw/route/road_sign.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/polyline_midpoint.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// Centred with the baseline at y.
constexpr u32 kAlignCentreBaseline = 0x1e;

}  // namespace

ColourRef DimColour(jDrawContext& context, ColourRef colour, f64 divisor) {
    if (divisor == 0.0) return colour;
    f64 hue = 0.0, lightness = 0.0, saturation = 0.0;
    context.RgbToHls(colour, hue, lightness, saturation);
    return context.HlsToRgb(hue, lightness / divisor, saturation);
}

void jPresInform::DrawSegmentSign(platform::HDC dc, std::span<const DoublePoint> points, i32 value,
                                  i32 direction, f64 divisor, i32 lowestY) {
    const PolylineMiddle middle = PolylineMidpoint(points);
    if (points.empty() || middle.point.y < lowestY) return;
    const i32 x = RoundToInt(middle.point.x), y = RoundToInt(middle.point.y);
    jDrawContext& context = GetContext();
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr) return;
    CanvasSetTextAlign(canvas, kAlignBaseline);
    const f64 pt = context.GetPixelsPerPoint();
    if (value == 0 && direction == 0) {
        const ColourRef red = DimColour(context, context.MakeColour(255, 0, 0), divisor);
        const ColourRef white = DimColour(context, context.MakeColour(255, 255, 255), divisor);
        CanvasSelectFont(canvas, u"S52-4", 0, 0, 0, 0, 85 * pt, 0.0, red);
        CanvasDrawOutlinedPlainText(canvas, x, y, u",", 1, white, red);
        CanvasSetTextSize(canvas, 110 * pt);
        CanvasSetTextColour(canvas, white);
        CanvasDrawText(canvas, x, y, u"+", 1);
        return;
    }
    const RgbValue rgb = SpeedValueColour(value);
    const ColourRef colour =
        DimColour(context, context.MakeColour(rgb.red, rgb.green, rgb.blue), divisor);
    DoublePoint numberAt{static_cast<f64>(x), static_cast<f64>(y)};
    if (direction == 0) {
        CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 105 * pt, 0.0, colour);
        CanvasDrawText(canvas, x, y, u",", 1);
    } else {
        CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 115 * pt, 0.0, colour);
        const f64 ex = direction > 0 ? -middle.segment.x : middle.segment.x;
        const f64 ey = direction > 0 ? -middle.segment.y : middle.segment.y;
        const f64 length = std::sqrt(ex * ex + ey * ey);
        if (length > 0.0) {
            const i32 c = static_cast<i32>(ex * 256 / length);
            const i32 s = static_cast<i32>(ey * 256 / length);
            CanvasSetTextDirection(canvas, c, s);
            CanvasDrawText(canvas, x, y, u"w", 1);
            // The number stands in the sign's disc, 5 points to the side of the arrow.
            numberAt = {static_cast<f64>(RoundToInt(middle.point.x + s * pt * 5 / 256)),
                        static_cast<f64>(RoundToInt(middle.point.y - c * pt * 5 / 256))};
        }
    }
    const std::u16string number = platform::Utf8ToUtf16(std::to_string(value));
    CanvasSetTextAlign(canvas, kAlignCentreBaseline);
    const std::u16string font(jDrawContext::GetDefaultFontName());
    CanvasSelectFont(canvas, font.c_str(), 0, 0, 0, 0, 9 * pt, 0.0, context.MakeColour(0, 0, 0));
    platform::TextMetrics metrics;
    CanvasGetFontMetrics(canvas, &metrics);
    CanvasDrawTextF(canvas, numberAt.x + 0.5, numberAt.y + 0.5 * metrics.height - metrics.descent,
                    number.c_str(), static_cast<i32>(number.size()));
}

void jPresInform::DrawSignPiece(std::span<const DoublePoint> points,
                                const SignPieceParams& params) {
    if (!params.perspective) {
        DrawSegmentSign(params.dc, points, params.value, params.direction, params.divisor, -50);
        return;
    }
    EngineVector<DoublePoint> projected{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(projected, points.size())) return;
    projected.resize(points.size());
    const PerspectiveTransform& tilt = GetPerspectiveTransform();
    // From the last point to the first; a point beyond the horizon drops the piece's sign.
    for (std::size_t i = points.size(); i-- > 0;) {
        if (!tilt.Project(points[i].x, points[i].y, projected[i].x, projected[i].y)) return;
    }
    const ClipRect frame{static_cast<f64>(params.topLeft.x), static_cast<f64>(params.topLeft.y),
                         static_cast<f64>(params.bottomRight.x),
                         static_cast<f64>(params.bottomRight.y)};
    // In perspective a sign stays out of the far sixth of the frame.
    const i32 lowestY = (params.bottomRight.y - params.topLeft.y) / 6;
    ClipPolyline(projected, frame, [&](std::span<const DoublePoint> piece) {
        DrawSegmentSign(params.dc, piece, params.value, params.direction, params.divisor, lowestY);
    });
}

}  // namespace mv

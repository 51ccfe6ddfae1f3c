// The receiver's state in the bottom right corner: five bars filled by the fix's precision, red
// hollow bars without a fix, or a warning symbol when the receiver has fallen silent.
#include <cmath>

#include "core/draw/context/draw_context.h"
#include "core/graphics/canvas_rect.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/geometry/rounding.h"

namespace mv {

i32 HollowGpsBars(f64 quality) {
    if (quality < 0.0) return 5;
    // Every 2 units of dilution hollow one more bar, from the tallest down.
    return quality >= 10.0 ? 5 : static_cast<i32>(quality / 2.0);
}

void jDrawContext::DrawGpsStatus(HDC dc, i32 dx, i32 dy) {
    const std::optional<NavPosition> p = ProcessedPosition();
    if (!p) return;
    const f64 q = p->quality;
    // A quality that is not a number is no measurement: shown as no fix.
    const bool noFix = std::isnan(q);
    if (!noFix && q < -2.0) return;
    const ViewRect view = GetViewRect();
    const f64 pt = GetPixelsPerPoint();
    const bool night = GetNightPalette();
    if (!noFix && q < -1.0) {
        const i32 x = view.right + dx - RoundToInt(9.0 * pt);
        const i32 y = view.bottom + dy - RoundToInt(10.0 * pt);
        SetDCTextColour(dc, night ? MakeColour(160, 160, 160) : MakeColour(255, 255, 255));
        DrawHaloText(dc, x, y, u"S52-4", 130.0 * pt, 0, 24, 0, false, u",");
        SetDCTextColour(dc, MakeColour(0, 0, 0));
        DrawHaloText(dc, view.right + dx - RoundToInt(8.0 * pt),
                     view.bottom + dy - RoundToInt(8.0 * pt), u"S52-C", 48.0 * pt, 0, 24, 0, false,
                     u"4");
        SetDCTextColour(dc, MakeColour(255, 0, 0));
        DrawHaloText(dc, x, y, u"S52-1", 50.0 * pt, 0, 24, 0, false, u"!");
        return;
    }
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const i32 u = RoundToInt(4.0 * pt);
    const i32 cx = view.right + dx / 2;
    const i32 cy = view.bottom + dy / 2;
    const i32 raise = u / 2 < 3 ? 3 - u / 2 : 0;
    const bool hasFix = !noFix && q >= 0.0;
    const ColourRef colour = hasFix ? (night ? MakeColour(0, 128, 0) : MakeColour(0, 200, 0))
                                    : (night ? MakeColour(128, 0, 0) : MakeColour(255, 0, 0));
    const i32 hollow = hasFix ? HollowGpsBars(q) : 5;
    const auto bar = [&](i32 k) {
        const i32 left = cx - u - k * (u + 1);
        return platform::Rect{left, cy - ((5 - k) * u) / 2 - raise, left + u - 1, cy};
    };
    for (i32 k = 0; k < 5; ++k) {
        const platform::Rect r = bar(k);
        CanvasFillRect(canvas, r.left - 1, r.top - 1, r.right + 1, cy + 1, Palette().background);
    }
    for (i32 k = 0; k < 5; ++k) {
        const platform::Rect r = bar(k);
        if (k < hollow) {
            CanvasFrameRect(canvas, r.left, r.top, r.right, r.bottom, colour);
        } else {
            CanvasFillRect(canvas, r.left, r.top, r.right, r.bottom, colour);
        }
    }
}

}  // namespace mv

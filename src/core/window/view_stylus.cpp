// The stylus of a window context: a drag that moves the map, or a zoom rectangle.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/window/view_context.h"
#include "platform/window/window.h"

namespace mv {

i32 jViewContext::OnStylusDown(HWND window, i32 x, i32 y) {
    if (stylusPan) {
        dragActive = true;
        scrollX = x;  // the drag's start, kept until the stylus is lifted
        scrollY = y;
        platform::SetCapture(window);
    } else if (rubberBand) {
        rubberBand->Begin(window, x, y);
    }
    return 0;
}

i32 jViewContext::OnStylusMove(HWND window, i32 x, i32 y) {
    if (dragActive) {
        const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
        PaintScrolled(dc.get(), x - scrollX, y - scrollY);
    } else if (!stylusPan && rubberBand) {
        rubberBand->Track(x, y);
    }
    return 0;
}

bool jViewContext::OnStylusUp(HWND window, i32 x, i32 y) {
    if (!dragActive) {
        if (!rubberBand || !rubberBand->active) return false;
        IntPoint start, end;
        if (rubberBand->End(x, y, &start, &end)) {
            return ZoomToScreenRect(start.x, start.y, end.x, end.y, 1.0);
        }
        return MoveToScreenPoint(x, y);  // a tap centres the map on the point
    }
    platform::ReleaseCapture();
    i32 sx = scrollX, sy = scrollY, ey = y;
    dragActive = false;
    scrollX = scrollY = 0;
    // The preview shifted the finished map on the window; whatever the drag does to the view,
    // the window shows the map again.
    RequestRedraw(1);
    if (perspective != 0.0) {
        // Above the horizon there is no ground to hold on to.
        const i32 h = horizonLine + 20;
        if (sy < h) {
            ey += sy - h;
            sy = h;
        }
        ey = std::max(ey, h);
    }
    const i64 dx = i64{x} - sx, dy = i64{ey} - sy;
    if (rubberBand && std::abs(dx) <= rubberBand->minimumSize &&
        std::abs(dy) <= rubberBand->minimumSize) {
        return false;
    }
    const platform::Rect client = platform::GetClientRect(window);
    if (perspective == 0.0) {
        const i64 cx = (i64{client.left} + client.right) / 2 - dx;
        const i64 cy = (i64{client.top} + client.bottom) / 2 - dy;
        return MoveToScreenPoint(static_cast<i32>(std::clamp<i64>(cx, INT32_MIN, INT32_MAX)),
                                 static_cast<i32>(std::clamp<i64>(cy, INT32_MIN, INT32_MAX)));
    }
    const std::optional<IntPoint> from = UnprojectToFlat({sx, sy});
    GeoPoint grabbed;
    if (!from || !ScreenToGeo(from->x, from->y, grabbed)) return false;
    const std::optional<IntPoint> to = UnprojectToFlat({x, ey});
    if (!to) return false;
    const bool placed = SetView(GetScale(), grabbed, *to);
    const bool centred = WithoutHistory([&] {
        return MoveToScreenPoint((client.left + client.right) / 2,
                                 (client.top + client.bottom) / 2);
    });
    return placed || centred;
}

}  // namespace mv

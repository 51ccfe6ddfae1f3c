// The stylus and the direction keys of the window context: drag, zoom rectangle, scrolled and
// zoomed previews of the map buffer.
#include <cmath>
#include <cstdlib>

#include "core/draw/context/win_context.h"
#include "core/draw/view/tilted_view.h"
#include "platform/gdi_blit.h"
#include "platform/gdi_draw.h"

namespace mv {

i32 jWinContext::OnStylusDown(HWND window, i32 x, i32 y) {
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

i32 jWinContext::OnStylusMove(HWND window, i32 x, i32 y) {
    if (dragActive) {
        const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
        PaintScrolled(dc.get(), x - scrollX, y - scrollY);
    } else if (!stylusPan && rubberBand) {
        rubberBand->Track(x, y);
    }
    return 0;
}

bool jWinContext::OnStylusUp(HWND window, i32 x, i32 y) {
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
    IntPoint from, to;
    GeoPoint grabbed;
    if (!PerspectiveUnprojectInt(sx, sy, from.x, from.y) || !ScreenToGeo(from.x, from.y, grabbed) ||
        !PerspectiveUnprojectInt(x, ey, to.x, to.y)) {
        return false;
    }
    const bool placed = SetView(GetScale(), grabbed, to);
    const bool saved = recordHistory;
    recordHistory = false;
    const bool centred =
        MoveToScreenPoint((client.left + client.right) / 2, (client.top + client.bottom) / 2);
    recordHistory = saved;
    return placed || centred;
}

i32 jWinContext::ScrollStepInWindow(HWND window, i32 dx, i32 dy) {
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
    return ScrollStep(dc.get(), dx, dy);
}

bool jWinContext::EndScrollInWindow(HWND window, i32 dx, i32 dy) {
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
    return EndScroll(dc.get(), dx, dy);
}

bool jWinContext::PreviewZoom(HDC dc, f64 factor) {
    // Written so that a factor that is not a number fails too.
    if (dc == nullptr || mapDC_ == nullptr || !(factor >= 0.05 && factor <= 20.0)) return false;
    const f64 scale = GetScale() * (1.0 / factor);
    if (scale < minScale || scale > maxScale) return false;
    const ViewRect view = GetViewRect();
    const i32 w = view.right + 1 - view.left;
    const i32 h = view.bottom + 1 - view.top;
    const bool tilted = perspective != 0.0;
    if (factor > 1.0) {
        const i32 sw = static_cast<i32>(std::trunc(w * (1.0 / factor)));
        const i32 sh = static_cast<i32>(std::trunc(h * (1.0 / factor)));
        if (sw == 0 || sh == 0) return false;
        const i32 oy = tilted ? h - sh : (h - sh) / 2;
        return platform::StretchBlt(dc, view.left, view.top, w, h, mapDC_, view.left + (w - sw) / 2,
                                    view.top + oy, sw, sh);
    }
    const i32 dw = static_cast<i32>(std::trunc(w * factor));
    const i32 dh = static_cast<i32>(std::trunc(h * factor));
    if (dw == 0 || dh == 0) return false;
    const i32 mx = w - dw;
    const i32 my = tilted ? h - dh : (h - dh) / 2;
    if (!platform::StretchBlt(dc, view.left + mx / 2, view.top + my, dw, dh, mapDC_, view.left,
                              view.top, w, h)) {
        return false;
    }
    const ColourRef background = Palette().background;
    const i32 right = view.right + 1, bottom = view.bottom + 1;
    platform::FillRect(dc, {view.left, view.top, view.left + mx / 2, bottom}, background);
    platform::FillRect(dc, {right - mx / 2, view.top, right, bottom}, background);
    platform::FillRect(dc, {view.left + mx / 2, view.top, right - mx / 2, view.top + my},
                       background);
    if (!tilted) {
        platform::FillRect(dc, {view.left + mx / 2, bottom - my, right - mx / 2, bottom},
                           background);
    }
    return true;
}

}  // namespace mv

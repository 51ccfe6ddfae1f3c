// The zoomed preview of the map buffer.
#include <cmath>
#include <cstdlib>

#include "core/draw/context/win_context.h"
#include "platform/draw/gdi_blit.h"
#include "platform/draw/gdi_draw.h"

namespace mv {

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

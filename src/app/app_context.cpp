#include "app/app_context.h"

#include "core/graphics/raster_canvas.h"

namespace mv {

void AppContext::RequestRedraw(i32 argument) {
    if (argument == 0 && GetScrollOffset(nullptr, nullptr)) return;
    if (argument != 0) redraw = true;
    if (const HWND window = viewWindow.load()) window->Invalidate();
}

void AppContext::Paint(HDC dc, const platform::Rect& rect) {
    jGPSContext::Paint(dc, rect);
    if (overlaySurface != nullptr) CanvasBlit(overlaySurface, dc, &rect);
    if (rubberBand) rubberBand->Redraw(dc);
}

}  // namespace mv

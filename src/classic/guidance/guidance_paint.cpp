// The GPS context's frame: the map with what lies on its roads, its marks and scale bar, then
// over a copy of it the flags, the receiver's status, the guidance panel and the vehicle.
#include "classic/gps/gps_context.h"
#include "core/window/rubber_band.h"

namespace mv::classic {

void jGPSContext::Paint(HDC dc, const platform::Rect& rect) {
    const platform::LockGuard lock(paintLock_);
    // A drag shows the map buffer shifted under the stylus; a frame would undo it.
    if (dragActive) return;
    if (redraw || redrawRequest != 0) {
        redrawRequest = 0;
        jWinContext::Paint(dc, rect);
        HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
        DrawStatusBars(target, -7, -5);
        DrawInfoPanel(target, -1, 1, 12);
        DrawGuidancePanel(dc, rect);
        if (rubberBand && rubberBand->active) rubberBand->Redraw(target);
    }
    CopyOverlayToWindow(dc, rect);
}

void jGPSContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    // The vehicle must be drawn again over the new map.
    if (positionState != 0) positionState = 1;
    // The base's layers keep the road layer between the map and the marks.
    jWinContext::DrawLayers(dc, left, top, right, bottom);
    if (courseUp) DrawCompass(MapDC() != nullptr ? MapDC() : dc, 10, 10, 10);
}

}  // namespace mv::classic

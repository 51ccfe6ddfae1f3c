#include "classic/draw/screen_context.h"

namespace mv::classic {

ScreenContext::ScreenContext(platform::PowerNotifications& power) : jWinContext(power) {
    StartPowerThread();
}

ScreenContext::~ScreenContext() {
    StopPowerThread();
}

void ScreenContext::RequestRedraw(i32 argument) {
    redrawRequest = argument;
    if (argument == 1 && window_ != nullptr) window_->Invalidate();
}

void ScreenContext::Paint(HDC dc, const platform::Rect& rect) {
    jWinContext::Paint(dc, rect);
    CopyOverlayToWindow(dc, rect);
}

void ScreenContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jWinContext::DrawLayers(dc, left, top, right, bottom);
    // As the GPS context draws it.
    if (compassShown) DrawCompass(MapDC() != nullptr ? MapDC() : dc, 10, 10, 10);
}

void ScreenContext::DrawRoadLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    DrawRoadEditLayer(dc, left, top, right, bottom, roadEditBits);
}

void ScreenContext::SetRouteEnds(std::optional<GeoPoint> start, std::optional<GeoPoint> finish) {
    start_ = start;
    finish_ = finish;
}

}  // namespace mv::classic

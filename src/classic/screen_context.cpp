#include "classic/screen_context.h"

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

void ScreenContext::SetRouteEnds(std::optional<GeoPoint> start, std::optional<GeoPoint> finish) {
    start_ = start;
    finish_ = finish;
}

}  // namespace mv::classic

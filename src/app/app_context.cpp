#include "app/app_context.h"

namespace mv {

void AppContext::RequestRedraw(i32 argument) {
    if (argument == 0 && GetScrollOffset(nullptr, nullptr)) return;
    if (argument != 0) redraw = true;
    if (const HWND window = viewWindow.load()) window->Invalidate();
}

void AppContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jGPSContext::DrawLayers(dc, left, top, right, bottom);
    DrawRoadEditLayer(MapDC() != nullptr ? MapDC() : dc, left, top, right, bottom);
}

}  // namespace mv

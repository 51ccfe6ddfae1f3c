#pragma once

#include "core/draw/win_context.h"
#include "core/graphics/raster_canvas.h"

namespace mv::tool {

// The window context as the program's shell completes it, without a receiver.
class ToolContext : public jWinContext {
public:
    explicit ToolContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { redraw = true; }
    // As the shell's paint: the window context leaves the finished frame in the overlay buffer,
    // from where it goes to the window.
    // As the shell's layers: the road edits over the map.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override {
        jWinContext::DrawLayers(dc, left, top, right, bottom);
        DrawRoadEditLayer(MapDC() != nullptr ? MapDC() : dc, left, top, right, bottom);
    }
    void Paint(HDC dc, const platform::Rect& rect) override {
        jWinContext::Paint(dc, rect);
        if (overlaySurface != nullptr) CanvasBlit(overlaySurface, dc, &rect);
    }
};

}  // namespace mv::tool

#pragma once

#include <optional>

#include "classic/draw/win_context.h"
#include "core/map/geometry/points.h"
#include "platform/window/window.h"

namespace mv::classic {

// The older edition's most derived context until its GPS and application contexts come: the
// window context whole, on a window of the display or on none (drawing off the screen). It
// keeps the route's ends and copies the overlay buffer to the window after each paint.
class ScreenContext final : public jWinContext {
public:
    // The power thread starts here, once the object is whole.
    explicit ScreenContext(platform::PowerNotifications& power);
    ~ScreenContext() override;

    // The window whose paint shows the map; none draws off the screen only.
    void SetWindow(platform::HWND window) { window_ = window; }
    // Invalidates the window, when there is one, for a redraw with 1.
    void RequestRedraw(i32 argument) override;
    void Paint(HDC dc, const platform::Rect& rect) override;
    // The base's layers, then the north arrow when it is shown.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The road edits of the display bits and the listed traffic jams.
    void DrawRoadLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    bool IsFullDetail() override { return fullDetail; }
    i32 GetDeviceLineMode() override { return deviceLineMode; }

    void SetRouteEnds(std::optional<GeoPoint> start, std::optional<GeoPoint> finish);
    std::optional<GeoPoint> GetRouteStart() const override { return start_; }
    std::optional<GeoPoint> GetRouteFinish() const override { return finish_; }

    // The argument of the last RequestRedraw.
    i32 redrawRequest = 0;
    // Road edits shown: 1 one-way roads, 2 forbidden turns, 4 speed classes.
    u32 roadEditBits = 0;
    bool compassShown = false;
    bool fullDetail = true;
    i32 deviceLineMode = 0;

private:
    platform::HWND window_ = nullptr;
    std::optional<GeoPoint> start_;
    std::optional<GeoPoint> finish_;
};

}  // namespace mv::classic

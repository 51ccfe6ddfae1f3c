#pragma once

#include "app/view/view_input_host.h"
#include "app/view/zone_hold.h"
#include "core/map/geometry/points.h"

namespace mv {

// The stroke's direction in whole degrees, rounded half away from zero: atan2(dx, dy) with dx,
// dy the press point less the current one (0 a stroke upward, ±180 downward).
i32 StrokeAngle(i32 dx, i32 dy);

// What the stylus does on the map screen: the tap zones with the held zoom, the strokes of the
// stylus-select mode, the drag and zoom rectangle of the context, and the tap that opens the
// context menu.
class StylusInput {
public:
    // Gesture states.
    enum class Gesture : i8 { kNone = 0, kPan = 1, kZoomRectangle = 2 };

    explicit StylusInput(ViewInputHost& host) : host_(host) {}

    void OnLButtonDown(i32 x, i32 y);
    void OnMouseMove(i32 x, i32 y);
    void OnLButtonUp(i32 x, i32 y);
    void OnRButtonDown(i32 x, i32 y);
    void OnRButtonUp(i32 x, i32 y);
    // A tick of the held zone's timer `id`.
    void OnHoldTimer(u32 id);

    Gesture GestureState() const { return gesture_; }
    const ZoneHold& Hold() const { return hold_; }

private:
    // The stroke threshold: five rubber-band minimums.
    i32 Threshold() const;
    // The pen-up on the zone pressed; true when it acted on it.
    bool ReleaseOnZone(i32 x, i32 y);
    // A stroke of the stylus-select mode that zooms; true when it was one.
    bool ZoomByStroke(i32 dx, i32 dy);
    // The first move beyond the threshold picks the gesture.
    void StartGesture(i32 dx, i32 dy);

    ViewInputHost& host_;
    IntPoint press_;
    Gesture gesture_ = Gesture::kNone;
    bool leftDown_ = false;
    bool rightDown_ = false;
    bool moved_ = false;
    u32 pressedZone_ = 0;
    ZoneHold hold_;
};

}  // namespace mv

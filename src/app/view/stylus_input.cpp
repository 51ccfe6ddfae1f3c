#include "app/view/stylus_input.h"

#include <cmath>
#include <cstdlib>

#include "app/shell/trace.h"
#include "app/view/tap_zones.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// The strokes that start a zoom rectangle: down and to the right.
constexpr i32 kRectangleFrom = -159;
constexpr i32 kRectangleTo = -111;
// Sideways strokes pan.
constexpr i32 kPanFrom = 20;
constexpr i32 kPanTo = 160;
// Strokes within this of the vertical zoom at the release.
constexpr i32 kZoomOutBelow = 21;
constexpr i32 kZoomInAbove = 159;
constexpr i32 kStrokeThresholdFactor = 5;

bool IsZoomZone(u32 zone) {
    return zone == ZoneHold::kZoomIn || zone == ZoneHold::kZoomOut;
}

}  // namespace

i32 StrokeAngle(i32 dx, i32 dy) {
    const f64 degrees = std::atan2(static_cast<f64>(dx), static_cast<f64>(dy)) * kDegreesPerRadian;
    return RoundToInt(degrees);
}

i32 StylusInput::Threshold() const {
    return kStrokeThresholdFactor * host_.RubberBandMinimum();
}

void StylusInput::OnLButtonDown(i32 x, i32 y) {
    leftDown_ = true;
    const u32 bits = host_.TouchButtons();
    if (!host_.NoTurnPending() && bits != 0) {
        pressedZone_ = HitTestTapZone(host_.ClientRect(), host_.TapZoneSide(), bits, x, y);
        Trace("hit " + std::to_string(pressedZone_));
        if (IsZoomZone(pressedZone_)) hold_.Press(host_, pressedZone_);
    }
    press_ = {x, y};
    moved_ = false;
    if (!hold_.Held() && host_.StylusSelect()) {
        gesture_ = Gesture::kNone;
        return;
    }
    host_.StylusDown(x, y);
}

void StylusInput::StartGesture(i32 dx, i32 dy) {
    const i32 t = Threshold();
    if (std::abs(dx) < t && std::abs(dy) < t) return;
    moved_ = true;
    const i32 a = StrokeAngle(dx, dy);
    if (a >= kRectangleFrom && a <= kRectangleTo) {
        Trace("stroke rect");
        host_.SetStylusPan(false);
        host_.StylusDown(press_.x, press_.y);
        gesture_ = Gesture::kZoomRectangle;
    } else if (std::abs(a) >= kPanFrom && std::abs(a) <= kPanTo) {
        Trace("stroke pan");
        host_.SetStylusPan(true);
        host_.StylusDown(press_.x, press_.y);
        gesture_ = Gesture::kPan;
    }
}

void StylusInput::OnMouseMove(i32 x, i32 y) {
    const i32 dx = press_.x - x;
    const i32 dy = press_.y - y;
    if (!hold_.Held() && host_.StylusSelect() && (leftDown_ || rightDown_)) {
        const i32 t = Threshold();
        if (gesture_ == Gesture::kNone) {
            StartGesture(dx, dy);
        } else if (gesture_ == Gesture::kZoomRectangle && std::abs(dx) < t && std::abs(dy) < t) {
            // The pen came back to where it started: no rectangle.
            gesture_ = Gesture::kNone;
            host_.EndRubberBand(x, y);
        }
        if (gesture_ != Gesture::kNone && leftDown_) host_.StylusMove(x, y);
    }
    if (leftDown_ && hold_.Count() == 0) {
        if (hold_.Held() && HitTestTapZone(host_.ClientRect(), host_.TapZoneSide(),
                                           host_.TouchButtons(), x, y) != hold_.Timer()) {
            moved_ = true;
        }
        host_.StylusMove(x, y);
    }
}

void StylusInput::OnHoldTimer(u32 id) {
    hold_.Tick(host_, id, moved_);
}

bool StylusInput::ReleaseOnZone(i32 x, i32 y) {
    const u32 zone = pressedZone_;
    pressedZone_ = 0;
    if (HitTestTapZone(host_.ClientRect(), host_.TapZoneSide(), host_.TouchButtons(), x, y) !=
        zone) {
        return false;
    }
    moved_ = false;
    // The pen-down's drag or rectangle ends where it began: nothing moves.
    host_.StylusUp(press_.x, press_.y);
    Trace("zone " + std::to_string(zone));
    if (IsZoomZone(zone)) {
        hold_.Apply(host_, zone);
    } else {
        host_.ActOnZone(zone);
    }
    return true;
}

bool StylusInput::ZoomByStroke(i32 dx, i32 dy) {
    moved_ = false;
    const i32 a = StrokeAngle(dx, dy);
    bool changed = false;
    if (std::abs(a) < kZoomOutBelow) {
        Trace("stroke zoomout");
        changed = host_.ZoomOut();
    } else if (std::abs(a) > kZoomInAbove) {
        Trace("stroke zoomin");
        changed = host_.ZoomIn();
    } else {
        return false;
    }
    if (changed) host_.RequestRedraw();
    return true;
}

void StylusInput::OnLButtonUp(i32 x, i32 y) {
    hold_.Stop(host_);
    if (!leftDown_) return;
    leftDown_ = false;
    if (pressedZone_ != 0 && ReleaseOnZone(x, y)) return;
    // Ticks released outside their zone apply nothing; left counted, they would keep the next
    // drag from reaching the context.
    hold_.Forget();
    if (host_.StylusSelect()) {
        host_.SetStylusPan(true);
        const i32 dy = press_.y - y;
        if (gesture_ == Gesture::kNone && std::abs(dy) >= Threshold() &&
            ZoomByStroke(press_.x - x, dy)) {
            return;
        }
        gesture_ = Gesture::kNone;
    }
    if (host_.StylusUp(x, y)) {
        host_.RequestRedraw();
    } else if (!moved_) {
        // A tap: the context menu at the tap point.
        rightDown_ = true;
        OnRButtonUp(x, y);
    }
    moved_ = false;
}

void StylusInput::OnRButtonDown(i32 x, i32 y) {
    rightDown_ = true;
    press_ = {x, y};
    moved_ = false;
    if (!hold_.Held() && host_.StylusSelect()) gesture_ = Gesture::kNone;
}

void StylusInput::OnRButtonUp(i32 x, i32 y) {
    if (!rightDown_) return;
    rightDown_ = false;
    if (!hold_.Held() && host_.StylusSelect()) {
        host_.SetStylusPan(true);
        gesture_ = Gesture::kNone;
    }
    host_.ShowContextMenu(x, y);
}

}  // namespace mv

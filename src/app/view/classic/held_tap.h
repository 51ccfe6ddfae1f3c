#pragma once

#include <optional>

#include "core/map/geometry/points.h"
#include "core/window/rubber_band.h"
#include "platform/window/window.h"

namespace mv {

// The device's tap and hold on a window: a stylus held still for kHoldMs on the window's timer
// (the injectable clock) is a held tap at its press point; a move that counts as a drag (beyond
// the rubber band's minimum either way), or the lift before then, leaves a drag or a tap.
class HeldTap {
public:
    // Clear of the document's timers on the same window.
    static constexpr u32 kTimer = 40;
    static constexpr u32 kHoldMs = 500;
    static constexpr i32 kToleranceSize = RubberBand::kMinimumSize;

    explicit HeldTap(platform::Window& window) : window_(window) {}

    void Press(i32 x, i32 y);
    void Move(i32 x, i32 y);
    // The press point when the timer `id` ends a held tap; none for another timer.
    std::optional<IntPoint> Tick(u32 id);
    // Whether the lift ends a held tap, which it does nothing more for.
    bool Lift();

private:
    void Cancel();

    platform::Window& window_;
    std::optional<IntPoint> press_;
    bool held_ = false;
};

}  // namespace mv

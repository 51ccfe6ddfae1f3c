#include "app/view/classic/held_tap.h"

#include <cstdlib>

namespace mv {

void HeldTap::Press(i32 x, i32 y) {
    press_ = IntPoint{x, y};
    held_ = false;
    window_.SetTimer(kTimer, kHoldMs);
}

void HeldTap::Move(i32 x, i32 y) {
    if (press_ &&
        (std::abs(x - press_->x) > kToleranceSize || std::abs(y - press_->y) > kToleranceSize)) {
        Cancel();
    }
}

std::optional<IntPoint> HeldTap::Tick(u32 id) {
    if (id != kTimer) return std::nullopt;
    const std::optional<IntPoint> held = press_;
    Cancel();
    held_ = held.has_value();
    return held;
}

bool HeldTap::Lift() {
    Cancel();
    const bool held = held_;
    held_ = false;
    return held;
}

void HeldTap::Cancel() {
    window_.KillTimer(kTimer);
    press_.reset();
}

}  // namespace mv

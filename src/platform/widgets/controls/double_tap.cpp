#include "platform/widgets/controls/double_tap.h"

#include "platform/time/clock.h"

namespace mv::platform {

bool DoubleTapDetector::Tap(i32 target) {
    const u32 now = TickCount();
    if (target_ == target && now - tick_ <= kMaxGapMs) {
        target_.reset();
        return true;
    }
    target_ = target;
    tick_ = now;
    return false;
}

}  // namespace mv::platform

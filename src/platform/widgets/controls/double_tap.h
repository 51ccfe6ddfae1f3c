#pragma once

#include <optional>

#include "platform/int_types.h"

namespace mv::platform {

// Tells a second tap on the same thing (a button, a list's row) soon after the first on the
// clock from a single tap; a third tap starts over.
class DoubleTapDetector {
public:
    // The longest a second tap may come after the first.
    static constexpr u32 kMaxGapMs = 500;

    // Whether this tap on `target` makes a double tap with the one before it.
    bool Tap(i32 target);

private:
    std::optional<i32> target_;
    u32 tick_ = 0;
};

}  // namespace mv::platform

#pragma once

#include <chrono>

#include "platform/int_types.h"

namespace mv::platform {

// The end of a span of the program's clock, for a limit on a whole piece of work that many
// waits make up: each wait may have its own time-out, but none goes past this. Tick counts wrap,
// so a span is at most 24 days.
class TickDeadline {
public:
    // No end.
    TickDeadline() = default;
    // `span` from now.
    static TickDeadline In(std::chrono::milliseconds span);

    // Milliseconds left, 0 once passed; the most a u32 holds when there is no end.
    u32 Left() const;
    bool Passed() const { return Left() == 0; }
    // This end moved `span` later, as work earns more time; no end stays none.
    TickDeadline Later(std::chrono::milliseconds span) const;
    // Whichever of the two ends first.
    TickDeadline Earlier(const TickDeadline& other) const {
        return Left() <= other.Left() ? *this : other;
    }

private:
    bool ends_ = false;
    u32 start_ = 0;
    u32 span_ = 0;
};

}  // namespace mv::platform

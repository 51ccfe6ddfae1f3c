#include "platform/device/idle_timer.h"

#include <atomic>

#include "platform/time/clock.h"

namespace mv::platform {
namespace {

// The tick and, above it, a bit that says a reset happened: one word, so that no reader sees
// half of a reset.
std::atomic<u64> lastIdleReset{0};
constexpr u64 kIdleResetSeen = u64{1} << 32;

}  // namespace

void SystemIdleTimerReset() {
    lastIdleReset = kIdleResetSeen | TickCount();
}

std::optional<u32> LastIdleTimerReset() {
    const u64 last = lastIdleReset;
    if ((last & kIdleResetSeen) == 0) return std::nullopt;
    return static_cast<u32>(last);
}

}  // namespace mv::platform

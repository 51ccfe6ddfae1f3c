#include "platform/time/scaled_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace mv::platform {

ScaledClock::Wall ScaledClock::SteadyWall() {
    return {[] {
                const auto since = std::chrono::steady_clock::now().time_since_epoch();
                return static_cast<u64>(
                    std::chrono::duration_cast<std::chrono::microseconds>(since).count());
            },
            [](u64 microseconds) {
                std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
            }};
}

ScaledClock::ScaledClock(u32 factor, u32 startTick, Wall wall)
    : factor_(std::max<u32>(factor, 1)),
      startTick_(startTick),
      wall_(std::move(wall)),
      wallStart_(wall_.microseconds()),
      replaced_(SetClock(this)) {}

ScaledClock::~ScaledClock() {
    SetClock(replaced_);
}

u32 ScaledClock::TickCount() {
    const u64 passed = (wall_.microseconds() - wallStart_) * factor_ / 1000;
    // The tick count wraps as the device's does.
    return static_cast<u32>(startTick_ + passed);
}

void ScaledClock::Sleep(u32 milliseconds) {
    // Rounded up, so that a sleeper never wakes before its time on this clock.
    wall_.sleep((u64{milliseconds} * 1000 + factor_ - 1) / factor_);
}

}  // namespace mv::platform

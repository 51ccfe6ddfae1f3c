#pragma once

#include "platform/clock.h"

namespace mv::test {

// A clock that moves only when a test moves it; installed for the life of the object.
class ManualClock final : public platform::Clock {
public:
    ManualClock() { platform::SetClock(this); }
    ~ManualClock() override { platform::SetClock(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    u32 TickCount() override { return ticks; }
    platform::SystemTime LocalTime() override { return local; }
    platform::SystemTime UtcTime() override { return utc; }

    u32 ticks = 0;
    platform::SystemTime local{2007, 11, 3, 14, 5, 9, 0};
    platform::SystemTime utc{2007, 11, 3, 11, 5, 9, 0};
};

}  // namespace mv::test

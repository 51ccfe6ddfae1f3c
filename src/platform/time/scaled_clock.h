#pragma once

#include <functional>
#include <optional>

#include "platform/time/calendar.h"
#include "platform/time/clock.h"

namespace mv::platform {

// A clock that runs `factor` times as fast as the wall clock, from a chosen tick: a recorded drive
// replayed K times faster, with every wait of the engine K times shorter. Installed for the life
// of the object. The calendar times are the device's unless it runs a calendar of its own.
class ScaledClock final : public Clock {
public:
    // Where wall time comes from and how it is waited for: the steady clock, unless a test
    // gives its own.
    struct Wall {
        std::function<u64()> microseconds;
        std::function<void(u64 microseconds)> sleep;
    };
    static Wall SteadyWall();

    ScaledClock(u32 factor, u32 startTick, Wall wall = SteadyWall());
    ~ScaledClock() override;
    ScaledClock(const ScaledClock&) = delete;
    ScaledClock& operator=(const ScaledClock&) = delete;

    u32 TickCount() override;
    SystemTime LocalTime() override {
        return calendar_ ? calendar_->LocalAt(TickCount()) : SystemClock().LocalTime();
    }
    SystemTime UtcTime() override {
        return calendar_ ? calendar_->UtcAt(TickCount()) : SystemClock().UtcTime();
    }
    // From now on the calendar times are `local` and `utc` moving on with this clock, instead
    // of the device's. Before the clock is shared with other threads.
    void RunCalendar(const SystemTime& local, const SystemTime& utc) {
        calendar_ = RunningCalendar{local, utc, TickCount()};
    }
    void Sleep(u32 milliseconds) override;

    u32 factor() const { return factor_; }

private:
    const u32 factor_;
    const u32 startTick_;
    const Wall wall_;
    const u64 wallStart_;
    std::optional<RunningCalendar> calendar_;
    // Last, so that the clock is installed once all the rest is made.
    Clock* const replaced_;
};

}  // namespace mv::platform

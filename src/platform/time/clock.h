#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <optional>
#include <string>

#include "platform/int_types.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {

// A calendar time as the device reports it (local or UTC).
struct SystemTime {
    i32 year = 0;
    i32 month = 0;  // 1..12
    i32 day = 0;    // 1..31
    i32 hour = 0;
    i32 minute = 0;
    i32 second = 0;
    i32 millisecond = 0;
};

// Every reading of time goes through one clock, so that tests of time-based rules can run it by
// hand instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps around after 49.7 days like the device's.
    virtual u32 TickCount() = 0;
    virtual SystemTime LocalTime() = 0;
    virtual SystemTime UtcTime() = 0;
    // Waits `milliseconds` of this clock's time; every wait of the receiver goes through here.
    virtual void Sleep(u32 milliseconds);
    // Waits on `changed` (with `lock` held) until `done` holds or `timeout` of this clock's time
    // has passed since the tick `since`; std::chrono::milliseconds::max() waits without limit.
    // Returns `done()`. Every wait of an event goes through here, so that time-outs follow the
    // clock.
    virtual bool WaitFor(std::condition_variable_any& changed, LockGuard<Mutex>& lock, u32 since,
                         std::chrono::milliseconds timeout, const std::function<bool()>& done);
    // True while this clock's owner holds the threads that wait on events: a wait begun meanwhile
    // stays in WaitFor until the hold ends, even on an event already signalled.
    virtual bool HoldsEventWaits() { return false; }
};

// The process-wide clock; the system clock unless a test installed another one.
Clock& CurrentClock();
// The device's own clock, whichever clock is installed.
Clock& SystemClock();
// Installs `clock` (not owned) as the process-wide clock; nullptr restores the system clock.
// Returns the clock it replaced (nullptr for the system clock), for its installer to put back.
Clock* SetClock(Clock* clock);

inline u32 TickCount() {
    return CurrentClock().TickCount();
}
inline SystemTime LocalTime() {
    return CurrentClock().LocalTime();
}
inline SystemTime UtcTime() {
    return CurrentClock().UtcTime();
}
inline void Sleep(u32 milliseconds) {
    CurrentClock().Sleep(milliseconds);
}

// The system's local time of `seconds` since 1970-01-01 00:00:00 UTC (a file's time): whatever
// clock is installed, file times are the system's. None for an instant whose year no calendar
// time holds.
std::optional<SystemTime> SystemLocalTimeAt(i64 seconds);

// "hh:mm DD.MM.YYYY", the time stamp that begins time-stamped log lines.
std::string FormatTimeStamp(const SystemTime& time);

}  // namespace mv::platform

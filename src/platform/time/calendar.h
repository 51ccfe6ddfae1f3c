#pragma once

#include <optional>
#include <string_view>

#include "platform/time/clock.h"

namespace mv::platform {

// `time` moved on (or back) by `milliseconds`: days, months and years roll over as the calendar
// has them. `time` must be a real date.
SystemTime AddMilliseconds(const SystemTime& time, i64 milliseconds);

// The seconds of `time` since 1970-01-01 00:00:00 of the same reckoning (local with local, UTC
// with UTC), milliseconds dropped. `time` must be a real date.
i64 CalendarSeconds(const SystemTime& time);

// A time written "YYYY-MM-DDTHH:MM:SS", a real date and time of day; none otherwise.
std::optional<SystemTime> ParseLocalTime(std::string_view text);

// Local time and UTC that move on with a clock's tick count from the tick they were set at.
struct RunningCalendar {
    SystemTime local;
    SystemTime utc;
    u32 startTick = 0;

    SystemTime LocalAt(u32 tick) const { return AddMilliseconds(local, Since(tick)); }
    SystemTime UtcAt(u32 tick) const { return AddMilliseconds(utc, Since(tick)); }

private:
    // The tick count wraps: what passed since the start is taken modulo its range.
    i64 Since(u32 tick) const { return static_cast<u32>(tick - startTick); }
};

}  // namespace mv::platform

#include "platform/time/file_time_local.h"

#include "platform/time/calendar.h"

namespace mv::platform {
namespace {

constexpr i64 kFileTicksPerMillisecond = 10'000;
constexpr i64 kLargestFileTime = 0x7FFF'FFFF'FFFF'FFFF;

// Local time minus UTC on the installed clock, in file ticks, to the whole minute: the two
// readings may straddle a second.
i64 LocalBiasFileTicks() {
    Clock& clock = CurrentClock();
    const i64 seconds = CalendarSeconds(clock.LocalTime()) - CalendarSeconds(clock.UtcTime());
    const i64 minutes = seconds >= 0 ? (seconds + 30) / 60 : -((-seconds + 30) / 60);
    return minutes * 60'000 * kFileTicksPerMillisecond;
}

}  // namespace

std::optional<SystemTime> FileTimeToLocalTime(u64 fileTime) {
    if (fileTime > static_cast<u64>(kLargestFileTime)) return std::nullopt;
    const i64 utc = static_cast<i64>(fileTime);
    const i64 bias = LocalBiasFileTicks();
    if (bias > 0 ? utc > kLargestFileTime - bias : utc < -bias) return std::nullopt;
    return AddMilliseconds(SystemTime{1601, 1, 1, 0, 0, 0, 0},
                           (utc + bias) / kFileTicksPerMillisecond);
}

}  // namespace mv::platform

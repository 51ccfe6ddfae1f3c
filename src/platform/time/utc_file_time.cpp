#include "platform/time/utc_file_time.h"

#include "platform/time/calendar.h"

namespace mv::platform {
namespace {

// Seconds from 1601-01-01 to 1970-01-01, and FILETIME units in a second and a millisecond.
constexpr i64 kSecondsBefore1970 = 11'644'473'600;
constexpr u64 kUnitsPerSecond = 10'000'000;
constexpr u64 kUnitsPerMillisecond = 10'000;

}  // namespace

u64 FileTimeOf(const SystemTime& time) {
    const i64 seconds = CalendarSeconds(time) + kSecondsBefore1970;
    if (seconds < 0) return 0;
    return static_cast<u64>(seconds) * kUnitsPerSecond +
           static_cast<u64>(time.millisecond) * kUnitsPerMillisecond;
}

}  // namespace mv::platform

#include "core/map/support/date_time.h"

#include "platform/time/clock.h"

namespace mv {

std::string FormatLocalTime() {
    return platform::FormatTimeStamp(platform::LocalTime());
}

i32 GetDateYYYYMMDD() {
    const platform::SystemTime today = platform::UtcTime();
    return today.year * 10000 + today.month * 100 + today.day;
}

}  // namespace mv

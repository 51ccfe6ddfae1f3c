#include "platform/time/automation_date.h"

#include <cmath>

namespace mv::platform {
namespace {

// 1 January 1970 as an automation date.
constexpr f64 kUnixEpochDay = 25569.0;
constexpr f64 kSecondsPerDay = 86400.0;

}  // namespace

std::optional<f64> AutomationDateSeconds(f64 date) {
    if (!std::isfinite(date)) return std::nullopt;
    const f64 day = std::trunc(date);
    // A day's fraction is no exact binary number: a whole second written into it comes back a
    // hair short, and would lose a second to truncation. Dates carry milliseconds at most.
    const f64 secondsOfDay = std::round(std::fabs(date - day) * kSecondsPerDay * 1000.0) / 1000.0;
    return (day - kUnixEpochDay) * kSecondsPerDay + secondsOfDay;
}

}  // namespace mv::platform

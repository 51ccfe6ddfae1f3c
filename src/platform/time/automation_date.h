#pragma once

#include <optional>

#include "platform/int_types.h"

namespace mv::platform {

// The local seconds (the reckoning of CalendarSeconds, fractions kept) of an automation date:
// days since 30 December 1899, the fraction the time of day. Worked out on the calendar alone,
// to the millisecond, with no time zone, so that a change of daylight saving never moves the
// moment. Before the epoch the fraction still counts forward from midnight (-1.25 is 29 December
// 1899, 06:00), as the device's dates do. None for a date that is not finite.
std::optional<f64> AutomationDateSeconds(f64 date);

}  // namespace mv::platform

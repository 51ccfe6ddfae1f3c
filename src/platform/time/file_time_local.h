#pragma once

#include <optional>

#include "platform/int_types.h"
#include "platform/time/clock.h"

namespace mv::platform {

// The local time of `fileTime` (100-nanosecond intervals since 1601-01-01 00:00 UTC), moved by
// the installed clock's present difference between local time and UTC, as the device moves
// every file time whatever the season it names. None for a value the device refuses: one with
// its top bit set, or one the difference moves below 0 or into the top bit.
std::optional<SystemTime> FileTimeToLocalTime(u64 fileTime);

}  // namespace mv::platform

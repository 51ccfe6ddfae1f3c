#pragma once

#include "platform/int_types.h"
#include "platform/time/clock.h"

namespace mv::platform {

// `time` as a FILETIME: 100-nanosecond intervals since 1601-01-01 00:00 UTC; 0 before then.
u64 FileTimeOf(const SystemTime& time);

// The process clock's UTC as a FILETIME.
inline u64 UtcFileTime() {
    return FileTimeOf(UtcTime());
}

}  // namespace mv::platform

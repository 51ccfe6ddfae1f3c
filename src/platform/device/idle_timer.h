#pragma once

#include <optional>

#include "platform/int_types.h"

namespace mv::platform {

// Tells the device that someone is using it, so that it does not suspend or dim while the
// receiver runs. Any thread.
void SystemIdleTimerReset();

// The tick of the latest reset; none before the first. Linux does not suspend this program's
// device on its own, so the resets are only noted.
std::optional<u32> LastIdleTimerReset();

}  // namespace mv::platform

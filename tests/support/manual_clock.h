#pragma once

#include "platform/time/manual_clock.h"

namespace mv::test {

using platform::ManualClock;

}  // namespace mv::test

#pragma once

#include "platform/manual_clock.h"

namespace mv::test {

using platform::ManualClock;

}  // namespace mv::test

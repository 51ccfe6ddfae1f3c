#pragma once

#include "platform/locks/critical_section.h"

namespace mv::classic {

// The lock of every routing presentation's route: one for the whole process, so that a thread
// holding any presentation's route holds them all. A thread may enter it again while it holds
// it (the guidance takes it around calls that take it themselves).
platform::CriticalSection& RouteLock();

}  // namespace mv::classic

#pragma once

#include <mutex>

namespace mv::platform {

// Every lock the program calls a critical section may be taken again by the thread that holds it.
using CriticalSection = std::recursive_mutex;

}  // namespace mv::platform

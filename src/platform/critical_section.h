#pragma once

#include <mutex>

#include "platform/thread_safety.h"

namespace mv::platform {

// Every lock the program calls a critical section may be taken again by the thread that holds it.
// The analysis does not follow such re-entry: within one function a section is taken once.
class CAPABILITY("critical section") CriticalSection {
public:
    // Named as the standard's locks are, so that the standard's waits can take them.
    void lock() ACQUIRE() { section_.lock(); }
    bool try_lock() TRY_ACQUIRE(true) { return section_.try_lock(); }
    void unlock() RELEASE() { section_.unlock(); }

private:
    std::recursive_mutex section_;
};

}  // namespace mv::platform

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

// Enters the section or leaves it by `enter`, the shape of the program's virtual lock operations
// (LockView(bool), a presentation's Lock(bool)); true. The analysis cannot follow a lock taken by
// an argument's value: it checks those locks where their scoped guards hold them.
inline bool EnterOrLeave(CriticalSection& section, bool enter) NO_THREAD_SAFETY_ANALYSIS {
    if (enter) {
        section.lock();
    } else {
        section.unlock();
    }
    return true;
}

}  // namespace mv::platform

#pragma once

#include <mutex>

#include "platform/locks/annotated_lock.h"

namespace mv::platform {

// Every lock the program calls a critical section may be taken again by the thread that holds it.
// The analysis does not follow such re-entry: within one function a section is taken once.
using CriticalSection = AnnotatedLock<std::recursive_mutex>;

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

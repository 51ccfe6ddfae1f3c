#pragma once

#include "platform/thread_safety.h"

namespace mv::platform {

// One of the standard's locks, known to the analysis as a capability. Its operations are named
// as the standard's are, so that the standard's waits (std::condition_variable_any) can take it.
template <typename StandardLock>
class CAPABILITY("mutex") AnnotatedLock {
public:
    void lock() ACQUIRE() { lock_.lock(); }
    bool try_lock() TRY_ACQUIRE(true) { return lock_.try_lock(); }
    void unlock() RELEASE() { lock_.unlock(); }

private:
    StandardLock lock_;
};

}  // namespace mv::platform

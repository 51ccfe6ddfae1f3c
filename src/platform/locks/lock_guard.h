#pragma once

#include "platform/thread_safety.h"

namespace mv::platform {

// Holds a Mutex or a CriticalSection from its making to the end of its scope.
template <typename Lockable>
class SCOPED_CAPABILITY LockGuard {
public:
    explicit LockGuard(Lockable& lockable) ACQUIRE(lockable) : lockable_(lockable) {
        lockable_.lock();
    }
    ~LockGuard() RELEASE() { lockable_.unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

    // A condition variable lets go of the lock while it waits and takes it again before it
    // returns; std::condition_variable_any does so through these.
    void unlock() RELEASE() { lockable_.unlock(); }
    void lock() ACQUIRE() { lockable_.lock(); }

private:
    Lockable& lockable_;
};

}  // namespace mv::platform

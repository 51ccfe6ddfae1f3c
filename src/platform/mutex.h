#pragma once

#include <mutex>

#include "platform/thread_safety.h"

namespace mv::platform {

// A lock that its holder may not take again; the standard's mutex, known to the analysis.
class CAPABILITY("mutex") Mutex {
public:
    // Named as the standard's locks are, so that std::condition_variable_any can wait on it.
    void lock() ACQUIRE() { mutex_.lock(); }
    bool try_lock() TRY_ACQUIRE(true) { return mutex_.try_lock(); }
    void unlock() RELEASE() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

}  // namespace mv::platform

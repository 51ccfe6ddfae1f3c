#pragma once

#include "core/draw/context/context_lock.h"
#include "core/draw/context/draw_context.h"

namespace mv {

// Holds one of the context's locks (ViewLock(), ...) for its scope, so that no way out of the
// scope leaves it held. The context may refuse it: what the lock guards is touched only where
// held() said yes, and the analysis checks that it was asked.
class SCOPED_CAPABILITY ScopedLock {
public:
    explicit ScopedLock(ContextLock& lock) EXCLUDES(lock)
        : lock_(lock), held_((lock.context_.*lock.operation_)(true)) {}
    ~ScopedLock() RELEASE() {
        if (held_) (lock_.context_.*lock_.operation_)(false);
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    bool held() const TRY_ACQUIRE(true) { return held_; }

private:
    ContextLock& lock_;
    bool held_;
};

}  // namespace mv

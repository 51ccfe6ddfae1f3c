#pragma once

#include "core/draw/context/draw_context.h"

namespace mv {

// Holds one of the context's locks (LockCharts, LockView, ...) for its scope, so that no way out
// of the scope leaves it held.
class ScopedLock {
public:
    ScopedLock(jDrawContext& context, bool (jDrawContext::*lock)(bool))
        : context_(context), lock_(lock), held_((context.*lock)(true)) {}
    ~ScopedLock() {
        if (held_) (context_.*lock_)(false);
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    bool held() const { return held_; }

private:
    jDrawContext& context_;
    bool (jDrawContext::*lock_)(bool);
    bool held_;
};

}  // namespace mv

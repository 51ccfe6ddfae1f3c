#pragma once

#include "platform/thread_safety.h"

namespace mv {

class jDrawContext;

// One of the drawing context's locks, as the thread-safety analysis knows it. It is taken only by
// ScopedLock, through the context's virtual operation (LockView, ...), so that a derived context
// decides how it locks and may refuse.
class CAPABILITY("context lock") ContextLock {
public:
    using Operation = bool (jDrawContext::*)(bool enter);

    ContextLock(jDrawContext& context, Operation operation)
        : context_(context), operation_(operation) {}
    ContextLock(const ContextLock&) = delete;
    ContextLock& operator=(const ContextLock&) = delete;

private:
    friend class ScopedLock;

    jDrawContext& context_;
    Operation operation_;
};

}  // namespace mv

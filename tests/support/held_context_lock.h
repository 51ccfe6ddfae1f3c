#pragma once

#include <cstdlib>

#include "core/draw/context/scoped_context_lock.h"

namespace mv::test {

// One of the context's locks, held by a test for its scope as the receiver's threads hold it
// around what they touch, so that the analysis checks the test's reads and writes as it checks
// the engine's. Only the tests of refused locks refuse them, and they do not take it this way:
// a refusal here ends the program.
class SCOPED_CAPABILITY HeldContextLock {
public:
    explicit HeldContextLock(ContextLock& lock) ACQUIRE(lock) : lock_(lock) {
        if (!lock_.held()) std::abort();
    }
    ~HeldContextLock() RELEASE() {}
    HeldContextLock(const HeldContextLock&) = delete;
    HeldContextLock& operator=(const HeldContextLock&) = delete;

private:
    const ScopedLock lock_;
};

}  // namespace mv::test

#pragma once

#include <chrono>
#include <memory>

#include "platform/threads/thread.h"

namespace mv::platform {

// Stops `thread` within `timeout` (its owner has asked it to end and woken it): a thread that
// ended is let go; one that did not is kept, since it still runs its owner's code. False when it
// did not end.
inline bool StopOrKeep(std::unique_ptr<Thread>& thread, std::chrono::milliseconds timeout) {
    if (!thread) return true;
    if (!thread->Stop(timeout)) return false;
    thread.reset();
    return true;
}

// Lets a kept thread go once it has ended; true while it still runs.
inline bool KeptThreadRuns(std::unique_ptr<Thread>& thread) {
    if (!thread) return false;
    if (thread->IsRunning()) return true;
    thread->WaitForEnd();
    thread.reset();
    return false;
}

}  // namespace mv::platform

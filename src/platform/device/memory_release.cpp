#include "platform/device/memory_release.h"

#include <malloc.h>

#include <utility>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

struct HookSlot {
    Mutex mutex;
    std::function<bool(u32)> hook GUARDED_BY(mutex);
};

HookSlot& Slot() {
    static HookSlot slot;
    return slot;
}

}  // namespace

bool ShellReleaseMemory(u32 bytes) {
    std::function<bool(u32)> hook;
    {
        HookSlot& slot = Slot();
        const LockGuard lock(slot.mutex);
        hook = slot.hook;
    }
    // Called outside the lock: a hook may itself allocate or release memory.
    if (hook) return hook(bytes);
    return ReleaseFreePages();
}

bool ReleaseFreePages() {
    return malloc_trim(0) != 0;
}

void SetMemoryReleaseHook(std::function<bool(u32 bytes)> hook) {
    HookSlot& slot = Slot();
    const LockGuard lock(slot.mutex);
    slot.hook = std::move(hook);
}

}  // namespace mv::platform

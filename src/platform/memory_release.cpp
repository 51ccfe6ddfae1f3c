#include "platform/memory_release.h"

#include <malloc.h>

#include <mutex>
#include <utility>

namespace mv::platform {
namespace {

struct HookSlot {
    std::mutex mutex;
    std::function<bool(u32)> hook;
};

HookSlot& Slot() {
    static HookSlot slot;
    return slot;
}

}  // namespace

bool ShellReleaseMemory(u32 bytes) {
    std::function<bool(u32)> hook;
    {
        const std::lock_guard lock(Slot().mutex);
        hook = Slot().hook;
    }
    // Called outside the lock: a hook may itself allocate or release memory.
    if (hook) return hook(bytes);
    return malloc_trim(0) != 0;
}

void SetMemoryReleaseHook(std::function<bool(u32 bytes)> hook) {
    const std::lock_guard lock(Slot().mutex);
    Slot().hook = std::move(hook);
}

}  // namespace mv::platform

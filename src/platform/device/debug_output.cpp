#include "platform/device/debug_output.h"

#include <cstdio>
#include <cstdlib>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

Mutex hookMutex;
std::function<void(std::string_view)> debugHook GUARDED_BY(hookMutex);

bool DebugOutputEnabled() {
    static const bool enabled = [] {
        const char* value = std::getenv("MARAVEL_DEBUG_OUTPUT");
        return value != nullptr && *value != '\0';
    }();
    return enabled;
}

}  // namespace

void DebugOutput(std::string_view text) {
    {
        const LockGuard lock(hookMutex);
        if (debugHook) {
            debugHook(text);
            return;
        }
    }
    if (DebugOutputEnabled()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

void SetDebugOutputHook(std::function<void(std::string_view text)> hook) {
    const LockGuard lock(hookMutex);
    debugHook = std::move(hook);
}

}  // namespace mv::platform

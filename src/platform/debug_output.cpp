#include "platform/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace mv::platform {
namespace {

std::mutex hookMutex;
std::function<void(std::string_view)> debugHook;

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
        std::lock_guard lock(hookMutex);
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
    std::lock_guard lock(hookMutex);
    debugHook = std::move(hook);
}

}  // namespace mv::platform

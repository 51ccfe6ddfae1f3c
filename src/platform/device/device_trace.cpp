#include "platform/device/device_trace.h"

#include <utility>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

Mutex deviceTraceMutex;
std::function<void(std::string_view)> deviceTraceHook GUARDED_BY(deviceTraceMutex);

}  // namespace

void DeviceTrace(std::string_view line) {
    const LockGuard lock(deviceTraceMutex);
    if (deviceTraceHook) deviceTraceHook(line);
}

void SetDeviceTraceHook(std::function<void(std::string_view line)> hook) {
    const LockGuard lock(deviceTraceMutex);
    deviceTraceHook = std::move(hook);
}

}  // namespace mv::platform

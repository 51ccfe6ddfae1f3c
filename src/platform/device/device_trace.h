#pragma once

#include <functional>
#include <string_view>

namespace mv::platform {

// What the device did that a trace of the program follows ("backlight on", "gx open ok"). The
// program decides where such lines go; the device only says them. Any thread.
void DeviceTrace(std::string_view line);

// Sends the device's trace lines to `hook`; nullptr drops them again (the default).
void SetDeviceTraceHook(std::function<void(std::string_view line)> hook);

}  // namespace mv::platform

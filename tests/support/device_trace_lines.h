#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_trace.h"

namespace mv::test {

// The device's trace lines said while it lives.
struct DeviceTraceLines {
    DeviceTraceLines() {
        platform::SetDeviceTraceHook([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DeviceTraceLines() { platform::SetDeviceTraceHook(nullptr); }
    DeviceTraceLines(const DeviceTraceLines&) = delete;
    DeviceTraceLines& operator=(const DeviceTraceLines&) = delete;

    std::vector<std::string> lines;
};

}  // namespace mv::test

#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "classic/gps/gps_context.h"
#include "platform/device/power_notifications.h"

namespace mv::tool {

// The power notifications a context hears, made before it.
struct ToolPower {
    platform::PowerNotifications power;
};

// The older edition's GPS context as the tools run it: a paint is only noted when asked for.
class ToolGpsContext : private ToolPower, public classic::jGPSContext {
public:
    ToolGpsContext() : classic::jGPSContext(power) {}
    ~ToolGpsContext() override { GpsOff(); }

    void RequestRedraw(i32 argument) override {
        redrawRequest = static_cast<u8>(argument);
        paintAsked = true;
    }

    // Opens the map at `path` with its routing cell loaded; false, with one line on standard
    // error, when either cannot be had.
    bool OpenRoutingMap(const std::string& path);

    std::atomic<bool> paintAsked{false};
};

}  // namespace mv::tool

#pragma once

#include "core/draw/context/win_context.h"
#include "platform/device/power_notifications.h"

namespace mv::test {

// The window context as the shell completes it, with the real presentations.
class RoutingContext final : public jWinContext {
public:
    explicit RoutingContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return gpsState; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { ++redrawRequests; }

    // Bit 0 the port is open, bit 1 the receiver threads run.
    u32 gpsState = 0;
    i32 redrawRequests = 0;
};

}  // namespace mv::test

#pragma once

#include "core/draw/win_context.h"
#include "platform/power_notifications.h"

namespace mv::test {

// The window context as the shell completes it, with the real presentations.
class RoutingContext final : public jWinContext {
public:
    explicit RoutingContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override {}
};

}  // namespace mv::test

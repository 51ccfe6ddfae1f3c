#pragma once

#include "core/draw/context/win_context.h"
#include "platform/device/power_notifications.h"

namespace mv::bench {

// A window context with no receiver and no screen to redraw.
class BenchContext final : public jWinContext {
public:
    explicit BenchContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override {}
};

}  // namespace mv::bench

// What keeps the device awake while the receiver runs: power requirements on the backlight and
// the idle timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device_trace.h"
#include "platform/device/idle_timer.h"
#include "platform/device/power_requirement.h"
#include "support/manual_clock.h"

namespace mv::platform {
namespace {

// Collects the device's trace lines for the life of the object.
struct DeviceTraceCapture {
    DeviceTraceCapture() {
        SetDeviceTraceHook([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DeviceTraceCapture() { SetDeviceTraceHook(nullptr); }
    std::vector<std::string> lines;
};

TEST(PowerRequirement, TheBacklightIsOnWhileAnyRequirementKeepsItAtFullPower) {
    DeviceTraceCapture trace;
    const PowerRequirement first = SetPowerRequirement(kBacklightDevice, DevicePowerState::kD0);
    const PowerRequirement second = SetPowerRequirement(kBacklightDevice, DevicePowerState::kD0);
    // Neither another device nor a lower state of the backlight turns it on.
    const PowerRequirement other = SetPowerRequirement(u"COM1:", DevicePowerState::kD0);
    const PowerRequirement dim = SetPowerRequirement(kBacklightDevice, DevicePowerState::kD2);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(FullPowerRequirements(kBacklightDevice), 2u);
    EXPECT_TRUE(ReleasePowerRequirement(first));
    EXPECT_FALSE(ReleasePowerRequirement(first));  // released once only
    EXPECT_EQ(trace.lines, std::vector<std::string>{"backlight on"});
    EXPECT_TRUE(ReleasePowerRequirement(second));
    EXPECT_EQ(FullPowerRequirements(kBacklightDevice), 0u);
    EXPECT_TRUE(ReleasePowerRequirement(other));
    EXPECT_TRUE(ReleasePowerRequirement(dim));
    EXPECT_FALSE(ReleasePowerRequirement(0));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"backlight on", "backlight off"}));
}

TEST(IdleTimer, EachResetIsNotedAtItsTick) {
    test::ManualClock clock;
    clock.ticks = 4'000'000'000u;  // near the wrap, where a tick of 0 would be a real one
    SystemIdleTimerReset();
    EXPECT_EQ(LastIdleTimerReset(), 4'000'000'000u);
    clock.ticks = 0;
    SystemIdleTimerReset();
    EXPECT_EQ(LastIdleTimerReset(), 0u);
}

}  // namespace
}  // namespace mv::platform

#include "platform/device/power_requirement.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/device/device_trace.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

struct HeldRequirement {
    std::u16string device;
    DevicePowerState state = DevicePowerState::kD0;
};

Mutex requirementsMutex;
std::map<PowerRequirement, HeldRequirement> heldRequirements GUARDED_BY(requirementsMutex);
PowerRequirement lastRequirement GUARDED_BY(requirementsMutex) = 0;

std::size_t FullPowerCount(std::u16string_view device) REQUIRES(requirementsMutex) {
    return static_cast<std::size_t>(
        std::count_if(heldRequirements.begin(), heldRequirements.end(), [&](const auto& entry) {
            return entry.second.device == device && entry.second.state == DevicePowerState::kD0;
        }));
}

}  // namespace

PowerRequirement SetPowerRequirement(std::u16string_view device, DevicePowerState state) {
    const LockGuard lock(requirementsMutex);
    const bool backlightWasOff = FullPowerCount(kBacklightDevice) == 0;
    // Handles are not given twice while the counter goes round.
    do {
        ++lastRequirement;
    } while (lastRequirement == 0 || heldRequirements.contains(lastRequirement));
    heldRequirements[lastRequirement] = HeldRequirement{std::u16string(device), state};
    if (backlightWasOff && FullPowerCount(kBacklightDevice) > 0) DeviceTrace("backlight on");
    return lastRequirement;
}

bool ReleasePowerRequirement(PowerRequirement requirement) {
    const LockGuard lock(requirementsMutex);
    const auto held = heldRequirements.find(requirement);
    if (held == heldRequirements.end()) return false;
    const bool backlightWasOn = FullPowerCount(kBacklightDevice) > 0;
    heldRequirements.erase(held);
    if (backlightWasOn && FullPowerCount(kBacklightDevice) == 0) DeviceTrace("backlight off");
    return true;
}

std::size_t FullPowerRequirements(std::u16string_view device) {
    const LockGuard lock(requirementsMutex);
    return FullPowerCount(device);
}

}  // namespace mv::platform

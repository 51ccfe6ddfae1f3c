#pragma once

#include <cstddef>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// Device power states, full power first.
enum class DevicePowerState : u8 { kD0, kD1, kD2, kD3, kD4 };

// A held power requirement; 0 is none.
using PowerRequirement = u32;

// The display's backlight, as power requirements name it.
inline constexpr std::u16string_view kBacklightDevice = u"BKL1:";

// Keeps the device named `device` at `state` or better until released; a new handle, never 0.
// Linux gives this program no say over its devices, so the requirement is kept for the program
// to see; the backlight's are traced ("backlight on" as the first is taken).
PowerRequirement SetPowerRequirement(std::u16string_view device, DevicePowerState state);
// Lets the requirement go ("backlight off" as the backlight's last goes); false for a handle
// that is not held.
bool ReleasePowerRequirement(PowerRequirement requirement);
// How many requirements keep `device` at full power.
std::size_t FullPowerRequirements(std::u16string_view device);

}  // namespace mv::platform

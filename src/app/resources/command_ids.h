#pragma once

#include "platform/int_types.h"

namespace mv {

// Command identifiers of the menus, the command bar, the tap zones and the hardware keys.
inline constexpr u32 kCommandGps = 32799;
inline constexpr u32 kCommandPosition = 32801;
inline constexpr u32 kCommandAbout = 57664;
inline constexpr u32 kCommandExit = 57665;
inline constexpr u32 kCommandHelp = 57670;

// The document's timers on the view's window.
inline constexpr u32 kJamsTimer = 16;
inline constexpr u32 kUpdateTimer = 23;

}  // namespace mv

#pragma once

#include "platform/int_types.h"
#include "platform/window.h"

namespace mv::platform {

// SipShowIM's flags: the input panel raised or put down.
inline constexpr u32 kSipfOff = 0;
inline constexpr u32 kSipfOn = 1;

// What a window asks of the input panel as it gains or loses the keys.
enum class SipState : u32 { kUnchanged = 0, kUp = 1, kDown = 2, kForceDown = 3, kInputDialog = 4 };

// The on-screen input panel: there is none here, the keyboard types, so these change nothing;
// the device trace says "sip on|off" and "sip up|down|forcedown|unchanged|inputdialog".
// Always succeed.
bool SipShowIM(u32 flags);
bool SHSipPreference(HWND window, SipState state);

}  // namespace mv::platform

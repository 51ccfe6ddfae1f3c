#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// What a control tells its dialog along with its id (DialogEvent::notification).
inline constexpr u32 kBnClicked = 0;
inline constexpr u32 kBnDblClk = 5;
inline constexpr u32 kLbnSelChange = 1;
inline constexpr u32 kLbnDblClk = 2;
inline constexpr u32 kCbnSelChange = 1;
inline constexpr u32 kCbnDropDown = 7;
inline constexpr u32 kCbnSelEndOk = 9;
// An edit's text changed by the user.
inline constexpr u32 kEnChange = 0x0300;

}  // namespace mv::platform

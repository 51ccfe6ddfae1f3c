#pragma once

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// How a tracked popup lies against its point, as the device's flags say: horizontally by bits
// 2 and 3, vertically by bits 4 and 5.
inline constexpr u32 kTrackLeftAlign = 0x00;
inline constexpr u32 kTrackCenterAlign = 0x04;
inline constexpr u32 kTrackRightAlign = 0x08;
inline constexpr u32 kTrackTopAlign = 0x00;
inline constexpr u32 kTrackVCenterAlign = 0x10;
inline constexpr u32 kTrackBottomAlign = 0x20;

// Each gives the top left corner of an open menu of `size`, moved as little as it takes to lie
// on `screen` (from its top left corner when it is larger than the screen).

// Opening upward from a button of the bar at the bottom: its left on the button's, its bottom on
// the button's top.
Point PlaceDropDown(Size size, const Rect& button, const Rect& screen);
// At `at`, aligned by `flags`.
Point PlaceTrackedPopup(Size size, Point at, u32 flags, const Rect& screen);
// Beside the item that opens it: right of its menu, level with the item, or left of the menu
// when only the left has room for it, or against the screen's right edge when neither has.
Point PlaceSubmenu(Size size, const Rect& parent, const Rect& item, const Rect& screen);

}  // namespace mv::platform

#pragma once

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// The indices of the device's GetDeviceCaps that the program asks for.
inline constexpr i32 kLogPixelsX = 88;
inline constexpr i32 kLogPixelsY = 90;

// What the device reports of itself: its dots per inch for kLogPixelsX and kLogPixelsY (the
// screen's, whatever the context), 0 for any other index.
i32 GetDeviceCaps(HDC dc, i32 index);

// The kinds of region GetClipBox answers.
inline constexpr i32 kRegionError = 0;
inline constexpr i32 kNullRegion = 1;
inline constexpr i32 kSimpleRegion = 2;

// The smallest rectangle around what drawing on the context can reach: its bitmap's pixels.
// kSimpleRegion; kNullRegion, with an empty box, for a context without a bitmap to draw on;
// kRegionError without a context or a box.
i32 GetClipBox(HDC dc, Rect* box);

// Whether any pixel of `rect` lies within the clip box.
bool RectVisible(HDC dc, const Rect& rect);

}  // namespace mv::platform

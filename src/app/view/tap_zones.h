#pragma once

#include "platform/int_types.h"
#include "platform/window/window.h"

namespace mv {

// The on-screen tap zones at the edges of the map, where the touch buttons are drawn, and the
// TouchButtons bits that enable them.
namespace touch_button {
// Set: no button is drawn (the zones still answer).
inline constexpr u32 kInvisible = 1;
// A stored value only: read as all five buttons.
inline constexpr u32 kAllFive = 2;
inline constexpr u32 kZoom = 4;
inline constexpr u32 kPosition = 8;
inline constexpr u32 kFullScreen = 16;
inline constexpr u32 kBookmarks = 32;
inline constexpr u32 kFind = 64;
inline constexpr u32 kMenu = 128;
}  // namespace touch_button

// What the command-menu zone answers in place of a command id.
inline constexpr u32 kCommandMenuZone = 1;

// Typographic points of a zone's side, and millimetres of a point.
inline constexpr f64 kTapZonePoints = 40.0;
inline constexpr f64 kMillimetresPerPoint = 0.3527777777777778;

// The side of a zone in pixels at `pixelsPerMillimetre`, rounded half away from zero.
i32 TapZoneSide(f64 pixelsPerMillimetre);

// The zone under client pixel (x, y) of `client` with zones of side `side`: its command id,
// kCommandMenuZone, or 0 for none. Borders belong to no zone; the first zone in the order full
// screen, zoom in, zoom out, bookmarks, find, position, menu wins; bit 1 plays no part.
u32 HitTestTapZone(const platform::Rect& client, i32 side, u32 bits, i32 x, i32 y);

}  // namespace mv

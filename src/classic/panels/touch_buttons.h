#pragma once

#include <optional>
#include <vector>

#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::classic {

// The bits of the TouchButtons setting: which on-map buttons the older edition shows.
inline constexpr u32 kTouchButtonsInvisible = 1;
// Never set by the settings page: every button as if its own bit were set.
inline constexpr u32 kTouchButtonsEvery = 2;
inline constexpr u32 kTouchButtonZoom = 4;
inline constexpr u32 kTouchButtonPosition = 8;
inline constexpr u32 kTouchButtonFullScreen = 16;
inline constexpr u32 kTouchButtonBookmarks = 32;
inline constexpr u32 kTouchButtonFind = 64;

enum class TouchButton : u8 { kLeftZoom, kRightZoom, kFullScreen, kBookmarks, kFind, kPosition };

// What the buttons depend on beyond the client rectangle.
struct TouchButtonState {
    u32 bits = 0;
    f64 pixelsPerMillimetre = 0.0;
    // A COM port is configured (not 0): only then is there a position button.
    bool comPort = false;
    // The receiver is off (port closed, threads stopped).
    bool gpsOff = true;
    bool fullScreen = false;
};

// A button and its square (right and bottom excluded), in the order they are drawn.
struct TouchButtonSquare {
    TouchButton button;
    platform::Rect square;
};

// The 40-point side of a button at `pixelsPerMillimetre`, in pixels.
i32 TouchButtonSide(f64 pixelsPerMillimetre);

// The squares of the buttons that the bits ask for, whether or not the invisible bit hides them.
std::vector<TouchButtonSquare> TouchButtonSquares(const platform::Rect& client,
                                                  const TouchButtonState& state);

// The buttons as hollow rounded squares with their glyphs, inverted onto what `dc` shows;
// nothing without bits or with the invisible bit. The context's pen, brush, font and raster
// operation are put back.
void DrawClassicTouchButtons(platform::HDC dc, const platform::Rect& client,
                             const TouchButtonState& state);

// The button whose square holds the tap at `at`; hidden buttons answer too, as the tap zones
// under them do.
std::optional<TouchButton> HitClassicTouchButton(const platform::Rect& client,
                                                 const TouchButtonState& state, IntPoint at);

}  // namespace mv::classic

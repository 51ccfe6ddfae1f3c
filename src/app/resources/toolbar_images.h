#pragma once

#include "platform/draw/device_context.h"

namespace mv {

// The images of the tool buttons, drawn at any size that is a multiple of 16 pixels.
inline constexpr i32 kZoomInImage = 0;
inline constexpr i32 kZoomOutImage = 1;
inline constexpr i32 kStepBackImage = 2;
inline constexpr i32 kPositionImage = 3;
inline constexpr i32 kBookmarksImage = 4;
inline constexpr i32 kFindImage = 5;

// Draws image `image` into `square`; nothing for another image.
void PaintToolbarImage(platform::HDC dc, i32 image, const platform::Rect& square);

}  // namespace mv

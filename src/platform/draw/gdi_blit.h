#pragma once

#include "platform/draw/device_context.h"

namespace mv::platform {

// Copies the source rectangle (sourceX, sourceY, sourceWidth x sourceHeight) of the source's
// bitmap onto the target rectangle (x, y, width x height) of the target's, scaled: each target
// pixel takes the source pixel under its centre. Target pixels outside the target bitmap, or
// whose source pixel lies outside the source bitmap, stay as they are; a size that is not
// positive copies nothing. Returns whether both contexts have a bitmap.
bool StretchBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX,
                i32 sourceY, i32 sourceWidth, i32 sourceHeight);

// StretchBlt that leaves out the source pixels of the colour `transparent` (compared once it is
// narrowed to the source's pixel format): the target keeps its own pixels there.
bool TransparentImage(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX,
                      i32 sourceY, i32 sourceWidth, i32 sourceHeight, ColourRef transparent);

}  // namespace mv::platform

#pragma once

#include "platform/draw/device_context.h"

namespace mv::platform {

// The part of a copy of `width` x `height` pixels from (sourceX, sourceY) of `from` to (x, y) of
// `to` that lies inside both bitmaps.
struct BlitArea {
    i64 left = 0;
    i64 top = 0;
    i64 sourceLeft = 0;
    i64 sourceTop = 0;
    i64 width = 0;  // 0 or less: nothing to copy
    i64 height = 0;
};

BlitArea CutBlitArea(const Bitmap16& to, i32 x, i32 y, i32 width, i32 height, const Bitmap16& from,
                     i32 sourceX, i32 sourceY);

}  // namespace mv::platform

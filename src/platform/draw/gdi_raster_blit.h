#pragma once

#include "platform/draw/device_context.h"

namespace mv::platform {

// How a copied pixel combines with the one it lands on; the values are the device's.
enum class BlitOperation : u32 {
    kSourceCopy = 0x00CC0020,   // SRCCOPY: the source pixel
    kSourceAnd = 0x008800C6,    // SRCAND: source AND target
    kSourcePaint = 0x00EE0086,  // SRCPAINT: source OR target
};

// BitBlt that combines the pixels by `operation`, and converts them where the two bitmaps differ
// in format: from a monochrome source (monochrome_bitmap.h) a 0 bit gives the target's text
// colour and a 1 bit its background colour; onto a monochrome target a source pixel of the
// source's background colour gives 1 and any other 0. The rectangle is cut as for BitBlt; a copy
// within one bitmap reads the pixels as they were before it. Returns whether both contexts have
// a bitmap to draw on.
bool BitBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX, i32 sourceY,
            BlitOperation operation);

}  // namespace mv::platform

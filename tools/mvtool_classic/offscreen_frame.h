#pragma once

#include <memory>

#include "classic/fonts/symbol_fonts.h"
#include "platform/draw/device_context.h"
#include "platform/draw/memory_bitmap.h"

namespace mv::tool {

// A frame of the older edition drawn off the screen: the symbol fonts that its signs, flags,
// arrows and panel glyphs are characters of, known to the system while it lives; its pixels and
// the context that draws on them, which holds their address: the frame stays where it is made.
struct OffscreenFrame {
    OffscreenFrame(platform::MemoryBitmap pixels, std::unique_ptr<platform::DeviceContext> drawer);

    classic::SymbolFonts fonts;
    platform::MemoryBitmap bitmap;
    std::unique_ptr<platform::DeviceContext> dc;
};

// A frame of `width` x `height` with the symbol fonts beside the program; none, with one line on
// standard error, without memory for it.
std::unique_ptr<OffscreenFrame> MakeOffscreenFrame(i32 width, i32 height);

}  // namespace mv::tool

#pragma once

#include <memory>

#include "platform/device_context.h"
#include "platform/memory_bitmap.h"

namespace mv::tool {

// A frame of the older edition drawn off the screen: its pixels and the context that draws on
// them, which holds their address: the frame stays where it is made.
struct OffscreenFrame {
    platform::MemoryBitmap bitmap;
    std::unique_ptr<platform::DeviceContext> dc;
};

// A frame of `width` x `height`; none, with one line on standard error, without memory for it.
std::unique_ptr<OffscreenFrame> MakeOffscreenFrame(i32 width, i32 height);

}  // namespace mv::tool

#pragma once

#include "core/window/portrayal/frame_stats.h"
#include "platform/int_types.h"

namespace mv::classic {

// What one frame of the older edition's map did, counted as it goes; the window context's Draw
// starts every frame at zero.
struct FrameCounts {
    // Presentations drawn.
    u32 cells = 0;
    // What their portrayal did, summed over the cells.
    FrameStats portrayal;
};

}  // namespace mv::classic

#pragma once

#include "platform/int_types.h"

namespace mv::classic {

// What one frame of the older edition's map did, counted as it goes; the window context's Draw
// starts every frame at zero.
struct FrameCounts {
    // Presentations drawn.
    u32 cells = 0;
    // Features the portrayal went through, those it handed to a renderer, and texts placed past
    // the collision test.
    u32 features = 0;
    u32 drawn = 0;
    u32 labels = 0;
};

}  // namespace mv::classic

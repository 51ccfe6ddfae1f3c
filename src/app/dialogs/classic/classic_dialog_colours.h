#pragma once

#include "platform/draw/colour_ref.h"

namespace mv::classic {

// The older edition's dialog colours in one palette: the frames, the face and the face of what
// is selected.
struct ClassicDialogColours {
    platform::ColourRef frame = 0;
    platform::ColourRef face = 0;
    platform::ColourRef selectedFace = 0;
};

// The day's colours, or the night's greys of them.
ClassicDialogColours GetClassicDialogColours(bool night);

}  // namespace mv::classic

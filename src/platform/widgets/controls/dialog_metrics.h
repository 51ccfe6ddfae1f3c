#pragma once

#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::platform {

// The measures of dialogs and message boxes, given for a screen 240 pixels across at 96 dots per
// inch and scaled to the screen's resolution or, where that is more, to its size.

// `pixels` of the design in the screen's pixels.
i32 DialogScaled(i32 pixels);
// The screen's `pixels` in the design's, rounded up.
i32 DialogUnscaled(i32 pixels);

// The caption band on top of a dialog, and the frame around it, in screen pixels.
i32 DialogCaptionHeight();
i32 DialogBorder();
// The font of the caption, and of the controls' texts.
Font DialogCaptionFont();
Font DialogFont();

}  // namespace mv::platform

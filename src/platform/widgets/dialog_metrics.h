#pragma once

#include "platform/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::platform {

// The measures of dialogs and message boxes, given at 96 dots per inch and scaled to the
// screen's resolution.

// `pixels` at 96 dots per inch in the screen's pixels.
i32 DialogScaled(i32 pixels);
// The screen's `pixels` at 96 dots per inch, rounded up.
i32 DialogUnscaled(i32 pixels);

// The caption band on top of a dialog, and the frame around it, in screen pixels.
i32 DialogCaptionHeight();
i32 DialogBorder();
// The font of the caption, and of the controls' texts.
Font DialogCaptionFont();
Font DialogFont();

}  // namespace mv::platform

#pragma once

#include "platform/draw/device_context.h"
#include "platform/widgets/dialogs/toasts.h"

namespace mv::platform {

// The rectangle a bubble takes at the bottom of a screen of `screen`, above its command bar.
Rect ToastRect(const Rect& screen, const Toast& toast);

// The Close button of `toast` in its place on `screen`; a tap there takes the bubble away.
Rect ToastCloseRect(const Rect& screen, const Toast& toast);

// Draws `toast` on `dc` in its place on `screen`: a frame with the title in a bar, the lines of
// its body below and a Close button at the right of the bar.
void DrawToast(HDC dc, const Rect& screen, const Toast& toast);

}  // namespace mv::platform

#pragma once

#include <functional>

#include "platform/widgets/dialog_template.h"
#include "platform/window.h"

namespace mv::platform {

// The colours of dialogs: their face, their text and their caption band.
inline constexpr ColourRef kDialogFace = RgbColour(255, 255, 255);
inline constexpr ColourRef kDialogText = RgbColour(0, 0, 0);
inline constexpr ColourRef kDialogCaption = RgbColour(0, 51, 153);

// The handler of a control's window: it paints the control from the window's text and state,
// and a button calls `tapped` when the stylus goes down and up on it.
Window::Handler DialogControlHandler(const DialogControl& control, std::function<void()> tapped);

}  // namespace mv::platform

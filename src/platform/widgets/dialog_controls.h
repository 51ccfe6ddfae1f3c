#pragma once

#include <functional>

#include "platform/widgets/dialog_template.h"
#include "platform/window.h"

namespace mv::platform {

// The colours of dialogs: their face, their text and their caption band.
inline constexpr ColourRef kDialogFace = RgbColour(255, 255, 255);
inline constexpr ColourRef kDialogText = RgbColour(0, 0, 0);
inline constexpr ColourRef kDialogCaption = RgbColour(0, 51, 153);
inline constexpr ColourRef kDialogButtonFace = RgbColour(224, 224, 224);
inline constexpr ColourRef kDialogGreyText = RgbColour(128, 128, 128);

// The dialogs' font selected into `dc` in `colour`, drawn without a background, from the top.
void PrepareDialogText(HDC dc, ColourRef colour, TextAlignX horizontal);

// A control that a tap works: `paint` draws it, pressed while the stylus that went down on it is
// over it; lifted there, it calls `tapped`.
Window::Handler TappedControlHandler(std::function<void(Window&, bool pressed)> paint,
                                     std::function<void()> tapped);

// The handler of a static text, icon or push button's window: it paints the control from the
// window's text and state, and a button calls `tapped` when the stylus goes down and up on it.
Window::Handler DialogControlHandler(const DialogControl& control, std::function<void()> tapped);

}  // namespace mv::platform

#pragma once

#include <functional>

#include "platform/draw/system_colours.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/window.h"

namespace mv::platform {

// The colours of dialogs: their face, their text and their caption band.
inline constexpr ColourRef kDialogFace = RgbColour(255, 255, 255);
inline constexpr ColourRef kDialogText = RgbColour(0, 0, 0);
inline constexpr ColourRef kDialogCaption = GetSysColor(kColourActiveCaption);
inline constexpr ColourRef kDialogButtonFace = GetSysColor(kColourButtonFace);
inline constexpr ColourRef kDialogGreyText = RgbColour(128, 128, 128);

// The dialogs' font selected into `dc` in `colour`, drawn without a background, from the top.
void PrepareDialogText(HDC dc, ColourRef colour, TextAlignX horizontal);

// A control that a tap works: `paint` draws it, pressed while the stylus that went down on it is
// over it; lifted there, it calls `tapped`.
Window::Handler TappedControlHandler(std::function<void(Window&, bool pressed)> paint,
                                     std::function<void()> tapped);

// Asked by a static text as it paints: true when the dialog chose the DC's background colour
// and `brush`, the colour the control is filled with.
using ControlColourQuery = std::function<bool(HDC dc, u32 controlId, ColourRef& brush)>;

// The handler of a control's window: it paints the control from the window's text and state (a
// static text in the colours `colours` chooses, else the dialog's), and a button calls `tapped`
// when the stylus goes down and up on it.
Window::Handler DialogControlHandler(const DialogControl& control, std::function<void()> tapped,
                                     ControlColourQuery colours = {});

}  // namespace mv::platform

#pragma once

namespace mv::platform {

// Takes the device's hardware buttons for the program, so that their presses come to it as keys
// instead of starting the device's own programs. Granted unless $MARAVEL_GX is "fail", which
// stands for a device that refuses. Traced as "gx open ok" or "gx open failed".
bool GXOpenInput();
// Gives the buttons back; false when the program does not hold them. Traced as "gx close ok" or
// "gx close failed".
bool GXCloseInput();

}  // namespace mv::platform

#pragma once

#include "platform/draw/device_context.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv::platform {

// Draws `icon` filling the square `box` (its smaller side) on `dc`: a red disc with a white
// cross (stop), a blue disc with a white question mark or i, a yellow triangle with a black
// exclamation mark, or the program's own green square with a white M.
void DrawDialogIcon(HDC dc, const Rect& box, DialogIcon icon);

}  // namespace mv::platform

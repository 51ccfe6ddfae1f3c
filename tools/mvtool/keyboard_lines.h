#pragma once

#include "search/virt_keyboard.h"

namespace mv::tool {

// The lines mvtool menu prints of a keyboard: its geometry behind each layout, and the edit
// line, the list and the rows shown after each step.
void PrintKeyboardGeometry(const VirtKeyboard& keyboard);
void PrintKeyboardState(const VirtKeyboard& keyboard, const ContentIndex* content);

}  // namespace mv::tool

#pragma once

#include <string>
#include <vector>

#include "search/virt_keyboard.h"

namespace mv {

// The "keyboard" line of a keyboard's geometry, traced behind each of its layouts.
std::string KeyboardGeometryLine(const VirtKeyboard& keyboard);
// The "edit" and "list" lines and, with a content index, a "row" line per row shown.
std::vector<std::string> KeyboardStateLines(const VirtKeyboard& keyboard,
                                            const ContentIndex* content);

}  // namespace mv

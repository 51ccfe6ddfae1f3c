#include "keyboard_lines.h"

#include <cstdio>

#include "search/keyboard_trace_lines.h"

namespace mv::tool {

void PrintKeyboardGeometry(const VirtKeyboard& keyboard) {
    std::printf("%s\n", KeyboardGeometryLine(keyboard).c_str());
}

void PrintKeyboardState(const VirtKeyboard& keyboard, const ContentIndex* content) {
    for (const std::string& line : KeyboardStateLines(keyboard, content))
        std::printf("%s\n", line.c_str());
}

}  // namespace mv::tool

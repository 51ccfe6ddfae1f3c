#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "search/virt_keyboard.h"

namespace mv {

// The lines that tell from outside what a full-screen menu shows, tab-separated, as mvtool menu
// prints them and the program traces them.

// After a Load: "layout NAME PAGE-OFFSET PAGE-SIZE COUNT", then per control "control I NAME KIND
// LEFT TOP RIGHT BOTTOM TEXT".
std::vector<std::string> MenuLayoutLines(const AdvancedMenu& menu);
// A keyboard's geometry after its Load: "keyboard ROW-HEIGHT EDIT... LIST...".
std::string KeyboardGeometryLine(const VirtKeyboard& keyboard);
// After script line `line`: "step LINE MENU PAGE-OFFSET CURRENT-CONTROL HISTORY".
std::string MenuStepLine(std::size_t line, AdvancedMenu& menu);
// What a keyboard shows: "edit TEXT CURSOR MODE", "list TOP SELECTED-ROW SELECTED-ENTRY COUNT
// PAGE" and the rows shown of `content` (none without), "row ROW ENTRY TICK NAME".
std::vector<std::string> KeyboardStateLines(const VirtKeyboard& keyboard,
                                            const ContentIndex* content);

}  // namespace mv

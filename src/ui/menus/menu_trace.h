#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class AdvancedMenu;

// The trace lines of the full-screen dialogs, as mvtool menu prints them (tab-separated): the
// program installs where they go; none installed, nothing is traced. User-interface thread only.
using MenuTraceSink = std::function<void(std::string_view line)>;
void SetMenuTraceSink(MenuTraceSink sink);
bool MenuTraceOn();
void MenuTrace(std::string_view line);

// The "layout" line of a menu as it was last laid out, then one "control" line per control.
std::vector<std::string> MenuLayoutLines(const AdvancedMenu& menu);
// The "step" line after script line `line`: the menu, its page, its current control, its history.
std::string MenuStepLine(std::size_t line, AdvancedMenu& menu);

// While it lives, the innermost full-screen dialog open: told of each script line played in it.
class MenuStepScope {
public:
    explicit MenuStepScope(std::function<void(std::size_t line)> onStep);
    ~MenuStepScope();
    MenuStepScope(const MenuStepScope&) = delete;
    MenuStepScope& operator=(const MenuStepScope&) = delete;

private:
    std::function<void(std::size_t line)> onStep_;
};

// Tells the innermost open full-screen dialog that script line `line` has been played.
void TraceMenuStep(std::size_t line);

}  // namespace mv

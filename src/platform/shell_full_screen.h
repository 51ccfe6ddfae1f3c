#pragma once

#include "platform/int_types.h"
#include "platform/window.h"

namespace mv::platform {

// What the shell's full-screen switch shows or hides.
inline constexpr u32 kShellShowTaskbar = 0x01;
inline constexpr u32 kShellHideTaskbar = 0x02;
inline constexpr u32 kShellShowInputPanelButton = 0x04;
inline constexpr u32 kShellHideInputPanelButton = 0x08;
inline constexpr u32 kShellShowStartIcon = 0x10;
inline constexpr u32 kShellHideStartIcon = 0x20;

// The device shell's full-screen switch for `window`: the task bar, the input panel's button and
// the start icon shown or hidden as `flags` say. The screen here has none of them: the switch is
// traced as "shfullscreen FLAGS" and granted (1), refused (0) for no window.
i32 SHFullScreen(HWND window, u32 flags);

}  // namespace mv::platform

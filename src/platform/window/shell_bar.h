#pragma once

#include <memory>

#include "platform/window/window.h"

namespace mv::platform {

// The shell's task bar: a dark band across the top of the screen with the active window's
// title. It lies beneath the program's windows, so a window over the whole screen covers it.

// The height of the shell's bars, the task bar on top and the command bar at the bottom: 26
// pixels on a screen whose larger side is under 401 pixels, else 52.
i32 ShellBarHeight(Size screen);

// The task bar of `display`, hidden until shown.
std::unique_ptr<Window> MakeTaskBar(Display& display);

// SHFullScreen flags: the task bar shown or hidden. The other bits (the input panel's button
// and the start icon) are taken and change nothing here.
inline constexpr u32 kShfsShowTaskbar = 0x0001;
inline constexpr u32 kShfsHideTaskbar = 0x0002;
inline constexpr u32 kShfsShowSipButton = 0x0004;
inline constexpr u32 kShfsHideSipButton = 0x0008;
inline constexpr u32 kShfsShowStartIcon = 0x0010;
inline constexpr u32 kShfsHideStartIcon = 0x0020;

// Shows or hides the task bar of `window`'s display as `flags` say; false without a window.
bool SHFullScreen(HWND window, u32 flags);

// The shell's menu bar of `window`: there is none on this device.
inline HWND SHFindMenuBar(HWND) {
    return nullptr;
}

// The screen less the task bar while it is shown, in screen pixels.
Rect WorkArea(Display& display);

}  // namespace mv::platform

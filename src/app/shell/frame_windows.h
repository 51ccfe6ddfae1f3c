#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/widgets/menus/command_bar_window.h"
#include "platform/widgets/menus/menu_window.h"
#include "platform/window/window.h"

namespace mv {

// The windows of the program's only top-level window, in both editions: the command bar along
// the bottom of the screen with the menu and the tool buttons, the view's window above it; full
// screen or over the work area; and the popup menus the view opens.
class FrameWindows {
public:
    // The frame on the display's main window, placed over the work area, with the view's window
    // as its child; `fullRedraw` marks the whole map to be drawn again.
    FrameWindows(platform::Display& display, std::function<void()> fullRedraw);
    FrameWindows(const FrameWindows&) = delete;
    FrameWindows& operator=(const FrameWindows&) = delete;

    // Makes the command bar from the resources of the interface's language; false when it
    // cannot be made, which ends the start-up.
    bool OnCreate();

    platform::Window& FrameWindow() { return frame_; }
    platform::Window& ViewWindow() { return view_; }
    platform::CommandBarWindow* CommandBar() { return bar_ ? &*bar_ : nullptr; }

    // Over the work area, less the shell's menu bar, which this device does not have.
    void PlaceOverWorkArea();
    // The view over the frame less the command bar's height at the bottom.
    void RecalcLayout();

    // Takes the whole screen (the command bar flat, the task bar hidden) or goes back to the
    // work area; `repaint` redraws the whole map. Traced "fullscreen 0|1" per change.
    void SetFullScreen(bool on, bool repaint);
    bool IsFullScreen() const { return fullScreen_; }

    void CheckToolbarButton(u32 command, bool checked);

    // The command bar's menu as the script's "menu" line taps it.
    platform::MenuPathResult PlayMenuPath(std::span<const std::u16string> path);
    // Opens `menu` at the screen point `at`, its choice posted as a command; the menu of an
    // earlier call closes first.
    void TrackPopupMenu(platform::Menu menu, platform::Point at,
                        platform::CommandStateQuery states);
    // Closes every open menu without a choice.
    void CloseMenus();

protected:
    platform::Display& display_;
    platform::Window& frame_;
    bool fullScreen_ = false;

private:
    void OnTrackedMenuInput(const platform::Message& message);

    std::function<void()> fullRedraw_;
    platform::Window view_;
    std::optional<platform::CommandBarWindow> bar_;
    // Kept while full screen: the bar's height and the frame's top to go back to.
    i32 keptBarHeight_ = 0;
    i32 keptTop_ = 0;
    // The menu TrackPopupMenu opened, while it is open.
    std::optional<platform::Menu> trackedMenu_;
    std::optional<platform::MenuTracker> tracked_;
    platform::MenuWindow trackedWindow_;
};

}  // namespace mv

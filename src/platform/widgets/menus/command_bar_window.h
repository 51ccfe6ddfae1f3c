#pragma once

#include <span>
#include <string>

#include "platform/widgets/menus/command_bar.h"
#include "platform/widgets/menus/menu_path_player.h"
#include "platform/widgets/menus/menu_window.h"
#include "platform/window/window.h"

namespace mv::platform {

// The command bar as the device shows it: a child window of its frame that lies along the
// bottom of the screen, draws the bar and takes its taps, and a menu window for the menu it
// opens. The command of a tool button or of a chosen item is posted to the main window as a
// command message.
class CommandBarWindow {
public:
    // The bar window starts shown where the bar lies on the screen; the frame keeps it there.
    CommandBarWindow(Window& frame, Size screen, Menu menuBar, const ToolbarTemplate& toolbar,
                     const MenuMetrics& metrics);
    CommandBarWindow(const CommandBarWindow&) = delete;
    CommandBarWindow& operator=(const CommandBarWindow&) = delete;

    CommandBar& Bar() { return bar_; }
    Window& BarWindow() { return window_; }
    // The height of the bar itself, whatever height its window has now.
    i32 BarHeight() const { return bar_.Bounds().bottom - bar_.Bounds().top; }

    // Taps the path's items as PlayMenuPath does, the menus shown as they open.
    MenuPathResult PlayMenuPath(std::span<const std::u16string> path);
    // Checks or unchecks the button of `command` and shows it so.
    bool CheckButton(u32 command, bool checked);
    // Closes the open menu without a choice.
    void CloseMenu();

private:
    // A stylus or key message in screen pixels, from either window.
    void OnInput(const Message& message);
    void ShowMenus();

    CommandBar bar_;
    Window window_;
    MenuWindow menus_;
};

}  // namespace mv::platform

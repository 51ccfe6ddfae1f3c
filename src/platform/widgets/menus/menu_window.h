#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/menus/menu_tracker.h"
#include "platform/window/window.h"

namespace mv::platform {

// The windows that open menus show in: one a menu, each as large as its menu and over the one
// it opened from, so that what lies beside them stays in sight. While menus are open the first
// takes every stylus stroke, wherever it falls, and the keys; the handler gets them in screen
// pixels, as the menus lie. Hidden while no menu is open, when the keys go back to the window
// that had them.
class MenuWindow {
public:
    using InputHandler = std::function<void(const Message& message)>;

    MenuWindow(Display& display, InputHandler input);
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    // Shows the menus `menus` holds open, each in its window fitted to it and painted anew;
    // hides them all when there are none (null, or none open). The tracker must stay until the
    // next call.
    void Show(const MenuTracker* menus);
    bool IsShown() const { return windows_.front()->IsVisible(); }

private:
    // The window of the menu open at `level`, made when that level first opens.
    Window& LevelWindow(std::size_t level);
    void Handle(std::size_t level, Window& window, const Message& message);
    void Hide();

    Display& display_;
    // The outermost menu's first; the others are dropped as their menus close.
    std::vector<std::unique_ptr<Window>> windows_;
    InputHandler input_;
    const MenuTracker* menus_ = nullptr;
    Window* focusBefore_ = nullptr;
};

}  // namespace mv::platform

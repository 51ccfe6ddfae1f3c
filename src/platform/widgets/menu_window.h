#pragma once

#include <functional>

#include "platform/widgets/menu_tracker.h"
#include "platform/window.h"

namespace mv::platform {

// The window that open menus show in: top-level over the others, as large as the menus it shows
// together, and while they are open the taker of every stylus stroke, wherever it falls, and of
// the keys. Its handler gets them in screen pixels, as the menus lie. Hidden while no menu is
// open, when the keys go back to the window that had them.
class MenuWindow {
public:
    using InputHandler = std::function<void(const Message& message)>;

    MenuWindow(Display& display, InputHandler input);
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    // Shows the menus `menus` holds open, fitted to them and painted anew; hides the window when
    // there are none (null, or none open). The tracker must stay until the next call.
    void Show(const MenuTracker* menus);
    bool IsShown() const { return window_.IsVisible(); }

private:
    void Handle(const Message& message);
    void Hide();

    Display& display_;
    Window window_;
    InputHandler input_;
    const MenuTracker* menus_ = nullptr;
    Window* focusBefore_ = nullptr;
};

}  // namespace mv::platform

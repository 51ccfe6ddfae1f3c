#pragma once

#include <functional>

#include "platform/window.h"

namespace mv::platform {

// The states an owner-drawn item is drawn in: pressed (selected) and holding the keys (focus).
inline constexpr u32 kOdsSelected = 0x0001;
inline constexpr u32 kOdsFocus = 0x0010;

// A push button that its owner draws: it takes over a dialog's button window, tracks the stylus
// as every push button does and hands each paint to DrawItem with the button's state. Nothing
// erases the button before it is drawn. User-interface thread only.
class OwnerDrawnButton {
public:
    OwnerDrawnButton() = default;
    virtual ~OwnerDrawnButton() = default;
    OwnerDrawnButton(const OwnerDrawnButton&) = delete;
    OwnerDrawnButton& operator=(const OwnerDrawnButton&) = delete;

    // Draws and runs `window` from now on; a tap on it calls `tapped`. The window must go before
    // this object does.
    void Subclass(Window& window, std::function<void()> tapped);
    Window* GetWindow() const { return window_; }

protected:
    // Draws the button in `state` (kOdsSelected, kOdsFocus) over `rect` on `dc`.
    virtual void DrawItem(u32 state, const Rect& rect, HDC dc) = 0;

private:
    Window* window_ = nullptr;
};

}  // namespace mv::platform

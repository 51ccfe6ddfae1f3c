#pragma once

#include <functional>

#include "platform/window/window.h"

namespace mv::platform {

// The states an owner-drawn item is drawn in: pressed (selected) and holding the keys (focus).
inline constexpr u32 kOdsSelected = 0x0001;
inline constexpr u32 kOdsFocus = 0x0010;

// What an owner-drawn button tells its owner: a tap; a second tap soon after the first (a tap
// again when empty); and the keys that reach it, when set, in which case a tap also gives the
// button the keys.
struct OwnerDrawnButtonEvents {
    std::function<void()> tapped{};
    std::function<void()> doubleTapped{};
    std::function<void(const Message& key)> key{};
};

// A push button that its owner draws: it takes over a dialog's button window, tracks the stylus
// as every push button does and hands each paint to DrawItem with the button's state, drawn
// again when the keys come or go. Nothing erases the button before it is drawn.
// User-interface thread only.
class OwnerDrawnButton {
public:
    OwnerDrawnButton() = default;
    virtual ~OwnerDrawnButton() = default;
    OwnerDrawnButton(const OwnerDrawnButton&) = delete;
    OwnerDrawnButton& operator=(const OwnerDrawnButton&) = delete;

    // Draws and runs `window` from now on, telling `events`; a tap alone calls `tapped`. The
    // window must go before this object does.
    void Subclass(Window& window, OwnerDrawnButtonEvents events);
    void Subclass(Window& window, std::function<void()> tapped);
    Window* GetWindow() const { return window_; }

protected:
    // Draws the button in `state` (kOdsSelected, kOdsFocus) over `rect` on `dc`.
    virtual void DrawItem(u32 state, const Rect& rect, HDC dc) = 0;

private:
    Window* window_ = nullptr;
};

}  // namespace mv::platform

#pragma once

#include "platform/window/window.h"

namespace mv::platform {

// PBM_SETRANGE and PBM_SETPOS: the messages that set a progress bar's range and position.
inline constexpr u32 kPbmSetRange = 1025;
inline constexpr u32 kPbmSetPos = 1026;

// A progress bar: a framed band filled from its left edge as far as its position lies in its
// range. It takes over the painting of a dialog's progress control; a change of its position
// repaints it and is traced "progress ID POSITION". User-interface thread only.
class ProgressBar {
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Paints `window` from now on; the window must go before this object does.
    void Subclass(Window& window);

    // A range whose ends are out of order is taken in order; the position is kept within it.
    void SetRange(i32 low, i32 high);
    i32 Low() const { return low_; }
    i32 High() const { return high_; }
    // Kept within the range; the position before.
    i32 SetPos(i32 position);
    i32 Pos() const { return position_; }

private:
    void Paint();

    Window* window_ = nullptr;
    i32 low_ = 0;
    i32 high_ = 100;
    i32 position_ = 0;
};

// The bar of a progress control in `rect` with `position` between `low` and `high`.
void PaintProgressBar(HDC dc, const Rect& rect, i32 low, i32 high, i32 position);

}  // namespace mv::platform

// The arrow keys: scrolling the map by held keys, the direction keys and the menu mode.
#include <algorithm>
#include <memory>

#include "core/window/view_context.h"
#include "platform/window/window.h"

namespace mv {

bool jViewContext::OnLeftKey(i32, i32) {
    return menuMode ? StepBack() : MoveLeft();
}

bool jViewContext::OnUpKey(i32, i32) {
    return menuMode ? ZoomIn() : MoveUp();
}

bool jViewContext::OnRightKey(i32, i32) {
    return menuMode ? false : MoveRight();
}

bool jViewContext::OnDownKey(i32, i32) {
    return menuMode ? ZoomOut() : MoveDown();
}

bool jViewContext::OnActionKey(i32 x, i32 y) {
    if (x == kShortPress || x == kLongPress) {
        if (menuMode) {
            LeaveMenuMode();
        } else {
            EnterMenuMode();
        }
        return true;
    }
    if (menuMode) return false;
    return MoveToScreenPoint(x, y);
}

i32 jViewContext::ScrollStep(HDC dc, i32 dx, i32 dy) {
    if (keyRepeatCount < INT16_MAX) ++keyRepeatCount;
    if (!scrolling) {
        scrolling = scrollX != 0 || scrollY != 0;
    } else if (menuMode) {
        DrawCrossHair(dc);  // drawn by inverting: this takes it away
    }
    // Held keys accelerate.
    const i64 x = i64{scrollX} + i64{keyRepeatCount} * dx;
    const i64 y = i64{scrollY} + i64{keyRepeatCount} * dy;
    const ViewRect view = GetViewRect();
    const i64 width = i64{view.right} - view.left;
    const i64 height = i64{view.bottom} - view.top;
    const i64 limitX = menuMode ? width / 2 + 2 : width - 3;
    const i64 limitY = menuMode ? height / 2 + 2 : height - 3;
    scrollX = static_cast<i32>(std::clamp(x, -std::max<i64>(limitX, 0), std::max<i64>(limitX, 0)));
    scrollY = static_cast<i32>(std::clamp(y, -std::max<i64>(limitY, 0), std::max<i64>(limitY, 0)));
    if (scrolling) {
        if (menuMode) {
            DrawCrossHair(dc);
        } else {
            PaintScrolled(dc, -scrollX, -scrollY);
            // The preview ends a drag's scroll, not this one: the key's release applies it.
            scrolling = true;
        }
    }
    return 0;
}

bool jViewContext::EndScroll(HDC dc, i32 dx, i32 dy) {
    const i32 pressCode = keyRepeatCount < 2 ? kShortPress : kLongPress;
    // The next press starts slow again, also where the offset stays: a cross-hair moved a step.
    keyRepeatCount = 0;
    if (scrolling) {
        const ViewRect view = GetViewRect();
        const IntPoint centre = ViewCentre(view);
        const IntPoint p{
            static_cast<i32>(std::clamp<i64>(i64{centre.x} + scrollX, INT32_MIN, INT32_MAX)),
            static_cast<i32>(std::clamp<i64>(i64{centre.y} + scrollY, INT32_MIN, INT32_MAX))};
        const bool withDirection = dx != 0 || dy != 0;
        if (menuMode && withDirection) {
            const bool inside =
                p.x >= view.left && p.x <= view.right && p.y >= view.top && p.y <= view.bottom;
            if (inside) return false;
            MoveToScreenPoint(p.x, p.y);
            RequestRedraw(1);
            return false;
        }
        if (menuMode) DrawCrossHair(dc);
        ResetScroll();
        return OnActionKey(p.x, p.y);
    }
    ResetScroll();
    if (dx < 0) return OnLeftKey(pressCode, 0);
    if (dy < 0) return OnUpKey(pressCode, 0);
    if (dy > 0) return OnDownKey(pressCode, 0);
    if (dx == 0) return OnActionKey(pressCode, pressCode);
    return OnRightKey(pressCode, 0);
}

void jViewContext::ResetScroll() {
    scrolling = false;
    keyRepeatCount = 0;
    scrollX = scrollY = 0;
}

bool jViewContext::GetScrollOffset(i32* dx, i32* dy) const {
    if (dx != nullptr) *dx = scrollX;
    if (dy != nullptr) *dy = scrollY;
    return scrolling;
}

i32 jViewContext::ScrollStepInWindow(HWND window, i32 dx, i32 dy) {
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
    return ScrollStep(dc.get(), dx, dy);
}

bool jViewContext::EndScrollInWindow(HWND window, i32 dx, i32 dy) {
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
    return EndScroll(dc.get(), dx, dy);
}

}  // namespace mv

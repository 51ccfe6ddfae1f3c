#include "platform/window/window.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace mv::platform {
namespace {

// The window holding the stylus; the user-interface thread alone touches it.
HWND captured = nullptr;

Rect Sized(i32 x, i32 y, i32 width, i32 height) {
    return Rect{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

}  // namespace

Window::Window(Display& display) : display_(display), visible_(true) {
    rect_ = Rect{0, 0, display.screen_.Width(), display.screen_.Height()};
    display.topLevels_.push_back(this);
    display.live_.push_back(this);
}

Window::Window(Display& display, Window* parent, const Rect& rect)
    : display_(display), parent_(parent), rect_(rect) {
    Siblings().push_back(this);
    display.live_.push_back(this);
    // Nothing to wake a loop for while it is hidden.
    invalid_ = true;
}

Window::~Window() {
    if (captured == this) captured = nullptr;
    for (Window* child : children_)
        child->parent_ = nullptr;
    std::erase(Siblings(), this);
    display_.Forget(*this);
    if (visible_) display_.LayoutChanged();
}

std::vector<Window*>& Window::Siblings() {
    return parent_ != nullptr ? parent_->children_ : display_.topLevels_;
}

Rect Window::ClientRect() const {
    return Rect{0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top};
}

Rect Window::ScreenRect() const {
    Rect rect = rect_;
    for (const Window* up = parent_; up != nullptr; up = up->parent_) {
        rect.left += up->rect_.left;
        rect.right += up->rect_.left;
        rect.top += up->rect_.top;
        rect.bottom += up->rect_.top;
    }
    return rect;
}

bool Window::IsShown() const {
    for (const Window* w = this; w != nullptr; w = w->parent_) {
        if (!w->visible_) return false;
    }
    return true;
}

void Window::SetWindowPos(i32 x, i32 y, i32 width, i32 height, u32 flags) {
    const Rect before = rect_;
    const i32 left = (flags & kSwpNoMove) != 0 ? rect_.left : x;
    const i32 top = (flags & kSwpNoMove) != 0 ? rect_.top : y;
    const Size size = (flags & kSwpNoSize) != 0
                          ? Size{rect_.right - rect_.left, rect_.bottom - rect_.top}
                          : Size{std::max(width, 0), std::max(height, 0)};
    rect_ = Sized(left, top, size.cx, size.cy);
    if ((flags & kSwpNoZOrder) == 0) BringToTop();
    if ((flags & kSwpShowWindow) != 0) Show(true);
    if ((flags & kSwpHideWindow) != 0) Show(false);
    const bool resized = rect_.right - rect_.left != before.right - before.left ||
                         rect_.bottom - rect_.top != before.bottom - before.top;
    if (resized) DropSurface();
    if (resized || rect_.left != before.left || rect_.top != before.top) {
        Invalidate();
        display_.LayoutChanged();
    }
    if (resized && handler_) {
        const Message sized{.kind = MessageKind::kSize, .x = size.cx, .y = size.cy};
        display_.Dispatch(*this, sized);
    }
}

void Window::Show(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (visible) Invalidate();
    display_.LayoutChanged();
}

void Window::BringToTop() {
    std::vector<Window*>& siblings = Siblings();
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    // Nothing goes beneath the task bar, and the task bar above nothing.
    if (at == siblings.end() || this == display_.taskBar_.get()) return;
    std::rotate(at, at + 1, siblings.end());
    display_.LayoutChanged();
}

void Window::SetText(std::u16string_view text) {
    if (text_ == text) return;
    text_ = std::u16string(text);
    Invalidate();
    if (parent_ == nullptr && display_.taskBar_) display_.taskBar_->Invalidate();
}

void Window::Enable(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Invalidate();
}

void Window::FitSurface() {
    const Rect client = ClientRect();
    if (surface_.pixels != nullptr && surface_.width == client.right &&
        surface_.height == client.bottom)
        return;
    surfacePixels_.assign(static_cast<std::size_t>(client.right) * client.bottom, 0);
    const ScreenFormat format = ScreenPixelFormat();
    surface_ = Bitmap16{surfacePixels_.data(),
                        client.right,
                        client.bottom,
                        static_cast<u16>(format.redMask),
                        static_cast<u16>(format.greenMask),
                        static_cast<u16>(format.blueMask)};
}

void Window::DropSurface() {
    surfacePixels_ = std::vector<u16>();
    surface_ = Bitmap16{};
}

Bitmap16* Window::Surface() {
    return surface_.pixels != nullptr ? &surface_ : nullptr;
}

void Window::Invalidate() {
    if (!invalid_.exchange(true)) display_.backend_->Wake();
}

std::unique_ptr<DeviceContext> Window::GetDC() {
    // Whatever is drawn through it is shown once the message that drew it has been handled.
    display_.drawn_ = true;
    if (display_.DrawsOnScreen(*this)) return display_.screen_.GetDC();
    if (onRows_) {
        const Bitmap16& screen = display_.screen_.Pixels();
        const Rect at = ScreenRect();
        surface_ = screen;
        surface_.pixels = screen.pixels + static_cast<std::size_t>(at.top) * screen.width;
        surface_.height = at.bottom - at.top;
    } else {
        FitSurface();
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->SelectBitmap(Surface());
    return dc;
}

void Window::SetTimer(u32 id, u32 ms) {
    const u32 interval = ms == 0 ? 1 : ms;
    timers_[id] = Timer{interval, TickCount() + interval};
}

bool Window::KillTimer(u32 id) {
    return timers_.erase(id) != 0;
}

HWND SetCapture(HWND window) {
    const HWND before = captured;
    captured = window;
    if (window != nullptr) window->GetDisplay().SetCaptured(true);
    return before;
}

HWND GetCapture() {
    return captured;
}

bool ReleaseCapture() {
    if (captured == nullptr) return false;
    Display& display = captured->GetDisplay();
    captured = nullptr;
    display.SetCaptured(false);
    return true;
}

}  // namespace mv::platform

// The screen made of the windows: each window's surface put where it lies, bottom to top, cut
// to its own rectangle and to each of its ancestors'.
#include <algorithm>
#include <cstring>

#include "platform/widgets/dialogs/toast_drawing.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

// Copies the part of `surface` (lying at `at` on the screen) that `clip` holds; a surface without
// pixels, of a window that has not drawn yet, is black.
void PutSurface(const Bitmap16& surface, const Rect& at, const Rect& clip, const Bitmap16& screen) {
    const Rect part = Overlap(Overlap(at, clip), Rect{0, 0, screen.width, screen.height});
    if (part.left >= part.right || part.top >= part.bottom) return;
    const std::size_t width = static_cast<std::size_t>(part.right - part.left);
    for (i32 y = part.top; y < part.bottom; ++y) {
        u16* to = screen.pixels + static_cast<std::size_t>(y) * screen.width + part.left;
        if (surface.pixels == nullptr) {
            std::fill(to, to + width, u16{0});
            continue;
        }
        const u16* from = surface.pixels + static_cast<std::size_t>(y - at.top) * surface.width +
                          (part.left - at.left);
        std::memcpy(to, from, width * sizeof(u16));
    }
}

}  // namespace

bool Display::DrawsOnScreen(const Window& window) const {
    const Rect rect = window.rect_;
    return &window == window_.get() && window.visible_ && rect.left == 0 && rect.top == 0 &&
           rect.right == screen_.Width() && rect.bottom == screen_.Height();
}

void Display::LayoutChanged() {
    drawn_ = true;
    // What another window covered of the screen's own window was drawn over: it paints again.
    if (window_ && IsLive(window_.get()) && DrawsOnScreen(*window_)) window_->Invalidate();
}

void Display::Compose() {
    const std::vector<Window*> shown = ShownTopLevels();
    const Bitmap16& screen = screen_.Pixels();
    if (shown.empty() || !DrawsOnScreen(*shown.front())) {
        std::fill(screen.pixels,
                  screen.pixels + static_cast<std::size_t>(screen.width) * screen.height, u16{0});
    }
    const auto put = [&](const auto& self, Window& window, const Rect& clip) -> void {
        if (!window.visible_) return;
        const Rect at = window.ScreenRect();
        if (!DrawsOnScreen(window)) PutSurface(window.surface_, at, clip, screen);
        for (Window* child : window.children_)
            self(self, *child, Overlap(clip, at));
    };
    for (Window* top : shown)
        put(put, *top, Rect{0, 0, screen.width, screen.height});
    // The newest notification bubble lies over every window.
    toastChanges_ = DeviceToasts().Changes();
    if (const std::vector<Toast> toasts = DeviceToasts().Shown(); !toasts.empty())
        DrawToast(screen_.GetDC().get(), Rect{0, 0, screen.width, screen.height}, toasts.back());
}

void Display::PresentIfDrawn() {
    // Bubbles come and go from any thread; the window drawn onto the screen paints again where
    // one went.
    if (DeviceToasts().Changes() != toastChanges_) LayoutChanged();
    if (!drawn_) return;
    drawn_ = false;
    Compose();
    backend_->Present(screen_.Pixels());
    ++presents_;
}

}  // namespace mv::platform

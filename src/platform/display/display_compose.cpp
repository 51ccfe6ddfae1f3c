// The screen made of the windows: each window's surface put where it lies, bottom to top, cut
// to its own rectangle and to each of its ancestors'.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/widgets/dialogs/toast_drawing.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

// Copies the part of `surface` (lying at `at` on the screen) that `clip` holds, but for the rows
// `free` refuses; a surface without pixels, of a window that has not drawn yet, is black.
template <typename FreeRow>
void PutSurface(const Bitmap16& surface, const Rect& at, const Rect& clip, const Bitmap16& screen,
                FreeRow free) {
    const Rect part = Overlap(Overlap(at, clip), Rect{0, 0, screen.width, screen.height});
    if (part.left >= part.right || part.top >= part.bottom) return;
    const std::size_t width = static_cast<std::size_t>(part.right - part.left);
    for (i32 y = part.top; y < part.bottom; ++y) {
        if (!free(y)) continue;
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

bool Display::DrawsOnRows(const Window& window) const {
    const Window* main = window_.get();
    if (window.parent_ != main || main == nullptr || !main->visible_ || !window.visible_ ||
        DrawsOnScreen(*main))
        return false;
    const Rect at = window.ScreenRect();
    const Rect within = main->ScreenRect();
    const bool across = at.left == 0 && at.right == screen_.Width() && at.top < at.bottom &&
                        within.left <= 0 && within.right >= screen_.Width() &&
                        at.top >= std::max(within.top, 0) &&
                        at.bottom <= std::min(within.bottom, screen_.Height());
    // A sibling over it would be drawn over, one beneath it put over its pixels.
    return across &&
           std::none_of(main->children_.begin(), main->children_.end(), [&](const Window* sibling) {
               if (sibling == &window || !sibling->visible_) return false;
               const Rect both = Overlap(sibling->rect_, window.rect_);
               return both.left < both.right && both.top < both.bottom;
           });
}

void Display::FindRowWindows() {
    if (!window_ || !IsLive(window_.get())) return;
    for (Window* child : window_->children_) {
        const bool onRows = DrawsOnRows(*child);
        if (onRows == child->onRows_ && !(onRows && child->rowsCovered_)) continue;
        // The pixels it had are gone either way: it paints them again where it draws now.
        if (onRows) child->surfacePixels_ = std::vector<u16>();
        child->surface_ = Bitmap16{};
        child->onRows_ = onRows;
        child->rowsCovered_ = false;
        child->Invalidate();
    }
}

void Display::LayoutChanged() {
    drawn_ = true;
    // What another window covered of the screen's own window was drawn over: it paints again.
    if (window_ && IsLive(window_.get()) && DrawsOnScreen(*window_)) window_->Invalidate();
    FindRowWindows();
}

void Display::Compose() {
    const std::vector<Window*> shown = ShownTopLevels();
    const Bitmap16& screen = screen_.Pixels();
    struct Put {
        Window* window;
        Rect at;
        Rect clip;
    };
    std::vector<Put> puts;
    const auto collect = [&](const auto& self, Window& window, const Rect& clip) -> void {
        if (!window.visible_) return;
        const Rect at = window.ScreenRect();
        puts.push_back(Put{&window, at, clip});
        for (Window* child : window.children_)
            self(self, *child, Overlap(clip, at));
    };
    for (Window* top : shown)
        collect(collect, *top, Rect{0, 0, screen.width, screen.height});
    // Each row held by a window drawn onto its rows: the place of that window among the puts.
    // What is put before it lies beneath and leaves the row alone; what after it covers it.
    std::vector<i32> rowOwner(static_cast<std::size_t>(screen.height), -1);
    for (std::size_t i = 0; i < puts.size(); ++i) {
        if (!puts[i].window->onRows_) continue;
        for (i32 y = std::max(puts[i].at.top, 0); y < std::min(puts[i].at.bottom, screen.height);
             ++y)
            rowOwner[static_cast<std::size_t>(y)] = static_cast<i32>(i);
    }
    const auto owner = [&](i32 y) { return rowOwner[static_cast<std::size_t>(y)]; };
    if (shown.empty() || !DrawsOnScreen(*shown.front())) {
        for (i32 y = 0; y < screen.height; ++y) {
            if (owner(y) < 0)
                std::fill_n(screen.pixels + static_cast<std::size_t>(y) * screen.width,
                            screen.width, u16{0});
        }
    }
    for (std::size_t i = 0; i < puts.size(); ++i) {
        Window& window = *puts[i].window;
        if (DrawsOnScreen(window) || window.onRows_) continue;
        const auto index = static_cast<i32>(i);
        PutSurface(window.surface_, puts[i].at, puts[i].clip, screen, [&](i32 y) {
            if (owner(y) > index) return false;
            if (owner(y) >= 0) puts[static_cast<std::size_t>(owner(y))].window->rowsCovered_ = true;
            return true;
        });
    }
    // The newest notification bubble lies over every window.
    toastChanges_ = DeviceToasts().Changes();
    if (const std::vector<Toast> toasts = DeviceToasts().Shown(); !toasts.empty()) {
        for (const Put& put : puts)
            put.window->rowsCovered_ = put.window->rowsCovered_ || put.window->onRows_;
        DrawToast(screen_.GetDC().get(), Rect{0, 0, screen.width, screen.height}, toasts.back());
    }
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

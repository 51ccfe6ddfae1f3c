#include "platform/widgets/menus/menu_window.h"

#include <utility>

namespace mv::platform {

MenuWindow::MenuWindow(Display& display, InputHandler input)
    : display_(display), input_(std::move(input)) {
    LevelWindow(0);
}

MenuWindow::~MenuWindow() {
    Hide();
}

Window& MenuWindow::LevelWindow(std::size_t level) {
    while (windows_.size() <= level) {
        const std::size_t made = windows_.size();
        windows_.push_back(std::make_unique<Window>(display_, nullptr, Rect{}));
        windows_.back()->SetHandler([this, made](Window& window, const Message& message) {
            Handle(made, window, message);
        });
    }
    return *windows_[level];
}

void MenuWindow::Show(const MenuTracker* menus) {
    menus_ = menus != nullptr && menus->Depth() > 0 ? menus : nullptr;
    if (menus_ == nullptr) {
        Hide();
        return;
    }
    Window& first = LevelWindow(0);
    if (!first.IsVisible()) {
        focusBefore_ = display_.Focus();
        display_.SetFocus(&first);
        display_.SetStylusGrab(&first);
    }
    // The windows of menus closed since go.
    if (windows_.size() > menus_->Depth()) windows_.resize(menus_->Depth());
    // In order, each brought above whatever opened since, a dialog's window included, and
    // above the menu it opened from.
    for (std::size_t level = 0; level < menus_->Depth(); ++level) {
        const Rect bounds = menus_->LevelLayout(level).bounds;
        Window& window = LevelWindow(level);
        window.SetWindowPos(bounds.left, bounds.top, bounds.right - bounds.left,
                            bounds.bottom - bounds.top, kSwpShowWindow);
        window.Invalidate();
    }
}

void MenuWindow::Hide() {
    Window& first = *windows_.front();
    windows_.resize(1);
    if (!first.IsVisible()) return;
    first.Show(false);
    display_.SetStylusGrab(nullptr);
    if (display_.Focus() == &first)
        display_.SetFocus(display_.IsLive(focusBefore_) ? focusBefore_ : nullptr);
    focusBefore_ = nullptr;
}

void MenuWindow::Handle(std::size_t level, Window& window, const Message& message) {
    switch (message.kind) {
        case MessageKind::kPaint:
            if (menus_ != nullptr && level < menus_->Depth()) {
                const Rect at = window.ScreenRect();
                menus_->PaintLevel(window.GetDC().get(), level, Point{at.left, at.top});
            }
            return;
        case MessageKind::kStylusDown:
        case MessageKind::kStylusMove:
        case MessageKind::kStylusUp:
        case MessageKind::kKeyDown:
        case MessageKind::kKeyUp:
            input_(InScreenPixels(message, window));
            return;
        default:
            return;
    }
}

}  // namespace mv::platform

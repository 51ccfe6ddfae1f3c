#include "platform/widgets/menu_window.h"

#include <utility>

namespace mv::platform {

MenuWindow::MenuWindow(Display& display, InputHandler input)
    : display_(display), window_(display, nullptr, Rect{}), input_(std::move(input)) {
    window_.SetHandler([this](Window&, const Message& message) { Handle(message); });
}

MenuWindow::~MenuWindow() {
    Hide();
}

void MenuWindow::Show(const MenuTracker* menus) {
    menus_ = menus != nullptr && menus->Depth() > 0 ? menus : nullptr;
    if (menus_ == nullptr) {
        Hide();
        return;
    }
    const Rect bounds = menus_->Bounds();
    if (!window_.IsVisible()) {
        focusBefore_ = display_.Focus();
        display_.SetFocus(&window_);
        display_.SetStylusGrab(&window_);
    }
    // Brought above whatever opened since, a dialog's window included.
    window_.SetWindowPos(bounds.left, bounds.top, bounds.right - bounds.left,
                         bounds.bottom - bounds.top, kSwpShowWindow);
    window_.Invalidate();
}

void MenuWindow::Hide() {
    if (!window_.IsVisible()) return;
    window_.Show(false);
    display_.SetStylusGrab(nullptr);
    if (display_.Focus() == &window_)
        display_.SetFocus(display_.IsLive(focusBefore_) ? focusBefore_ : nullptr);
    focusBefore_ = nullptr;
}

void MenuWindow::Handle(const Message& message) {
    const Rect at = window_.ScreenRect();
    switch (message.kind) {
        case MessageKind::kPaint:
            if (menus_ != nullptr) menus_->Paint(window_.GetDC().get(), Point{at.left, at.top});
            return;
        case MessageKind::kStylusDown:
        case MessageKind::kStylusMove:
        case MessageKind::kStylusUp:
        case MessageKind::kKeyDown:
        case MessageKind::kKeyUp:
            input_(InScreenPixels(message, window_));
            return;
        default:
            return;
    }
}

}  // namespace mv::platform

// Where the device's input goes: the stylus to the window under it (its stroke staying with that
// window), keys to the focus window, and nothing outside the window of a modal loop.
#include "platform/input/input_panel.h"
#include "platform/widgets/dialogs/toast_drawing.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

// The deepest shown window of `top`'s tree under the screen point; null outside it.
Window* DeepestAt(Window* top, i32 x, i32 y) {
    if (!top->IsVisible() || !PointInRect(top->ScreenRect(), x, y)) return nullptr;
    const std::vector<Window*>& children = top->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Window* hit = DeepestAt(*child, x, y)) return hit;
    }
    return top;
}

Message InClientPixels(const Message& input, const Window& window) {
    const Rect rect = window.ScreenRect();
    Message client = input;
    client.x -= rect.left;
    client.y -= rect.top;
    return client;
}

}  // namespace

bool IsWithin(const Window* window, const Window* ancestor) {
    for (const Window* w = window; w != nullptr; w = w->Parent()) {
        if (w == ancestor) return true;
    }
    return false;
}

Message InScreenPixels(const Message& message, const Window& window) {
    if (message.kind != MessageKind::kStylusDown && message.kind != MessageKind::kStylusMove &&
        message.kind != MessageKind::kStylusUp)
        return message;
    const Rect rect = window.ScreenRect();
    Message onScreen = message;
    onScreen.x += rect.left;
    onScreen.y += rect.top;
    return onScreen;
}

Window* Display::WindowAt(i32 x, i32 y) const {
    // The input panel lies over everything, a modal loop's window too.
    Window* hit = DeepestAt(&inputPanel_->GetWindow(), x, y);
    if (hit == nullptr && ModalWindow() != nullptr) {
        hit = DeepestAt(ModalWindow(), x, y);
    } else if (hit == nullptr) {
        for (auto top = topLevels_.rbegin(); top != topLevels_.rend() && hit == nullptr; ++top)
            hit = DeepestAt(*top, x, y);
    }
    return hit != nullptr && hit->IsEnabled() ? hit : nullptr;
}

Window* Display::GrabbingWindow() const {
    return grab_ != nullptr && IsLive(grab_) && grab_->IsShown() && grab_->IsEnabled() ? grab_
                                                                                       : nullptr;
}

Window& Display::KeyTarget() const {
    Window* modal = ModalWindow();
    // A control on a page put away keeps the focus no more.
    if (modal != nullptr) return IsWithin(focus_, modal) && focus_->IsShown() ? *focus_ : *modal;
    return focus_ != nullptr ? *focus_ : *window_;
}

void Display::PassKeyOn(const Message& key) {
    Window& active = ActiveWindow();
    if (KeyTarget().Parent() == nullptr || !active.IsEnabled()) return;
    Dispatch(active, key);
}

// Ends the stroke under way with an up where the stylus was last.
void Display::EndStroke() {
    if (stroke_ == nullptr) return;
    Window& window = *stroke_;
    stroke_ = nullptr;
    // The handler sees the capture as it was; a capture it leaves ends with the stroke.
    Dispatch(window,
             InClientPixels(
                 Message{.kind = MessageKind::kStylusUp, .x = lastStylus_.x, .y = lastStylus_.y},
                 window));
    if (GetCapture() == &window) ReleaseCapture();
}

// The device's stylus made into strokes: moves only between a down and its up, and every down
// ends in exactly one up, also when the stylus leaves its window uncaptured or the focus goes.
void Display::TakeStylus(const Message& input) {
    if (input.kind == MessageKind::kStylusDown) {
        EndStroke();
        if (TakeToastClose(input.x, input.y)) return;
        Window* target = GrabbingWindow();
        if (target == nullptr) target = WindowAt(input.x, input.y);
        if (target == nullptr) return;
        stroke_ = target;
        lastStylus_ = {input.x, input.y};
        Dispatch(*target, InClientPixels(input, *target));
        return;
    }
    if (stroke_ == nullptr) return;
    Window& window = *stroke_;
    if (GetCapture() != &window && GrabbingWindow() != &window &&
        !PointInRect(window.ScreenRect(), input.x, input.y)) {
        EndStroke();
        return;
    }
    lastStylus_ = {input.x, input.y};
    if (input.kind == MessageKind::kStylusMove) {
        Dispatch(window, InClientPixels(input, window));
    } else {
        EndStroke();
    }
}

// The newest bubble lies over every window: a tap on its Close takes it away and goes no
// further.
bool Display::TakeToastClose(i32 x, i32 y) {
    const std::vector<Toast> toasts = DeviceToasts().Shown();
    if (toasts.empty() ||
        !PointInRect(ToastCloseRect(Rect{0, 0, screen_.Width(), screen_.Height()}, toasts.back()),
                     x, y)) {
        return false;
    }
    DeviceToasts().Remove(toasts.back().number);
    return true;
}

// The right button goes to the window under it, or to the one that grabs the stylus.
void Display::TakeRightButton(const Message& input) {
    Window* target = GrabbingWindow();
    if (target == nullptr) target = WindowAt(input.x, input.y);
    if (target != nullptr) Dispatch(*target, InClientPixels(input, *target));
}

void Display::TakeInput(const Message& input) {
    switch (input.kind) {
        case MessageKind::kStylusDown:
        case MessageKind::kStylusMove:
        case MessageKind::kStylusUp:
            TakeStylus(input);
            return;
        case MessageKind::kRightDown:
        case MessageKind::kRightUp:
            TakeRightButton(input);
            return;
        case MessageKind::kFocusLost:
            EndStroke();
            return;
        case MessageKind::kKeyDown:
        case MessageKind::kKeyUp:
        case MessageKind::kChar: {
            Window& target = KeyTarget();
            if (target.IsEnabled()) Dispatch(target, input);
            return;
        }
        case MessageKind::kClose:
            // A modal loop ends first: the close of the program waits for it.
            Dispatch(ModalWindow() != nullptr ? *ModalWindow() : *window_, input);
            return;
        default:
            Dispatch(*window_, input);
            return;
    }
}

}  // namespace mv::platform

#include "platform/window.h"

#include "platform/clock.h"
#include "platform/lock_guard.h"

namespace mv::platform {
namespace {

// The window holding the stylus and the display there is; the user-interface thread alone
// touches them.
HWND captured = nullptr;
Display* liveDisplay = nullptr;

bool Inside(const Rect& rect, i32 x, i32 y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Whether tick `a` has come, as of tick `now`, across the clock's wrap-around.
bool HasCome(u32 a, u32 now) {
    return static_cast<i32>(now - a) >= 0;
}

}  // namespace

Display::Display(std::unique_ptr<VideoBackend> backend, Size screenSize)
    : backend_(std::move(backend)), screen_(screenSize), window_(std::make_unique<Window>(*this)) {
    liveDisplay = this;
}

Display::~Display() {
    if (captured == window_.get()) captured = nullptr;
    if (liveDisplay == this) liveDisplay = nullptr;
}

void ShowWaitCursor(bool on) {
    if (liveDisplay != nullptr) liveDisplay->backend_->SetWaitCursor(on);
}

Rect Window::ClientRect() const {
    return Rect{0, 0, display_.screen_.Width(), display_.screen_.Height()};
}

void Window::Invalidate() {
    if (!invalid_.exchange(true)) display_.backend_->Wake();
}

std::unique_ptr<DeviceContext> Window::GetDC() {
    // Whatever is drawn through it is shown once the message that drew it has been handled.
    display_.drawn_ = true;
    return display_.screen_.GetDC();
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

void Display::SetCaptured(bool on) {
    backend_->SetCapture(on);
}

void Display::InjectInput(const Message& input) {
    input_.push_back(input);
}

void Display::PostMessage(u32 id, i64 wParam, i64 lParam) {
    {
        const LockGuard lock(postedMutex_);
        posted_.push_back(
            Message{.kind = MessageKind::kPosted, .id = id, .wParam = wParam, .lParam = lParam});
    }
    backend_->Wake();
}

std::optional<u32> Display::NextTimerDue() const {
    std::optional<u32> next;
    const u32 now = TickCount();
    for (const auto& [id, timer] : window_->timers_) {
        if (!next || static_cast<i32>(timer.due - now) < static_cast<i32>(*next - now)) {
            next = timer.due;
        }
    }
    return next;
}

void Display::Dispatch(const Message& message) {
    if (window_->handler_) window_->handler_(*window_, message);
    PresentIfDrawn();
}

void Display::PresentIfDrawn() {
    if (!drawn_) return;
    drawn_ = false;
    backend_->Present(screen_.Pixels());
    ++presents_;
}

// The device's stylus made into strokes: moves only between a down and its up, and every down
// ends in exactly one up, also when the stylus leaves the window uncaptured or the focus goes.
void Display::TakeInput(const Message& input) {
    const auto up = [this](i32 x, i32 y) {
        stylusDown_ = false;
        // The handler sees the capture as it was; a capture it leaves ends with the stroke.
        Dispatch(Message{.kind = MessageKind::kStylusUp, .x = x, .y = y});
        if (captured == window_.get()) ReleaseCapture();
    };
    switch (input.kind) {
        case MessageKind::kStylusDown:
            if (stylusDown_) up(lastStylus_.x, lastStylus_.y);
            if (!Inside(window_->ClientRect(), input.x, input.y)) return;
            stylusDown_ = true;
            lastStylus_ = {input.x, input.y};
            Dispatch(input);
            return;
        case MessageKind::kStylusMove:
            if (!stylusDown_) return;
            if (captured != window_.get() && !Inside(window_->ClientRect(), input.x, input.y)) {
                up(lastStylus_.x, lastStylus_.y);
                return;
            }
            lastStylus_ = {input.x, input.y};
            Dispatch(input);
            return;
        case MessageKind::kStylusUp:
            if (!stylusDown_) return;
            if (captured != window_.get() && !Inside(window_->ClientRect(), input.x, input.y)) {
                up(lastStylus_.x, lastStylus_.y);
            } else {
                up(input.x, input.y);
            }
            return;
        case MessageKind::kFocusLost:
            if (stylusDown_) up(lastStylus_.x, lastStylus_.y);
            return;
        default:
            Dispatch(input);
            return;
    }
}

bool Display::HandleOnePending() {
    if (!input_.empty()) {
        const Message input = input_.front();
        input_.pop_front();
        TakeInput(input);
        return true;
    }
    std::optional<Message> post;
    {
        const LockGuard lock(postedMutex_);
        if (!posted_.empty()) {
            post = posted_.front();
            posted_.pop_front();
        }
    }
    if (post) {
        Dispatch(*post);
        return true;
    }
    return FireDueTimer();
}

bool Display::FireDueTimer() {
    const u32 now = TickCount();
    for (auto& [id, timer] : window_->timers_) {
        if (!HasCome(timer.due, now)) continue;
        timer.due += timer.interval;
        // A loop that fell far behind does not fire a burst to catch up.
        if (HasCome(timer.due + timer.interval, now)) timer.due = now + timer.interval;
        Dispatch(Message{.kind = MessageKind::kTimer, .id = id});
        return true;
    }
    return false;
}

void Display::PumpMessages(u32 waitMs) {
    polled_.clear();
    u32 wait = waitMs;
    if (const std::optional<u32> due = NextTimerDue()) {
        const i32 left = static_cast<i32>(*due - TickCount());
        wait = std::min<u32>(wait, left > 0 ? static_cast<u32>(left) : 0);
    }
    {
        const LockGuard lock(postedMutex_);
        if (!input_.empty() || !posted_.empty() || window_->invalid_) wait = 0;
    }
    backend_->Poll(polled_, wait);
    for (const Message& input : polled_)
        input_.push_back(input);
    while (!quit_ && HandleOnePending()) {
    }
    if (!quit_ && window_->invalid_.exchange(false)) Dispatch(Message{.kind = MessageKind::kPaint});
}

i32 Display::Run() {
    while (!quit_)
        PumpMessages(1000);
    return exitCode_;
}

void Display::Quit(i32 code) {
    quit_ = true;
    exitCode_ = code;
}

}  // namespace mv::platform

#include "platform/window/window.h"

#include <algorithm>

#include "platform/device/memory_release.h"
#include "platform/input/input_panel.h"
#include "platform/locks/lock_guard.h"
#include "platform/time/clock.h"
#include "platform/widgets/dialogs/toasts.h"
#include "platform/window/shell_bar.h"

namespace mv::platform {
namespace {

// The display there is; the user-interface thread alone touches it.
Display* liveDisplay = nullptr;

// Whether tick `a` has come, as of tick `now`, across the clock's wrap-around.
bool TickReached(u32 a, u32 now) {
    return static_cast<i32>(now - a) >= 0;
}

// Every window of the tree under `top`, each before its children.
void CollectTree(Window* top, std::vector<Window*>& windows) {
    windows.push_back(top);
    for (Window* child : top->Children())
        CollectTree(child, windows);
}

}  // namespace

Display::Display(std::unique_ptr<VideoBackend> backend, Size screenSize)
    : backend_(std::move(backend)), screen_(screenSize) {
    // The bubbles are the device's and may have changed before this display was made: the screen
    // shows what they are once it is first drawn, which this display's windows bring about.
    toastChanges_ = DeviceToasts().Changes();
    taskBar_ = MakeTaskBar(*this);
    // Shown from the start, beneath everything the program makes.
    taskBar_->visible_ = true;
    window_ = std::make_unique<Window>(*this);
    inputPanel_ = std::make_unique<InputPanel>(*this);
    focus_ = window_.get();
    liveDisplay = this;
}

Display::~Display() {
    // The windows go first, while what they tell the display of their going is still whole.
    inputPanel_.reset();
    window_.reset();
    taskBar_.reset();
    if (liveDisplay == this) liveDisplay = nullptr;
}

Display* LiveDisplay() {
    return liveDisplay;
}

void ShowWaitCursor(bool on) {
    if (liveDisplay != nullptr) liveDisplay->backend_->SetWaitCursor(on);
}

void Display::SetCaptured(bool on) {
    backend_->SetCapture(on);
}

bool Display::IsLive(const Window* window) const {
    return window != nullptr && std::find(live_.begin(), live_.end(), window) != live_.end();
}

void Display::Forget(Window& window) {
    std::erase(live_, &window);
    std::erase(modal_, &window);
    if (focus_ == &window) focus_ = window_ && window_.get() != &window ? window_.get() : nullptr;
    if (stroke_ == &window) stroke_ = nullptr;
    if (grab_ == &window) grab_ = nullptr;
}

Window& Display::ActiveWindow() {
    return modal_.empty() ? *window_ : *modal_.back();
}

void Display::SetFocus(Window* window) {
    Window* losing = focus_;
    if (losing == window) return;
    focus_ = window;
    if (losing != nullptr && losing->focusHandler_) losing->focusHandler_(*losing, false, window);
    // The losing window's handler may have moved the keys on.
    if (window != nullptr && focus_ == window && window->focusHandler_)
        window->focusHandler_(*window, true, losing);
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
    for (const Window* window : live_) {
        for (const auto& [id, timer] : window->timers_) {
            if (!next || static_cast<i32>(timer.due - now) < static_cast<i32>(*next - now)) {
                next = timer.due;
            }
        }
    }
    return next;
}

void Display::Dispatch(Window& window, const Message& message) {
    if (window.handler_) window.handler_(window, message);
    PresentIfDrawn();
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
        Dispatch(*window_, *post);
        return true;
    }
    return FireDueTimer();
}

bool Display::FireDueTimer() {
    const u32 now = TickCount();
    for (Window* window : live_) {
        for (auto& [id, timer] : window->timers_) {
            if (!TickReached(timer.due, now)) continue;
            timer.due += timer.interval;
            // A loop that fell far behind does not fire a burst to catch up.
            if (TickReached(timer.due + timer.interval, now)) timer.due = now + timer.interval;
            Dispatch(*window, Message{.kind = MessageKind::kTimer, .id = id});
            return true;
        }
    }
    return false;
}

bool Display::InputPending() {
    const LockGuard lock(postedMutex_);
    return !input_.empty() || !posted_.empty();
}

void Display::PumpMessages(u32 waitMs) {
    polled_.clear();
    u32 wait = waitMs;
    if (const std::optional<u32> due = NextTimerDue()) {
        const i32 left = static_cast<i32>(*due - TickCount());
        wait = std::min<u32>(wait, left > 0 ? static_cast<u32>(left) : 0);
    }
    if (InputPending() || PaintPending()) wait = 0;
    backend_->Poll(polled_, wait);
    // A wait that nothing broke: the program rests, and what its paints since the last rest
    // freed goes back to the system, once, not between the frames of a drag.
    if (wait > 0 && polled_.empty() && presents_ != presentsAtRest_) {
        presentsAtRest_ = presents_;
        ReleaseFreePages();
    }
    for (const Message& input : polled_)
        input_.push_back(input);
    while (!quit_ && HandleOnePending()) {
    }
    if (!quit_) PaintInvalid();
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

bool Display::RunModal(Window& window, const std::function<bool()>& ended) {
    EndStroke();
    Window* const focusBefore = focus_;
    modal_.push_back(&window);
    // A dialog whose start gave one of its controls the keys keeps them there.
    if (!IsWithin(focus_, &window)) SetFocus(&window);
    taskBar_->Invalidate();
    // Shown before anything is played into it.
    PumpMessages(0);
    bool done = ended();
    while (!done && !quit_ && IsLive(&window)) {
        if (modalFeed_) {
            if (!modalFeed_()) break;
        } else if (backend_->Interactive()) {
            PumpMessages(1000);
        } else {
            // Nothing but what is already queued can come.
            const bool pending = InputPending() || PaintPending();
            PumpMessages(0);
            if (!pending && !ended()) break;
        }
        done = ended();
    }
    std::erase(modal_, &window);
    SetFocus(IsLive(focusBefore) ? focusBefore : window_.get());
    taskBar_->Invalidate();
    return done;
}

std::vector<Window*> Display::ShownTopLevels() const {
    std::vector<Window*> shown;
    Window* panel = inputPanel_ != nullptr ? &inputPanel_->GetWindow() : nullptr;
    for (Window* top : topLevels_) {
        if (!top->visible_ || top == panel) continue;
        // What lies beneath a window drawn on the whole screen cannot be seen.
        if (DrawsOnScreen(*top)) shown.clear();
        shown.push_back(top);
    }
    if (panel != nullptr && panel->visible_) shown.push_back(panel);
    return shown;
}

bool Display::PaintPending() const {
    std::vector<Window*> windows;
    for (Window* top : ShownTopLevels())
        CollectTree(top, windows);
    return std::any_of(windows.begin(), windows.end(),
                       [](const Window* w) { return w->IsShown() && w->invalid_; });
}

void Display::PaintInvalid() {
    std::vector<Window*> windows;
    for (Window* top : ShownTopLevels())
        CollectTree(top, windows);
    std::vector<Window*> invalid;
    for (Window* window : windows) {
        if (window->IsShown() && window->invalid_.exchange(false)) invalid.push_back(window);
    }
    // Bottom to top, so that what a window paints over those beneath it stays on top.
    for (Window* window : invalid) {
        if (!quit_ && IsLive(window) && window->handler_)
            window->handler_(*window, Message{.kind = MessageKind::kPaint});
    }
    PresentIfDrawn();
}

}  // namespace mv::platform

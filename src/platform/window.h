#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mutex.h"
#include "platform/screen.h"
#include "platform/video_backend.h"
#include "platform/window_message.h"

namespace mv::platform {

class Window;
using HWND = Window*;

// The user-interface side of the device: the screen, its one window and the message loop that
// hands the window its input, timers, posted messages and paints. Only the user-interface
// thread uses it, except PostMessage. The loop may run nested (a modal dialog runs its own).
class Display {
public:
    Display(std::unique_ptr<VideoBackend> backend, Size screenSize);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Screen& GetScreen() { return screen_; }
    Window& MainWindow() { return *window_; }

    // Handles everything pending: device input, posted messages and due timers, each in turn
    // (the screen shown after each one that drew on it), then one paint when the window is
    // invalid. Waits up to `waitMs` for something to come when nothing is pending.
    void PumpMessages(u32 waitMs = 0);
    // Runs the loop until Quit; returns its code.
    i32 Run();
    void Quit(i32 code);
    bool QuitRequested() const { return quit_; }

    // Input as the device would give it (scripted input); handled by the next pump.
    void InjectInput(const Message& input);
    // Any thread: the message reaches the window's handler on the user-interface thread. Nothing
    // is lost, and one thread's messages keep their order.
    void PostMessage(u32 id, i64 wParam, i64 lParam = 0);
    // The tick at which the next timer is due; none without timers.
    std::optional<u32> NextTimerDue() const;
    // How many times the screen was shown.
    u64 PresentCount() const { return presents_; }
    // Tells the display whether stylus moves outside its window must still arrive.
    void SetCaptured(bool on);
    // Brings the display's window in front of the desktop's others.
    void Raise() { backend_->Raise(); }

private:
    friend class Window;
    friend void ShowWaitCursor(bool on);

    void TakeInput(const Message& input);
    void Dispatch(const Message& message);
    bool HandleOnePending();
    bool FireDueTimer();
    void PresentIfDrawn();

    std::unique_ptr<VideoBackend> backend_;
    Screen screen_;
    std::unique_ptr<Window> window_;
    std::deque<Message> input_;
    std::vector<Message> polled_;
    Mutex postedMutex_;
    std::deque<Message> posted_ GUARDED_BY(postedMutex_);
    bool stylusDown_ = false;
    Point lastStylus_;
    bool drawn_ = false;
    bool quit_ = false;
    i32 exitCode_ = 0;
    u64 presents_ = 0;
};

// A window on the display: its client rectangle is the whole screen.
class Window {
public:
    using Handler = std::function<void(Window&, const Message&)>;

    explicit Window(Display& display) : display_(display) {}

    Display& GetDisplay() { return display_; }
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    Rect ClientRect() const;
    // A device context that draws on the window, outside any paint as well.
    std::unique_ptr<DeviceContext> GetDC();
    // Asks for one paint once the pending input has been handled. Any thread may ask: the
    // engine's workers ask for a redraw, and the loop must not sleep through it.
    void Invalidate();
    bool IsInvalid() const { return invalid_; }
    // A timer message every `ms` milliseconds of the clock until killed; setting an id again
    // replaces its timer.
    void SetTimer(u32 id, u32 ms);
    bool KillTimer(u32 id);
    bool HasTimer(u32 id) const { return timers_.contains(id); }

private:
    friend class Display;
    struct Timer {
        u32 interval = 0;
        u32 due = 0;
    };

    Display& display_;
    Handler handler_;
    std::atomic<bool> invalid_ = false;
    std::map<u32, Timer> timers_;
};

// The stylus capture: while a window holds it, every stylus move reaches it, with coordinates
// outside its client rectangle when the stylus is outside. User-interface thread only.
HWND SetCapture(HWND window);
HWND GetCapture();
bool ReleaseCapture();

// Shows the wait cursor over the display's window while `on`; nothing without a display.
// User-interface thread only.
void ShowWaitCursor(bool on);

inline std::unique_ptr<DeviceContext> GetDC(HWND window) {
    return window != nullptr ? window->GetDC() : nullptr;
}
inline Rect GetClientRect(HWND window) {
    return window != nullptr ? window->ClientRect() : Rect{};
}

}  // namespace mv::platform

#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/device/device_trace.h"
#include "platform/locks/mutex.h"
#include "platform/window/screen.h"
#include "platform/window/video_backend.h"
#include "platform/window/window_message.h"

namespace mv::platform {

class Window;
class InputPanel;
using HWND = Window*;

// The user-interface side of the device: the screen, its windows and the message loop that hands
// them their input, timers, posted messages and paints. Top-level windows lie in z-order over
// the shell's task bar, the main window lowest of the program's; each may hold child windows.
// Only the user-interface thread uses it, except PostMessage and Window::Invalidate. The loop
// may run nested (a modal dialog runs its own).
class Display {
public:
    Display(std::unique_ptr<VideoBackend> backend, Size screenSize);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Screen& GetScreen() { return screen_; }
    Window& MainWindow() { return *window_; }
    // The shell's band on top of the screen; see shell_bar.h.
    Window& TaskBar() { return *taskBar_; }
    // The shell's keyboard over the bottom of the screen; see input_panel.h.
    InputPanel& GetInputPanel() { return *inputPanel_; }

    // Handles everything pending: device input, posted messages and due timers, each in turn
    // (the screen shown after each one that drew on it), then one paint of each invalid window,
    // bottom to top. Waits up to `waitMs` for something to come when nothing is pending.
    void PumpMessages(u32 waitMs = 0);
    // Runs the loop until Quit; returns its code.
    i32 Run();
    void Quit(i32 code);
    bool QuitRequested() const { return quit_; }

    // Runs a nested loop in which `window` alone takes the stylus and the keys, until `ended`
    // says so. Without a user to give input (no display, no feed, nothing pending), or once the
    // feed has no more, the loop gives up; returns whether `ended` said so.
    bool RunModal(Window& window, const std::function<bool()>& ended);
    // The innermost window of a running modal loop; null outside any.
    Window* ModalWindow() const { return modal_.empty() ? nullptr : modal_.back(); }
    // What gives a modal loop its input where no user does (a script): each call feeds the next
    // piece and answers false when nothing more will come. Empty: none.
    void SetModalFeed(std::function<bool()> feed) { modalFeed_ = std::move(feed); }

    // The window whose title the task bar shows: the innermost modal one, else the main window.
    Window& ActiveWindow();
    // Makes `window` the one that keys go to, telling the window that loses them, then the one
    // that gains them; the main window has them at first.
    void SetFocus(Window* window);
    Window* Focus() const { return focus_; }
    // A key (or character) that the focus window, a control, leaves to its dialog: it goes to
    // the innermost modal window, whose Enter and Escape end it, else to the main window.
    // Nothing when the focus is a top-level window itself, which had the key already.
    void PassKeyOn(const Message& key);
    // Whether `window` was made on this display and is not yet gone.
    bool IsLive(const Window* window) const;
    // While `window` is set and shown, every stylus stroke goes to it, wherever it falls, in its
    // client pixels: open menus close at a tap beside them. Null: none.
    void SetStylusGrab(Window* window) { grab_ = window; }

    // Input as the device would give it (scripted input); handled by the next pump.
    void InjectInput(const Message& input);
    // Any thread: the message reaches the main window's handler on the user-interface thread.
    // Nothing is lost, and one thread's messages keep their order.
    void PostMessage(u32 id, i64 wParam, i64 lParam = 0);
    // The tick at which the next timer of any window is due; none without timers.
    std::optional<u32> NextTimerDue() const;
    // Whether a user may give input that nobody injects (a desktop display does).
    bool HasUser() const { return backend_->Interactive(); }
    // Whether the caller runs on the thread that made the display, the user-interface thread.
    bool OnItsThread() const { return std::this_thread::get_id() == thread_; }
    // How many times the screen was shown.
    u64 PresentCount() const { return presents_; }
    // Tells the display whether stylus moves outside the stroke's window must still arrive.
    void SetCaptured(bool on);
    // Brings the display's window in front of the desktop's others.
    void Raise() { backend_->Raise(); }
    // Sounds the system's short tone where the user hears it; false when it cannot sound.
    bool Beep() { return backend_->Beep(); }
    // The device's show command 6: the program's window minimised.
    void Minimize() {
        DeviceTrace("minimize");
        backend_->Minimize();
    }

private:
    friend class Window;
    friend void ShowWaitCursor(bool on);

    void TakeInput(const Message& input);
    void TakeStylus(const Message& input);
    // Whether a tap at the screen point closed the newest notification bubble.
    bool TakeToastClose(i32 x, i32 y);
    void TakeRightButton(const Message& input);
    void EndStroke();
    // The window the stylus at screen point (x, y) reaches; null where none may take it.
    Window* WindowAt(i32 x, i32 y) const;
    // The window that holds the stylus grab and may take it now; null when none does.
    Window* GrabbingWindow() const;
    Window& KeyTarget() const;
    void Dispatch(Window& window, const Message& message);
    bool HandleOnePending();
    bool FireDueTimer();
    bool InputPending();
    void PaintInvalid();
    // The top-level windows that are drawn; those beneath a window drawn straight onto the
    // whole screen are hidden by it.
    std::vector<Window*> ShownTopLevels() const;
    bool PaintPending() const;
    // Whether `window` draws straight onto the screen rather than onto a surface of its own.
    bool DrawsOnScreen(const Window& window) const;
    // Whether `window`, a child of the main window as wide as the screen that no sibling
    // overlaps, may draw straight onto its rows of the screen: its pixels lie there as they would
    // in a surface of its own, a screenful of the map view's held once rather than twice.
    bool DrawsOnRows(const Window& window) const;
    // Marks which children of the main window draw onto their rows; those that change, and those
    // whose rows something drew over, paint again.
    void FindRowWindows();
    // Puts the windows that have surfaces of their own onto the screen.
    void Compose();
    void PresentIfDrawn();
    // Something of the windows' layout changed: what lay under a window may show now.
    void LayoutChanged();
    void Forget(Window& window);

    std::unique_ptr<VideoBackend> backend_;
    Screen screen_;
    // Bottom to top; the task bar first.
    std::vector<Window*> topLevels_;
    std::vector<Window*> live_;
    std::vector<Window*> modal_;
    Window* focus_ = nullptr;
    Window* grab_ = nullptr;
    std::function<bool()> modalFeed_;
    std::unique_ptr<Window> taskBar_;
    std::unique_ptr<Window> window_;
    // Over every window, the modal ones too.
    std::unique_ptr<InputPanel> inputPanel_;
    std::deque<Message> input_;
    std::vector<Message> polled_;
    Mutex postedMutex_;
    std::deque<Message> posted_ GUARDED_BY(postedMutex_);
    Window* stroke_ = nullptr;
    Point lastStylus_;
    bool drawn_ = false;
    bool quit_ = false;
    i32 exitCode_ = 0;
    u64 presents_ = 0;
    // presents_ when the loop last rested with nothing to do.
    u64 presentsAtRest_ = 0;
    // The bubbles' change count the screen last showed.
    u64 toastChanges_ = 0;
    std::thread::id thread_ = std::this_thread::get_id();
};

// SetWindowPos flags: what the move leaves as it is, and whether it shows or hides the window.
inline constexpr u32 kSwpNoSize = 0x0001;
inline constexpr u32 kSwpNoMove = 0x0002;
inline constexpr u32 kSwpNoZOrder = 0x0004;
inline constexpr u32 kSwpShowWindow = 0x0040;
inline constexpr u32 kSwpHideWindow = 0x0080;

// A window on the display: a rectangle (on the screen for a top-level window, in its parent's
// client pixels for a child) that paints itself through its handler and takes the messages the
// display routes to it. Drawing through its device contexts stays within its rectangle: each
// window draws on a surface of its own, which the display puts on the screen in z-order, except
// the main window while it covers the whole screen, which draws on the screen itself, and a
// child of it across the screen's width, which draws on its rows of the screen.
class Window {
public:
    using Handler = std::function<void(Window&, const Message&)>;

    // The main window: top-level, shown, over the whole screen.
    explicit Window(Display& display);
    // A window at `rect`, hidden until shown, above its siblings; a top-level one without a
    // parent. It must not outlive the display or its parent.
    Window(Display& display, Window* parent, const Rect& rect);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Display& GetDisplay() { return display_; }
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    const Handler& GetHandler() const { return handler_; }
    Window* Parent() const { return parent_; }
    // Bottom to top.
    const std::vector<Window*>& Children() const { return children_; }

    // (0, 0) to the window's size.
    Rect ClientRect() const;
    // Where the window lies in its parent's client pixels (the screen's for a top-level window).
    Rect Placement() const { return rect_; }
    // Where the window lies on the screen.
    Rect ScreenRect() const;
    // Moves and sizes the window as `flags` allow, puts it above its siblings unless they say
    // kSwpNoZOrder, and shows or hides it; a new size reaches the handler as a size message.
    void SetWindowPos(i32 x, i32 y, i32 width, i32 height, u32 flags);
    void Show(bool visible);
    bool IsVisible() const { return visible_; }
    // Visible with all its ancestors.
    bool IsShown() const;
    void BringToTop();

    // The title of a top-level window, the text of a control.
    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string_view text);
    // A control's id in its dialog; 0 for none.
    u32 ControlId() const { return controlId_; }
    void SetControlId(u32 id) { controlId_ = id; }
    // A number the window's owner keeps with it; 0 at first.
    i64 UserData() const { return userData_; }
    void SetUserData(i64 data) { userData_ = data; }
    // Told when the window gains the keys (`gained`, `other` the window that had them) and when
    // it loses them (`other` the window that gains them); either may be null.
    using FocusHandler = std::function<void(Window& window, bool gained, Window* other)>;
    void SetFocusHandler(FocusHandler handler) { focusHandler_ = std::move(handler); }
    // A disabled window takes no stylus and no keys.
    bool IsEnabled() const { return enabled_; }
    void Enable(bool enabled);

    // A device context that draws on the window, outside any paint as well: (0, 0) is the
    // window's top left corner.
    std::unique_ptr<DeviceContext> GetDC();
    // Asks for one paint once the pending input has been handled. Any thread may ask: the
    // engine's workers ask for a redraw, and the loop must not sleep through it.
    void Invalidate();
    bool IsInvalid() const { return invalid_; }
    // The bytes of the window's own pixels: none until it draws other than on the screen.
    std::size_t SurfaceBytes() const { return surfacePixels_.capacity() * sizeof(u16); }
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

    std::vector<Window*>& Siblings();
    // Fits the surface to the window's size; its old pixels are lost. The pixels are made by the
    // window's first drawing, not with the window: a frame that its children cover and the
    // screen's own window never draw on theirs, and each would hold a screenful for nothing.
    void FitSurface();
    // Lets the pixels go, as a new size loses them anyway; the window shows black until it draws.
    void DropSurface();
    Bitmap16* Surface();

    Display& display_;
    Window* parent_ = nullptr;
    std::vector<Window*> children_;
    Rect rect_;
    bool visible_ = false;
    bool enabled_ = true;
    u32 controlId_ = 0;
    i64 userData_ = 0;
    FocusHandler focusHandler_;
    std::u16string text_;
    Handler handler_;
    std::atomic<bool> invalid_ = false;
    std::map<u32, Timer> timers_;
    std::vector<u16> surfacePixels_;
    Bitmap16 surface_;
    // Drawing on its rows of the screen (Display::DrawsOnRows), and whether a window above it was
    // put over them since.
    bool onRows_ = false;
    bool rowsCovered_ = false;
};

// A stylus message in `window`'s client pixels made into screen pixels; any other as it is.
Message InScreenPixels(const Message& message, const Window& window);

// The stylus capture: while a window holds it, every stylus move reaches it, with coordinates
// outside its client rectangle when the stylus is outside. User-interface thread only.
HWND SetCapture(HWND window);
HWND GetCapture();
bool ReleaseCapture();

// Shows the wait cursor over the display's window while `on`; nothing without a display.
// User-interface thread only.
void ShowWaitCursor(bool on);

// The display there is, made and not yet gone; null without one. User-interface thread only.
Display* LiveDisplay();

// Whether `window` is `ancestor` or lies in its tree.
bool IsWithin(const Window* window, const Window* ancestor);

inline std::unique_ptr<DeviceContext> GetDC(HWND window) {
    return window != nullptr ? window->GetDC() : nullptr;
}
inline Rect GetClientRect(HWND window) {
    return window != nullptr ? window->ClientRect() : Rect{};
}

}  // namespace mv::platform

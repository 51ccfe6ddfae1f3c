#pragma once

#include <memory>

#include "platform/window/window.h"

namespace mv::platform {

// The states an activation message tells a window of.
inline constexpr u32 kWaInactive = 0;
inline constexpr u32 kWaActive = 1;
inline constexpr u32 kWaClickActive = 2;

// A dialog that draws itself: a top-level window without controls, made when DoModal starts and
// destroyed when it ends, that takes the stylus, the keys and its own timers while its modal
// loop runs (the input script plays its lines in that loop). The handlers below are what the
// window's messages reach; a derived dialog overrides those it wants. User-interface thread
// only.
class ModalDialog {
public:
    explicit ModalDialog(Display& display) : display_(display) {}
    virtual ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Makes the window over the work area, hidden; OnInitDialog; shows it and activates it;
    // runs the modal loop until EndDialog; deactivates and hides it; OnDestroy; destroys it.
    // A loop that can get no more input (no user, the end of a script) tells OnInputEnded and
    // then cancels the dialog. Returns the result of EndDialog.
    i32 DoModal();
    // Ends the modal loop with `result`; the first call counts.
    void EndDialog(i32 result);
    bool Ended() const { return ended_; }

    Display& GetDisplay() { return display_; }
    // The dialog's window while DoModal runs; null otherwise.
    Window* GetWindow() { return window_.get(); }

    // Window::SetWindowPos, except that every call that may move or size the window (without
    // both kSwpNoMove and kSwpNoSize) brings one size message, whether or not the size changed.
    void SetWindowPos(i32 x, i32 y, i32 width, i32 height, u32 flags);

    // The window's messages, as the dialog takes them.
    virtual bool OnInitDialog() { return true; }
    // kWaInactive, kWaActive or kWaClickActive.
    virtual void OnActivate(u32) {}
    virtual void OnSize(i32, i32) {}
    virtual void OnTimer(u32) {}
    virtual void OnPaint() {}
    virtual void OnLButtonDown(i32, i32) {}
    virtual void OnLButtonUp(i32, i32) {}
    // Sees every key message first; true takes it. An Escape it leaves cancels the dialog
    // (OnCancel); other keys it leaves reach the window, which swallows them.
    virtual bool PreTranslateMessage(const Message&) { return false; }
    virtual void OnCancel();
    virtual void OnDestroy() {}
    // The loop got no more input and the dialog is still open; it is cancelled next.
    virtual void OnInputEnded() {}

private:
    void HandleMessage(const Message& message);

    Display& display_;
    std::unique_ptr<Window> window_;
    bool ended_ = false;
    i32 result_ = 0;
};

}  // namespace mv::platform
